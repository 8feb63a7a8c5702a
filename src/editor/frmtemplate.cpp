#include "editor/frmtemplate.h"

#include "core/documents.h"
#include "core/engine/appglobals.h"
#include "core/msgbox.h"
#include "core/startup.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"
#include "editor/typingaids.h"
#include "mainwindow/mditagforge.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace tf {
namespace {

MDITagforge* frame() {
    return MDITagforge::instance();
}

void setFrameWidgetEnabled(const char* name, bool on) {
    if (MDITagforge* m = frame())
        if (auto* w = m->findChild<QWidget*>(name)) w->setEnabled(on);
}

void setTagManagerEnabled(bool on) {
    for (const char* name : {"TreeViewTags", "btnTreeHelp", "btnTreeAttr"})
        setFrameWidgetEnabled(name, on);
}

void setMenuVisible(const char* name, bool on) {
    if (MDITagforge* m = frame()) m->menu(name)->menuAction()->setVisible(on);
}

// An item that may be a menu item or a sub-menu of the frame.
void setItemEnabled(const char* name, bool on) {
    if (MDITagforge* m = frame()) {
        m->action(name)->setEnabled(on);
        m->menu(name)->menuAction()->setEnabled(on);
    }
}

void setButtonEnabled(const char* key, bool on) {
    if (MDITagforge* m = frame()) m->button(key)->setEnabled(on);
}

void closeInternalBrowser() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmBrowser") && w->isVisible()) w->close();
}

// The frame with no document: the editing menus and commands go away.
void showNoDocumentState() {
    MDITagforge* m = frame();
    if (!m) return;
    setItemEnabled("mnuOptionsItem", false);
    for (const char* name : {"mnuInsert", "mnuEdit", "mnuWindow", "mnuTags", "mnuView", "mnuTools"})
        setMenuVisible(name, false);
    for (const char* name :
         {"mnuCloseItem", "mnuSaveItem", "mnuSaveAsItem", "mnuPrintItem", "mnuPrintSetupItem",
          "mnuPropItem", "mnuCloseAllItem", "mnuSaveAllItem", "mnuQuick"})
        setItemEnabled(name, false);
    m->toolbar("ToolbarTags")->hide();
    m->toolbar("ToolbarMain")->hide();
    for (const char* key : {"Save", "Print", "Cut", "Copy", "Paste", "Find"})
        setButtonEnabled(key, false);
    setTagManagerEnabled(false);
    m->setPanelText(4, QString());
    m->setWindowTitle(QString("XKR ") + AppTitle + " " + VersionText());
    LayOutLeftPane();
    ShowHint(QString());
    AllDocumentsClosed = true;
}

const char* const RefusedDropExtensions[] = {"exe", "gif", "bmp", "png", "jpg", "dll",
                                             "bat", "zip", "hlp", "drv", "ocx", "oca",
                                             "vxd", "cpl", "scr", "frx", "vbp", "vbg"};

} // namespace

frmTemplate::frmTemplate(int slot, QWidget* parent)
    : QWidget(parent), m_tag(QString::number(slot)) {
    setObjectName("frmTemplate");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    txtFile = new TxtFile(this);
    txtFile->setObjectName("txtFile");
    new TypingAids(txtFile);
    lay->addWidget(txtFile);
    lblCaption = new QLabel("Filename here", this);
    lblCaption->setObjectName("lblCaption");
    txtFile->installEventFilter(this);
    txtFile->viewport()->installEventFilter(this);
    txtFile->viewport()->setMouseTracking(true);
    connect(txtFile, &TxtFile::Changed, this,
            [this] { RunGuarded("frmTemplate.txtFile_Change", [this] { EditorChanged(); }); });
    Load();
}

frmTemplate::~frmTemplate() {
    if (!m_unloaded) Unload();
}

QString frmTemplate::Caption() const {
    return windowTitle();
}
void frmTemplate::SetCaption(const QString& caption) {
    setWindowTitle(caption);
    if (QMdiSubWindow* sub = SubWindow()) sub->setWindowTitle(caption);
}
QString frmTemplate::FullPath() const {
    return lblCaption->text();
}
void frmTemplate::SetFullPath(const QString& path) {
    lblCaption->setText(path);
}

QMdiSubWindow* frmTemplate::SubWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

bool frmTemplate::CloseWindow() {
    QPointer<frmTemplate> self(this);
    if (QMdiSubWindow* sub = SubWindow())
        sub->close();
    else
        close();
    return !self || m_unloaded;
}

void frmTemplate::Load() {
    lblCaption->hide();
    lblCaption->clear();
    txtFile->setProperty("HelpContextID", 10);
    ++OpenDocumentCount;
    DragFromFileList = false;
    ContentRule(ContentRuleItems::Load);
    MDITagforge* m = frame();
    if (!m) return;
    if (!m->action("mnuFullScreenItem")->isChecked()) {
        m->toolbar("ToolbarMain")->setVisible(m->action("mnuSecondaryToolbarItem")->isChecked());
        m->toolbar("ToolbarTags")->setVisible(m->action("mnuTagToolbarItem")->isChecked());
    }
    setTagManagerEnabled(true);
    for (const char* name : {"mnuView", "mnuWindow", "mnuTools", "mnuInsert", "mnuEdit", "mnuTags"})
        setMenuVisible(name, true);
    setItemEnabled("mnuQuick", true);
    setItemEnabled("mnuOptionsItem", true);
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    const bool hasText = clip && clip->hasText();
    m->action("mnuPasteItem")->setEnabled(hasText);
    m->button("Paste")->setEnabled(hasText);
}

void frmTemplate::Activate() {
    if (MDITagforge* m = frame()) {
        for (const char* name : {"ToolbarStandard", "ToolbarMain", "ToolbarTags"})
            m->toolbar(name)->setEnabled(true);
        m->action("mnuSaveItem")->setEnabled(true); // Ctrl+S works in every document
    }
    setFrameWidgetEnabled("TreeViewTags", true);
    ActiveDocument = Slot();
}

void frmTemplate::Deactivate() {
    setButtonEnabled("Cut", false);
    setButtonEnabled("Copy", false);
}

void frmTemplate::resizeEvent(QResizeEvent* e) {
    if (m_unloading) return;
    QWidget::resizeEvent(e);
}

int frmTemplate::GetEditorLine() const {
    return txtFile->GetLineFromChar(txtFile->SelStart()) + 1;
}

void frmTemplate::TheLine() {
    m_line = GetEditorLine();
    if (MDITagforge* m = frame()) m->setPanelText(4, "Line: " + QString::number(m_line));
}

void frmTemplate::CutCopyRule() {
    const bool on = txtFile->SelLength() > 0;
    setButtonEnabled("Cut", on);
    setButtonEnabled("Copy", on);
}

void frmTemplate::ContentRule(ContentRuleItems items) {
    const bool on = !txtFile->IsEmpty();
    for (const char* key : {"Print", "Find", "Save"})
        setButtonEnabled(key, on);
    MDITagforge* m = frame();
    if (!m) return;
    QStringList names;
    switch (items) {
    case ContentRuleItems::Load:
        names = {"mnuSaveAsItem", "mnuPrintItem", "mnuPrintSetupItem", "mnuFindItem"};
        break;
    case ContentRuleItems::Change:
        names = {"mnuPrintItem", "mnuPrintSetupItem", "mnuFindItem"};
        break;
    case ContentRuleItems::Focus:
        names = {"mnuSaveAsItem", "mnuPrintItem", "mnuFindItem"};
        break;
    }
    for (const QString& n : names)
        m->action(n)->setEnabled(on);
}

void frmTemplate::EditorChanged() {
    if (ColoringInProgress || CaseChangeInProgress) return;
    if (DocumentSlot* s = SlotRecord(Slot())) s->modified = true;
    CutCopyRule();
    TheLine();
    QMdiSubWindow* sub = SubWindow();
    if (sub ? sub->isMinimized() : isMinimized()) sub ? sub->showMaximized() : showMaximized();
    ContentRule(ContentRuleItems::Change);
}

void frmTemplate::GotFocus() {
    DocumentSlot* s = SlotRecord(Slot());
    const bool wasUnmodified = s && !s->modified;
    QPointer<frmTemplate> self(this);
    TheLine();
    StartupHandOver(this);
    if (!self || m_unloading || m_unloaded) return;
    ContentRule(ContentRuleItems::Focus);
    ShowHint("Press F1 for help.");
    if (wasUnmodified)
        if (DocumentSlot* slot = SlotRecord(Slot())) slot->modified = false;
}

bool frmTemplate::IsRefusedDropExtension(const QString& fileName) {
    const int dot = fileName.lastIndexOf('.');
    if (dot < 0) return false;
    const QString ext = fileName.mid(dot + 1).toLower();
    for (const char* refused : RefusedDropExtensions)
        if (ext == QLatin1String(refused)) return true;
    return false;
}

bool frmTemplate::DragAccepted(const QMimeData* mime) const {
    if (!DragFromFileList || !mime || !mime->hasUrls()) return false;
    const QList<QUrl> urls = mime->urls();
    return urls.size() == 1 && urls.first().isLocalFile();
}

void frmTemplate::DropFile(const QString& path) {
    if (IsRefusedDropExtension(DocFileNameOf(path))) {
        MsgBox("The selected file cannot be opened in the editor.", Msg::OKOnly | Msg::Exclamation,
               "Bad File Type");
        return;
    }
    LoadIntoEditor(path);
}

bool frmTemplate::eventFilter(QObject* watched, QEvent* event) {
    if (watched != txtFile && watched != txtFile->viewport())
        return QWidget::eventFilter(watched, event);
    bool handled = false;
    RunGuarded("frmTemplate.txtFile_Event", [&] { handled = EditorEvent(watched, event); });
    return handled || QWidget::eventFilter(watched, event);
}

bool frmTemplate::EditorEvent(QObject* watched, QEvent* event) {
    const bool onViewport = watched == txtFile->viewport();
    switch (event->type()) {
    case QEvent::FocusIn:
        if (watched == txtFile) GotFocus();
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (watched == txtFile) {
            CutCopyRule();
            TheLine();
        }
        break;
    case QEvent::MouseButtonPress:
        if (onViewport) {
            CutCopyRule();
            TheLine();
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (onViewport) QTimer::singleShot(0, this, [this] { CutCopyRule(); });
        break;
    case QEvent::MouseButtonRelease:
        if (onViewport) {
            TheLine();
            CutCopyRule();
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
                if (MDITagforge* m = frame()) {
                    QMenu* menu = m->menu("mnuInvisibleText");
                    if (!menu->actions().isEmpty()) menu->popup(QCursor::pos());
                }
        }
        break;
    case QEvent::MouseMove:
        if (onViewport && QApplication::focusWidget()) ShowHint("Press F1 for Help");
        break;
    case QEvent::ContextMenu:
        return true; // the frame's editor menu opens on the right button's release
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (onViewport && DragFromFileList) {
            auto* e = static_cast<QDropEvent*>(event);
            if (DragAccepted(e->mimeData()))
                e->acceptProposedAction();
            else
                e->ignore();
            return true;
        }
        break;
    case QEvent::Drop:
        if (onViewport && DragFromFileList) {
            auto* e = static_cast<QDropEvent*>(event);
            if (!DragAccepted(e->mimeData())) {
                e->ignore();
                return true;
            }
            e->acceptProposedAction();
            DropFile(QDir::toNativeSeparators(e->mimeData()->urls().first().toLocalFile()));
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void frmTemplate::closeEvent(QCloseEvent* e) {
    e->ignore();
    RunGuarded("frmTemplate.Form_QueryUnload", [&] { CloseRequest(e); });
}

void frmTemplate::CloseRequest(QCloseEvent* e) {
    if (m_unloaded) {
        e->accept();
        return;
    }
    if (ClosingAfterError) {
        e->accept();
        m_unloaded = true;
        return;
    }
    if (m_tag.isEmpty()) m_tag = QString::number(OpenDocumentCount);
    DocumentSlot* s = SlotRecord(Slot());
    if (s && s->modified) {
        const int r = MsgBox("Save changes to " + DocFileNameOf(Caption()) + "?",
                             Msg::YesNoCancel | Msg::Question, "Document Modified");
        if (r == Msg::Cancel) {
            e->ignore();
            if (TxtFile* ed = ActiveEditor()) ed->setFocus();
            return;
        }
        if (r == Msg::Yes) {
            // Save this document, whichever window is active.
            const int previous = ActiveDocument;
            ActiveDocument = Slot();
            SaveDocument();
            if (DocumentWindow(previous)) ActiveDocument = previous;
            if (SlotRecord(Slot()) && SlotRecord(Slot())->modified) {
                // The save was cancelled or failed: the window stays with its changes.
                ActiveDocument = Slot();
                e->ignore();
                txtFile->setFocus();
                return;
            }
        }
    }
    if (OpenDocumentCount > 1)
        if (TxtFile* ed = ActiveEditor()) ed->setFocus();
    e->accept();
    Unload();
}

void frmTemplate::Unload() {
    m_unloaded = true;
    if (ClosingAfterError) return;
    m_unloading = true;
    --OpenDocumentCount;
    const int slot = m_tag.isEmpty() ? OpenDocumentCount : Slot();
    if (DocumentSlot* s = SlotRecord(slot)) {
        s->free = true;
        s->modified = false;
    }
    DocumentWindowClosed(this);
    closeInternalBrowser();
    if (OpenDocumentCount <= 0) showNoDocumentState();
    setButtonEnabled("Cut", false);
    setButtonEnabled("Copy", false);
    if (MDITagforge* m = frame()) {
        if (OpenDocumentCount < MaxOpenDocuments) m->action("mnuNewBlankItem")->setEnabled(true);
        if (OpenDocumentCount > 0)
            QTimer::singleShot(0, m, [] {
                if (TxtFile* ed = ActiveEditor()) ed->setFocus();
            });
    }
    m_unloading = false;
}

} // namespace tf
