/*
 * Implements the document window: a TxtFile editor with typing aids and tag marks, a hidden label
 * that holds the full path, and the window's share of the common document bookkeeping
 * (OpenDocumentCount, ActiveDocument and the slot records). An event filter on the editor and its
 * viewport turns focus, key and mouse events into line, selection and hint updates, and it handles
 * files dropped from the file list. The modified state combines the editor's save point with
 * m_markedModified, and ModifiedChanged fires only when that combined value changes. Closing runs
 * closeEvent, then CloseRequest, MaybeSave and Unload. Unload is guarded by m_unloaded, which the
 * destructor also checks.
 */
#include "editor/frmtemplate.h"

#include "core/activeeditor.h"
#include "core/engine/appglobals.h"
#include "core/engine/docfile.h"
#include "core/engine/failure.h"
#include "core/engine/filecategories.h"
#include "core/engine/generic.h"
#include "core/frame.h"
#include "core/msgbox.h"
#include "editor/documents.h"
#include "editor/insertion.h"
#include "editor/tagmatching.h"
#include "editor/txtfile.h"
#include "editor/typingaids.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace tf {
namespace {

const QString CrLf = QStringLiteral("\r\n");

// A function-local static shared by every window; an empty function means no hand-over.
std::function<void(frmTemplate*)>& focusHandOver() {
    static std::function<void(frmTemplate*)> handOver;
    return handOver;
}

// Closes every visible top-level widget named frmBrowser; Unload calls it each time a document
// closes.
void closeInternalBrowser() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmBrowser") && w->isVisible()) w->close();
}

// Three failure numbers get a short fixed reason. Any other failure uses its own description, and
// a WriteFailure flagged mayBeIncomplete adds a warning that the file may be cut short.
QString saveFailureReason(const Failure& f) {
    switch (f.number) {
    case Err::PathNotFound:
        return QStringLiteral("The folder does not exist.");
    case Err::PathFileAccess:
        return QStringLiteral("The name is a folder or cannot be written.");
    case Err::PermissionDenied:
        return QStringLiteral("Permission denied.");
    default: {
        // The system's own words ("No space left on device").
        QString reason = f.description + ".";
        const auto* w = dynamic_cast<const WriteFailure*>(&f);
        if (w && w->mayBeIncomplete)
            reason += CrLf + CrLf +
                      "The file was being written in place, so it may now be incomplete: save "
                      "the document again, or under another name.";
        return reason;
    }
    }
}

QString nativeAbsolute(const QString& path) {
    // An empty path is returned unchanged. Otherwise a relative name such as docs/a.html is made
    // absolute against the working directory and given native separators.
    if (path.isEmpty()) return path;
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace

void frmTemplate::SetFocusHandOver(std::function<void(frmTemplate*)> handOver) {
    // Replaces any earlier hand-over; passing an empty function turns the hand-over off.
    focusHandOver() = std::move(handOver);
}

frmTemplate::frmTemplate(int slot, QWidget* parent)
    : QWidget(parent), m_tag(QString::number(slot)) {
    setObjectName("frmTemplate");
    // An accepted close deletes the window, so CloseWindow and GotFocus guard this with QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    txtFile = new TxtFile(this);
    txtFile->setObjectName("txtFile");
    new TypingAids(txtFile);
    new MatchingTagMarks(txtFile);
    lay->addWidget(txtFile);
    lblCaption = new QLabel("Filename here", this);
    lblCaption->setObjectName("lblCaption");
    // Both objects are filtered: focus and key events reach the editor, while mouse and drag
    // events reach its viewport.
    txtFile->installEventFilter(this);
    txtFile->viewport()->installEventFilter(this);
    // Mouse tracking delivers MouseMove without a button held, which the hint needs.
    txtFile->viewport()->setMouseTracking(true);
    connect(txtFile, &TxtFile::Changed, this,
            [this] { RunGuarded("frmTemplate.txtFile_Change", [this] { EditorChanged(); }); });
    connect(txtFile, &TxtFile::selectionChanged, this, &frmTemplate::SelectionChanged);
    // The caret moved to another line, also where the program put it (a template or a
    // restored document opening): the active document's line panel follows.
    connect(txtFile, &TxtFile::cursorPositionChanged, this, [this](int line, int) {
        if (line + 1 != m_line && ActiveDocument == Slot()) TheLine();
    });
    connect(txtFile, &TxtFile::modificationChanged, this, [this] { ModifiedMayHaveChanged(); });
    // Load runs last, once the editor and label exist; it counts the document and announces it as
    // opened.
    Load();
}

frmTemplate::~frmTemplate() {
    // A window destroyed without a close request still unloads exactly once.
    if (!m_unloaded) Unload();
}

// ---------------------------------------------------------------- the document's state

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
bool frmTemplate::IsUntitled() const {
    return Caption().startsWith("Untitled");
}

FileFormat frmTemplate::Format() const {
    return txtFile->Format();
}
void frmTemplate::SetFormat(const FileFormat& format) {
    txtFile->SetFormat(format);
}

bool frmTemplate::IsModified() const {
    // m_markedModified keeps the document modified even when its text matches the save point.
    return m_markedModified || txtFile->isModified();
}

void frmTemplate::SetModified(bool modified) {
    m_markedModified = modified;
    // Only false moves the editor's save point; true sets the flag alone.
    if (!modified) txtFile->setModified(false); // the save point
    ModifiedMayHaveChanged();
}

void frmTemplate::ModifiedMayHaveChanged() {
    const bool now = IsModified();
    if (now == m_shownModified) return;
    m_shownModified = now;
    emit ModifiedChanged(now);
}

bool frmTemplate::SetContent(const QString& path, DocumentReader& reader, QString& reason) {
    // The reader's pieces are appended as UTF-8. EndUtf8Text, format, path, caption and the
    // unmodified state are set even when reading stops early, so the partial text stays loaded and
    // unmodified.
    txtFile->BeginUtf8Text(reader.SizeHint());
    const bool read =
        reader.ReadInto([this](QByteArrayView piece) { txtFile->AppendUtf8Text(piece); }, reason);
    txtFile->EndUtf8Text();
    SetFormat(reader.Format());
    SetFullPath(path);
    SetCaption(FileNameOf(path));
    SetModified(false);
    return read;
}

// ---------------------------------------------------------------- saving and closing

bool frmTemplate::Save(bool askForName) {
    txtFile->setFocus();
    // An empty name means the Save As dialog was cancelled.
    const QString name = IsUntitled() || askForName ? SaveAsDialog() : FullPath();
    if (name.isEmpty()) return false;
    // The rich-text choice is case-sensitive: a name ending ".RTF" is saved as plain text.
    return SaveFile(name, name.endsWith(".rtf", Qt::CaseSensitive));
}

bool frmTemplate::SaveFile(const QString& givenPath, bool rich) {
    const QString path = nativeAbsolute(givenPath);
    // LastFilePath is set before the attempt, so it keeps the path even when the save fails.
    LastFilePath = path;
    try {
        if (rich) {
            MsgBox(QString("Saving documents in rich text format is intended for use with") +
                       " other applications (such as Microsoft Word).  " + AppTitle +
                       " saves files in text only format so they can be viewed in web browsers.",
                   Msg::OKOnly | Msg::Information, "Note");
            txtFile->SaveFile(path, TxtFile::RichText);
        } else {
            txtFile->SaveFile(path, TxtFile::PlainText);
        }
    } catch (const Failure& f) {
        MsgBox("The file \"" + FileNameOf(path) + "\" in directory " + CrLf + "\"" +
                   ContainingFolder(path) + "\" could not be saved." + CrLf + CrLf +
                   saveFailureReason(f) + CrLf + CrLf + "The document stays open with its changes.",
               Msg::OKOnly | Msg::Exclamation, "Cannot Save File");
        return false;
    }
    SetFullPath(path);
    SetCaption(FileNameOf(path));
    SetModified(false);
    // Files in the temp folder are kept off the recent-files list.
    if (!InTempFolder(path))
        if (FrameInterface* f = Frame()) f->AddRecentFile(path);
    Q_EMIT Documents()->Saved(this);
    return true;
}

bool frmTemplate::MaybeSave() {
    if (!IsModified()) return true;
    // The user sees the document asked about.
    BringToFront();
    const int r = MsgBox("Save changes to " + FileNameOf(Caption()) + "?",
                         Msg::YesNoCancel | Msg::Question, "Document Modified");
    if (r == Msg::Cancel) {
        FocusActiveEditor();
        return false;
    }
    // Yes closes only when Save succeeds and leaves the document unmodified; No closes without
    // saving.
    if (r == Msg::Yes && (!Save() || IsModified())) {
        // The save was cancelled or failed: the window stays with its changes.
        ActiveDocument = Slot();
        txtFile->setFocus();
        return false;
    }
    return true;
}

bool frmTemplate::CloseWindow() {
    // close() may delete this window, so either a null pointer or m_unloaded means it closed;
    // m_unloaded is read only while self is alive.
    QPointer<frmTemplate> self(this);
    if (QMdiSubWindow* sub = SubWindow())
        sub->close();
    else
        close();
    return !self || m_unloaded;
}

void frmTemplate::BringToFront() {
    if (QMdiSubWindow* sub = SubWindow()) {
        // A minimized sub-window is restored before it is raised.
        if (sub->isMinimized()) sub->showNormal();
        sub->raise();
    } else {
        raise();
    }
    ActivateDocument(this);
}

// ---------------------------------------------------------------- window events

void frmTemplate::Load() {
    lblCaption->hide();
    lblCaption->clear();
    txtFile->setProperty("HelpContextID", 10);
    ++OpenDocumentCount;
    DragFromFileList = false;
    emit Documents()->Opened(this);
}

void frmTemplate::Activate() {
    ActiveDocument = Slot();
    emit Documents()->Activated(this);
}

void frmTemplate::Deactivate() {
    emit Documents()->Deactivated(this);
}

void frmTemplate::resizeEvent(QResizeEvent* e) {
    if (m_unloading) return;
    QWidget::resizeEvent(e);
}

bool frmTemplate::HasSelection() const {
    return txtFile->SelLength() > 0;
}

bool frmTemplate::HasText() const {
    return !txtFile->IsEmpty();
}

QString frmTemplate::Text() const {
    return txtFile->Text();
}

void frmTemplate::FocusEditor() {
    txtFile->setFocus();
}

QMdiSubWindow* frmTemplate::SubWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

int frmTemplate::GetEditorLine() const {
    // GetLineFromChar counts from 0; the +1 gives the 1-based line the panel shows.
    return txtFile->GetLineFromChar(txtFile->SelStart()) + 1;
}

void frmTemplate::TheLine() {
    m_line = GetEditorLine();
    emit LineChanged(m_line);
}

void frmTemplate::EditorChanged() {
    // Colouring and case passes rewrite text without counting as an edit here.
    if (ColoringInProgress || CaseChangeInProgress) return;
    TheLine();
    QMdiSubWindow* sub = SubWindow();
    // An edit in a minimized window brings it back maximized.
    if (sub ? sub->isMinimized() : isMinimized()) sub ? sub->showMaximized() : showMaximized();
    emit ContentChanged();
}

void frmTemplate::GotFocus() {
    QPointer<frmTemplate> self(this);
    TheLine();
    // The start-up hand-over may fill the document; that is no change by the user.
    const bool wasModified = IsModified();
    if (focusHandOver()) focusHandOver()(this);
    if (!self || m_unloading || m_unloaded) return;
    if (!wasModified) SetModified(false);
    emit FocusGained();
    ShowHint("Press F1 for help.");
}

bool frmTemplate::DragAccepted(const QMimeData* mime) const {
    if (!DragFromFileList || !mime || !mime->hasUrls()) return false;
    const QList<QUrl> urls = mime->urls();
    // Only a drag from the file list carrying exactly one local file is accepted.
    return urls.size() == 1 && urls.first().isLocalFile();
}

void frmTemplate::DropFile(const QString& path) {
    if (HasRefusedExtension(path, DropRefusedExtensions())) {
        MsgBox("The selected file cannot be opened in the editor.", Msg::OKOnly | Msg::Exclamation,
               "Bad File Type");
        return;
    }
    OpenDocument(path);
}

bool frmTemplate::eventFilter(QObject* watched, QEvent* event) {
    // Events of any other watched object go straight to the base class.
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
            emit SelectionChanged();
            TheLine();
        }
        break;
    case QEvent::MouseButtonPress:
        if (onViewport) {
            emit SelectionChanged();
            TheLine();
        }
        break;
    case QEvent::MouseButtonDblClick:
        // A double click changes the selection after this filter has run, so the signal waits one
        // event-loop turn.
        if (onViewport) QTimer::singleShot(0, this, [this] { emit SelectionChanged(); });
        break;
    case QEvent::MouseButtonRelease:
        if (onViewport) {
            TheLine();
            emit SelectionChanged();
            // The frame's editor menu opens at the cursor when the right button is released.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
                if (FrameInterface* f = Frame()) f->ShowEditorContextMenu(QCursor::pos());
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
            // Returning true stops the editor's own drag handling.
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
    // The event starts ignored, so the window stays open unless CloseRequest accepts it.
    e->ignore();
    RunGuarded("frmTemplate.Form_QueryUnload", [&] { CloseRequest(e); });
}

void frmTemplate::CloseRequest(QCloseEvent* e) {
    if (m_unloaded) {
        e->accept();
        return;
    }
    // After an error the window closes without the save question and without Unload's bookkeeping.
    if (ClosingAfterError) {
        e->accept();
        m_unloaded = true;
        return;
    }
    // A window without a tag takes the current open-document count as its slot.
    if (m_tag.isEmpty()) m_tag = QString::number(OpenDocumentCount);
    if (!MaybeSave()) {
        e->ignore();
        return;
    }
    // When other documents remain, their editor takes the focus.
    if (OpenDocumentCount > 1) FocusActiveEditor();
    e->accept();
    Unload();
}

void frmTemplate::Unload() {
    m_unloaded = true;
    if (ClosingAfterError) return;
    m_unloading = true;
    --OpenDocumentCount;
    // With an empty tag the slot is the count after the decrement: 3 open becomes 2, so slot 2 is
    // freed.
    const int slot = m_tag.isEmpty() ? OpenDocumentCount : Slot();
    if (DocumentSlot* s = SlotRecord(slot)) s->free = true;
    DocumentWindowClosed(this);
    closeInternalBrowser();
    if (OpenDocumentCount <= 0) AllDocumentsClosed = true;
    emit Closed();
    emit Documents()->Closed(OpenDocumentCount);
    // The focus moves one event-loop turn later, after this window has gone.
    if (OpenDocumentCount > 0) QTimer::singleShot(0, Documents(), [] { FocusActiveEditor(); });
    m_unloading = false;
}

} // namespace tf
