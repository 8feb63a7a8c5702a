/*
 * Keeps the table of open documents and carries the New, Open, Save and recent-file commands. Two
 * parallel vectors indexed by slot minus one hold each slot's record and a guarded pointer to its
 * window. ActiveDocument holds the 1-based active slot, 0 for none. Opening reads and decodes the
 * file before any slot is taken, then createWindow puts the window into the frame's MDI area and
 * SetUpEditor applies the editor settings. Saving uses the shared common dialog and the editor's
 * SaveFile, turning a Failure into a message. The commands register at static initialisation
 * through CommandRegistrar objects.
 */
#include "core/documents.h"
#include "core/engine/registry.h"
#include "core/tagforgeapp.h"

#include "core/engine/filecategories.h"
#include "editor/casechange.h"

#include "core/bugs.h"
#include "core/commondialog.h"
#include "core/engine/appglobals.h"
#include "core/engine/failure.h"
#include "core/engine/settingsstore.h"
#include "core/engine/textcodec.h"
#include "core/msgbox.h"
#include "editor/coloring.h"
#include "editor/frmtemplate.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"
#include "mainwindow/commandregistry.h"
#include "mainwindow/mditagforge.h"

#include "core/startup.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QToolBar>

namespace tf {
namespace {
// Indexed by slot minus one; g_windows keeps the same length, since entries are appended to both
// together and cleared together.
QVector<DocumentSlot> g_slots;
// QPointer: an entry turns null by itself when its window is deleted.
QVector<QPointer<frmTemplate>> g_windows;
// The window last given Activate, so the next activation can Deactivate it first.
QPointer<frmTemplate> g_lastActivated;

const QString CrLf = QStringLiteral("\r\n");

// Windows file names ignore case; elsewhere two names that differ only in case are different
// files.
Qt::CaseSensitivity pathCase() {
#ifdef Q_OS_WIN
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

// The canonical path resolves links and "..", but it is empty for a file that does not exist. The
// absolute path is used then, so names not yet saved still compare.
QString resolvedPath(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
}

// Empty stays empty, so callers can take an empty result as a cancelled dialog.
QString nativeAbsolute(const QString& path) {
    if (path.isEmpty()) return path;
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

bool inTempFolder(const QString& path) {
    return SamePath(DocFolderOf(path), TempFolder);
}

// Restores in the destructor, so every return and every exception puts the cursor back.
struct ScopedWaitCursor {
    ScopedWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~ScopedWaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// Fills reason with a sentence for the open-failure message whenever it answers false. The text is
// decoded only after the bytes were read whole.
bool ReadDocumentFile(const QString& path, DecodedText& out, QString& reason) {
    const QFileInfo info(path);
    if (!info.exists()) {
        // Tells a missing file from a missing folder: "C:/none/a.html" with no "C:/none" reports
        // the folder.
        reason = info.absoluteDir().exists() ? QStringLiteral("The file does not exist.")
                                             : QStringLiteral("The folder does not exist.");
        return false;
    }
    if (info.isDir()) {
        reason = QStringLiteral("The name is a folder, not a file.");
        return false;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        reason = f.error() == QFileDevice::PermissionsError ? QStringLiteral("Permission denied.")
                                                            : f.errorString() + ".";
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        reason = "The file could not be read: " + f.errorString() + ".";
        return false;
    }
    out = DecodeFileBytes(bytes);
    // The editor's text ends at a NUL character: such a file would be cut short on saving.
    if (out.text.contains(QChar(0))) {
        reason = QStringLiteral("The file holds binary data (NUL characters), not text.");
        return false;
    }
    return true;
}

void ShowOpenFailure(const QString& path, const QString& reason) {
    MsgBox("The file \"" + DocFileNameOf(path) + "\" in directory " + CrLf + "\"" +
               DocFolderOf(path) + "\" could not be opened." + CrLf + CrLf + reason,
           Msg::OKOnly | Msg::Exclamation, "Cannot Open File");
}

namespace {

// Known error numbers get short sentences; any other failure shows its own description with a full
// stop.
QString saveFailureReason(const Failure& f) {
    switch (f.number) {
    case Err::PathNotFound:
        return QStringLiteral("The folder does not exist.");
    case Err::PathFileAccess:
        return QStringLiteral("The name is a folder or cannot be written.");
    case Err::PermissionDenied:
        return QStringLiteral("Permission denied.");
    case Err::DiskFull:
        return QStringLiteral("The disk is full.");
    default:
        return f.description + ".";
    }
}

void showLimitMessage() {
    MsgBox("Please limit yourself to " + QString::number(MaxOpenDocuments) + " open documents.",
           Msg::OKOnly | Msg::Exclamation, "Too many open documents");
}

// A setting counts as on only when it reads exactly "1", and it is on by default.
bool optionOn(const char* key, const char* def = "1") {
    return ReadSetting("Options", key, def) == QLatin1String("1");
}

// Makes the table follow the frame's active child window.
void hookMdiArea(QMdiArea* area) {
    // A dynamic property marks the area, so calling this for every new window connects the signals
    // only once.
    if (area->property("tfDocumentsHooked").toBool()) return;
    area->setProperty("tfDocumentsHooked", true);
    // A maximised document adds " - [caption]" to the frame's caption it found when first
    // shown; one shown while another was maximised may have found that one's too. The
    // frame keeps the last document caption only.
    if (QWidget* frame = area->window()) {
        QObject::connect(frame, &QWidget::windowTitleChanged, area, [frame](const QString& title) {
            const QString base = QString("XKR ") + AppTitle + " " + VersionText();
            if (!title.startsWith(base + " - [")) return;
            // With no document open the frame drops any document caption.
            if (!AnyDocumentOpen()) {
                frame->setWindowTitle(base);
                return;
            }
            // Strips each leading " - [caption]" part that belongs to an open document as long as
            // another such part follows, so only the last remains. Example: "base - [a.html] -
            // [b.html]" becomes "base - [b.html]".
            QString rest = title.mid(base.size());
            for (bool again = true; again;) {
                again = false;
                for (int slot = 1; slot <= SlotCount() && !again; ++slot) {
                    frmTemplate* w = DocumentWindow(slot);
                    const QString own = w ? " - [" + w->Caption() + "]" : QString();
                    if (w && rest.startsWith(own) && rest.mid(own.size()).startsWith(" - [")) {
                        rest = rest.mid(own.size());
                        again = true;
                    }
                }
            }
            // Setting the title only on a change ends the recursion: the new title runs this
            // handler again, which then finds nothing to strip.
            if (base + rest != title) frame->setWindowTitle(base + rest);
        });
    }
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow* sub) {
        auto* w = sub ? qobject_cast<frmTemplate*>(sub->widget()) : nullptr;
        if (!w) return;
        // Deactivates the previous document before activating the new one; activating the same
        // window again skips Deactivate.
        if (g_lastActivated && g_lastActivated != w) g_lastActivated->Deactivate();
        g_lastActivated = w;
        w->Activate();
    });
}

frmTemplate* createWindow(int slot) {
    g_slots[slot - 1] = DocumentSlot{};
    MDITagforge* main = MDITagforge::instance();
    QMdiSubWindow* sub = nullptr;
    if (main) {
        hookMdiArea(main->mdiArea());
        // WA_DeleteOnClose: closing the sub-window deletes it and the document window inside it,
        // which nulls that window's QPointer in g_windows.
        sub = new QMdiSubWindow(main->mdiArea());
        sub->setAttribute(Qt::WA_DeleteOnClose);
    }
    auto* w = new frmTemplate(slot, sub);
    g_windows[slot - 1] = w;
    // Set before the sub-window is added and activated, so the activation already sees the new
    // slot. It is set again afterwards, so the new slot is active whatever the activation did.
    ActiveDocument = slot;
    if (sub) {
        sub->setWidget(w);
        main->mdiArea()->addSubWindow(sub);
        sub->showMaximized();
        main->mdiArea()->setActiveSubWindow(sub);
    } else {
        // Without a main window the document is shown as a window of its own.
        w->showMaximized();
    }
    ActiveDocument = slot;
    return w;
}

// Main-window items of a new document (menus, commands, toolbars).
void showDocumentItems() {
    MDITagforge* m = MDITagforge::instance();
    if (!m) return;
    for (const char* name : {"mnuEdit", "mnuWindow", "mnuTags", "mnuInsert", "mnuTools"})
        m->menu(name)->menuAction()->setVisible(true);
    for (const char* name : {"mnuCloseItem", "mnuSaveAsItem", "mnuPrintItem"})
        m->action(name)->setEnabled(true);
    // Full-screen mode keeps all three toolbars hidden, whatever their menu checks say.
    const bool fullScreen = m->action("mnuFullScreenItem")->isChecked();
    m->toolbar("ToolbarStandard")
        ->setVisible(m->action("mnuStandardToolbarItem")->isChecked() && !fullScreen);
    m->toolbar("ToolbarMain")
        ->setVisible(m->action("mnuSecondaryToolbarItem")->isChecked() && !fullScreen);
    m->toolbar("ToolbarTags")
        ->setVisible(m->action("mnuTagToolbarItem")->isChecked() && !fullScreen);
}

void refreshTagsUpperCase() {
    RefreshTagsUpperCase();
}

// Tag case conversion of the default page when tools write tags in capitals.
void upperCaseDefaultPageTags() {
    ChangeTagCase("upper");
}

void focusActiveEditor() {
    if (TxtFile* ed = ActiveEditor()) ed->setFocus();
}
} // namespace

// ---------------------------------------------------------------------------
// Table

DocumentSlot* SlotRecord(int slot) {
    // Slots are 1-based; 0 or a slot out of range gives nullptr, so ActiveDocument 0 means no
    // window.
    return slot >= 1 && slot <= g_slots.size() ? &g_slots[slot - 1] : nullptr;
}
frmTemplate* DocumentWindow(int slot) {
    return slot >= 1 && slot <= g_windows.size() ? g_windows[slot - 1].data() : nullptr;
}
int SlotCount() {
    return g_slots.size();
}

// Claims the slot it returns: a free slot is marked taken here, otherwise a new slot is appended
// to both vectors. Example: with slots 1 and 3 taken and 2 free it gives 2; with three slots all
// taken it gives 4.
int FindFreeSlot() {
    for (int i = 0; i < g_slots.size(); ++i) {
        if (g_slots[i].free) {
            g_slots[i].free = false;
            return i + 1;
        }
    }
    g_slots.append(DocumentSlot{});
    g_windows.append(nullptr);
    return g_slots.size();
}

bool AnyDocumentOpen() {
    for (const DocumentSlot& s : g_slots)
        if (!s.free) return true;
    return false;
}

// Forgets the windows without closing them, and resets both counters.
void ResetDocumentTable() {
    g_slots.clear();
    g_windows.clear();
    g_lastActivated = nullptr;
    ActiveDocument = 0;
    OpenDocumentCount = 0;
}

frmTemplate* ActiveDocumentWindow() {
    return DocumentWindow(ActiveDocument);
}
TxtFile* ActiveEditor() {
    frmTemplate* w = ActiveDocumentWindow();
    return w ? w->txtFile : nullptr;
}

void ActivateDocument(frmTemplate* w) {
    if (!w) return;
    // The table follows at once. When the window sits in the frame's area, the area's activation
    // signal then runs Activate through the hookMdiArea handler.
    ActiveDocument = w->Slot();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        if (MDITagforge* main = MDITagforge::instance()) main->mdiArea()->setActiveSubWindow(sub);
}

// Drops the window from the table only if its slot still points at it. A new active slot is chosen
// when the closed one was active or the active slot has no window.
void DocumentWindowClosed(frmTemplate* w) {
    const int slot = w->Slot();
    if (slot >= 1 && slot <= g_windows.size() && g_windows[slot - 1] == w)
        g_windows[slot - 1] = nullptr;
    if (g_lastActivated == w) g_lastActivated = nullptr;
    if (ActiveDocument == slot || !ActiveDocumentWindow()) {
        ActiveDocument = 0;
        frmTemplate* next = nullptr;
        if (MDITagforge* main = MDITagforge::instance()) {
            // The window the frame activates next, else the topmost other document.
            const auto subs = main->mdiArea()->subWindowList(QMdiArea::StackingOrder);
            for (auto it = subs.rbegin(); it != subs.rend() && !next; ++it) {
                auto* cand = qobject_cast<frmTemplate*>((*it)->widget());
                if (cand && cand != w && DocumentWindow(cand->Slot()) == cand) next = cand;
            }
        }
        // Without a frame, or when the frame offers none, the lowest-numbered other window is
        // chosen.
        for (int i = 0; i < g_windows.size() && !next; ++i)
            if (g_windows[i] && g_windows[i] != w) next = g_windows[i];
        if (next) ActiveDocument = next->Slot();
    }
}

// ---------------------------------------------------------------------------
// Paths, filters, layout

QString DocFileNameOf(const QString& path) {
    // Accepts '/' and the platform's separator: "web/a.html" gives "a.html", and a name without a
    // separator is returned whole.
    const int i = std::max(path.lastIndexOf('/'), path.lastIndexOf(QDir::separator()));
    return i < 0 ? path : path.mid(i + 1);
}

QString DocFolderOf(const QString& path) {
    const int i = std::max(path.lastIndexOf('/'), path.lastIndexOf(QDir::separator()));
    if (i < 0) return QString();
    // A path whose only separator is its first character keeps it: "/a.html" gives "/". A name
    // without any separator gives empty.
    return i == 0 ? path.left(1) : path.left(i);
}

bool SamePath(const QString& a, const QString& b) {
    // An empty path never matches, not even another empty one.
    if (a.isEmpty() || b.isEmpty()) return false;
    return resolvedPath(a).compare(resolvedPath(b), pathCase()) == 0;
}

QString OpenSaveFilter(bool forSave) {
    return forSave ? SaveFileFilter() : OpenFileFilter();
}

void RunGuarded(const char* source, const std::function<void()>& handler) {
    Guard(source, handler);
}

void LayOutLeftPane() {
    if (MDITagforge* m = MDITagforge::instance()) m->ResizeManagers();
}

// ---------------------------------------------------------------------------
// Creating and loading

void SetUpEditor(TxtFile* editor, bool setTextColor) {
    SetUpEditor(editor, setTextColor, 16777215);
}

void SetUpEditor(TxtFile* editor, bool setTextColor, quint32 defaultColor) {
    editor->SetBackColor(ReadSetting("Options", "EditorBackColor", "986895").toUInt());
    QFont f(ReadSetting("Options", "EditorFontName", "Courier New"));
    const double size = ReadSetting("Options", "EditorFontSize", "10").toDouble();
    // A size that is missing, zero or not a number reads as 0 and falls back to 10 points.
    f.setPointSizeF(size > 0 ? size : 10);
    // Boolean settings are stored as "True"/"False" text and compared without regard to case.
    f.setItalic(
        ReadSetting("Options", "EditorFontItalic", "False").compare("True", Qt::CaseInsensitive) ==
        0);
    f.setBold(
        ReadSetting("Options", "EditorFontBold", "False").compare("True", Qt::CaseInsensitive) ==
        0);
    editor->SetEditorFont(f);
    if (!setTextColor) return;
    const quint32 color =
        ReadSetting("Options", "EditorFontColor", QString::number(defaultColor)).toUInt();
    editor->SetPlainColor(color);
    // Selects the whole text with the selection hidden, colours it, then puts the caret at the
    // start, so existing text takes the colour without the selection showing.
    editor->SetHideSelection(true);
    editor->selectAll();
    editor->SetSelColor(color);
    editor->SetSelStart(0);
    editor->SetHideSelection(false);
}

// The document shown at start. It is captioned "Untitled" without a number and, unlike
// NewDocument, checks no limit, shows no document items and lays nothing out.
frmTemplate* OpenFirstDocument() {
    const int slot = FindFreeSlot();
    frmTemplate* w = createWindow(slot);
    w->SetCaption("Untitled");
    SetUpEditor(w->txtFile, true, 16777215);
    g_slots[slot - 1].modified = false;
    ActiveDocument = slot;
    return w;
}

frmTemplate* NewDocument() {
    // At the limit the New item is also disabled.
    if (OpenDocumentCount >= MaxOpenDocuments) {
        if (MDITagforge* m = MDITagforge::instance())
            m->action("mnuNewBlankItem")->setEnabled(false);
        showLimitMessage();
        return nullptr;
    }
    const int slot = FindFreeSlot();
    frmTemplate* w = createWindow(slot);
    // The caption carries the slot number: slot 3 gives "Untitled3".
    w->SetCaption("Untitled" + QString::number(slot));
    SetUpEditor(w->txtFile);
    showDocumentItems();
    // Only the first open document lays out the left pane.
    if (OpenDocumentCount == 1) LayOutLeftPane();
    g_slots[slot - 1].modified = false;
    return w;
}

bool OpenWithDialog() {
    if (OpenDocumentCount >= MaxOpenDocuments) {
        showLimitMessage();
        return false;
    }
    CommonDialog& dlg = CommonDialog1();
    // CancelError is off, so a cancelled dialog leaves FileName empty instead of throwing.
    dlg.CancelError = false;
    dlg.FileName.clear();
    dlg.DefaultExt = ".html";
    dlg.Filter = OpenSaveFilter(false);
    dlg.Flags = CdlFlags::OFNPathMustExist | CdlFlags::OFNFileMustExist;
    dlg.InitDir = DefaultDirValue();
    dlg.DialogTitle = "Choose a file to open";
    dlg.ShowOpen();
    const QString name = dlg.FileName;
    // The shared dialog is emptied again so that its next user does not start from this name.
    dlg.FileName.clear();
    if (name.isEmpty()) return false;
    frmTemplate* w = LoadIntoEditor(name);
    if (!w) return false;
    if (DocumentSlot* s = SlotRecord(ActiveDocument)) s->modified = false;
    return true;
}

frmTemplate* LoadIntoEditor(const QString& givenPath) {
    const QString path = nativeAbsolute(givenPath);
    // Refuses a file already open in a taken slot. Resolved paths are compared, so different
    // spellings of one file match.
    for (int i = 0; i < g_windows.size(); ++i) {
        frmTemplate* open = g_windows[i];
        if (!open || g_slots[i].free) continue;
        if (SamePath(open->FullPath(), path)) {
            MsgBox("The file \"" + DocFileNameOf(path) + "\" in directory " + CrLf + "\"" +
                       DocFolderOf(path) + "\" is already open.",
                   Msg::OKOnly | Msg::Information, "Not Allowed");
            focusActiveEditor();
            return nullptr;
        }
    }
    // Every way of opening a file (recent files, dropped files, start-up) keeps the limit.
    if (OpenDocumentCount >= MaxOpenDocuments) {
        showLimitMessage();
        return nullptr;
    }
    // Recorded before reading, so a failure report raised while reading names this file.
    LastFilePath = path;
    DecodedText content;
    QString reason;
    bool read = false;
    {
        // This wait cursor covers only the read, so it is gone before any failure message appears.
        ScopedWaitCursor wait;
        read = ReadDocumentFile(path, content, reason);
    }
    if (!read) {
        ShowOpenFailure(path, reason);
        focusActiveEditor();
        return nullptr;
    }
    // A second wait cursor covers creation, colouring and the recent list until the function
    // returns.
    ScopedWaitCursor wait;
    const int slot = FindFreeSlot();
    frmTemplate* w = createWindow(slot);
    w->SetFullPath(path);
    w->SetCaption(DocFileNameOf(path));
    w->txtFile->SetText(content.text);
    w->txtFile->SetFormat(content.format);
    SetUpEditor(w->txtFile);
    showDocumentItems();
    LayOutLeftPane();
    g_slots[slot - 1].modified = false;
    if (optionOn("ColorTagsOnOpen")) {
        // Colouring works on the active document, so the new slot is made active first. The
        // modified flag is cleared again afterwards, so a freshly opened file counts as unchanged.
        ActiveDocument = slot;
        ColorizeDocument(true);
        if (DocumentSlot* s = SlotRecord(slot)) s->modified = false;
    }
    // Files in the temporary folder are kept off the recent list.
    if (!inTempFolder(path)) AddRecentFile(path);
    return w;
}

void NewFromTemplate(bool createNewWindow) {
    const QString tmpl = ReadSetting("Options", "Default Template", "Use default");
    refreshTagsUpperCase();
    // With createNewWindow false the template goes into the active document.
    if (createNewWindow && !NewDocument()) return;
    TxtFile* ed = ActiveEditor();
    if (!ed) return;
    // A template file's text is inserted at the start of the editor. A template that cannot be
    // read shows the open-failure message and leaves the document as it is.
    if (tmpl.compare("Use default", Qt::CaseInsensitive) != 0) {
        ed->SetSelStart(0);
        LastFilePath = tmpl;
        DecodedText content;
        QString reason;
        if (!ReadDocumentFile(tmpl, content, reason)) {
            ShowOpenFailure(tmpl, reason);
            return;
        }
        InsertAtCaret(content.text);
        if (optionOn("ColorTagsOnOpen")) ColorizeDocument(true);
        ed->SetSelStart(0);
        return;
    }
    ed->SetSelStart(0);
    SetUpEditor(ed, false);
    ed->SetText(DefaultPageText());
    QCoreApplication::processEvents();
    if (TagsUpperCaseFlag) upperCaseDefaultPageTags();
    if (optionOn("ColorTagsOnOpen")) ColorizeDocument(false);
    ed->SetSelStart(DefaultPageCaret);
}

// ---------------------------------------------------------------------------
// Saving

QString SaveAsDialog() {
    CommonDialog& dlg = CommonDialog1();
    dlg.CancelError = false;
    dlg.FileName.clear();
    dlg.DefaultExt = ".html";
    dlg.Filter = OpenSaveFilter(true);
    dlg.Flags = CdlFlags::OFNOverwritePrompt;
    dlg.InitDir = DefaultDirValue();
    dlg.DialogTitle = "Save file";
    dlg.ShowSave();
    const QString name = dlg.FileName;
    dlg.FileName.clear();
    // Cancel gives an empty name, which SaveDocument takes as nothing to save.
    return nativeAbsolute(name);
}

void SaveDocument() {
    frmTemplate* w = ActiveDocumentWindow();
    if (!w) {
        SaveAsRequested = false;
        return;
    }
    w->txtFile->setFocus();
    // Untitled documents and Save As go through the dialog; any other document saves to its own
    // path.
    const QString name =
        (w->Caption().startsWith("Untitled") || SaveAsRequested) ? SaveAsDialog() : w->FullPath();
    // Only a lower-case ".rtf" ending saves rich text; "A.RTF" is saved as plain text.
    if (!name.isEmpty()) WriteDocument(name, name.endsWith(".rtf", Qt::CaseSensitive));
    // Cleared on every path, so one Save As request does not carry over to the next Save.
    SaveAsRequested = false;
}

bool WriteDocument(const QString& givenPath, bool rich) {
    frmTemplate* w = ActiveDocumentWindow();
    if (!w) return false;
    const QString path = nativeAbsolute(givenPath);
    // Recorded before saving so a failure report names this file.
    LastFilePath = path;
    try {
        if (rich) {
            MsgBox(QString("Saving documents in rich text format is intended for use with") +
                       " other applications (such as Microsoft Word).  " + AppTitle +
                       " saves files in text only format so they can be viewed in web browsers.",
                   Msg::OKOnly | Msg::Information, "Note");
            w->txtFile->SaveFile(path, TxtFile::RichText);
        } else {
            w->txtFile->SaveFile(path, TxtFile::PlainText);
        }
    } catch (const Failure& f) {
        // Only a Failure is caught here. The window's path, caption and modified flag stay
        // untouched.
        MsgBox("The file \"" + DocFileNameOf(path) + "\" in directory " + CrLf + "\"" +
                   DocFolderOf(path) + "\" could not be saved." + CrLf + CrLf +
                   saveFailureReason(f) + CrLf + CrLf + "The document stays open with its changes.",
               Msg::OKOnly | Msg::Exclamation, "Cannot Save File");
        return false;
    }
    // Path, caption and modified flag change only after a successful write.
    w->SetFullPath(path);
    w->SetCaption(DocFileNameOf(path));
    if (DocumentSlot* s = SlotRecord(w->Slot())) s->modified = false;
    if (!inTempFolder(path)) AddRecentFile(path);
    return true;
}

// ---------------------------------------------------------------------------
// Recent files

namespace {
// Example: n 2 and "C:/web/a.html" give "&2.  a.html", where the & makes the digit the item's
// access key.
QString recentCaption(int n, const QString& path) {
    return "&" + QString::number(n) + ".  " + DocFileNameOf(path);
}
} // namespace

void AddRecentFile(const QString& path) {
    MDITagforge* m = MDITagforge::instance();
    bool shown = false;
    if (m) {
        // A file already shown under a number is not moved to the top. The check compares
        // captions, which are built from the file name only.
        for (int n = 1; n <= 5 && !shown; ++n) {
            QAction* item = m->action("mnuRecentFile" + QString::number(n - 1));
            shown = item->isVisible() && item->text() == recentCaption(n, path);
        }
    }
    if (!shown) {
        // Shifts entries 1..4 down by one, working from the bottom up so none is overwritten
        // before it is copied. Entry 5 drops off and the new path becomes entry 1.
        for (int n = 4; n >= 1; --n) {
            const QString value = ReadSetting("RecentFiles", "RecentFile" + QString::number(n));
            if (!value.isEmpty())
                WriteSetting("RecentFiles", "RecentFile" + QString::number(n + 1), value);
        }
        WriteSetting("RecentFiles", "RecentFile1", path);
    }
    RefreshRecentMenu();
}

void RefreshRecentMenu() {
    MDITagforge* m = MDITagforge::instance();
    if (!m) return;
    // No first entry means an empty list, so only the separator is hidden.
    if (ReadSetting("RecentFiles", "RecentFile1").isEmpty()) {
        m->action("sepRecentFile")->setVisible(false);
        return;
    }
    // Takes the section's entries in the order ListSettings gives them, at most five.
    const auto entries = ListSettings("RecentFiles");
    m->action("sepRecentFile")->setVisible(true);
    for (int i = 0; i < entries.size() && i < 5; ++i) {
        QAction* item = m->action("mnuRecentFile" + QString::number(i));
        item->setText(recentCaption(i + 1, entries[i].second));
        item->setVisible(true);
    }
}

// ---------------------------------------------------------------------------
// Commands

namespace {
// Each registrar registers its command when this file's statics are built. RunGuarded passes the
// work to Guard under the named source.
CommandRegistrar regNew("mnuNewBlankItem", [] {
    RunGuarded("MDITagforge.mnuNewBlankItem_Click", [] { NewDocument(); });
});
CommandRegistrar regTemplate("mnuDefaultTemplateItem", [] {
    RunGuarded("MDITagforge.mnuDefaultTemplateItem_Click", [] { NewFromTemplate(true); });
});
CommandRegistrar regOpen("mnuOpenInEditorItem", [] {
    RunGuarded("MDITagforge.mnuOpenInEditorItem_Click", [] { OpenWithDialog(); });
});
CommandRegistrar regSave("mnuSaveItem", [] {
    RunGuarded("MDITagforge.mnuSaveItem_Click", [] { SaveDocument(); });
});
CommandRegistrar regSaveAs("mnuSaveAsItem", [] {
    RunGuarded("MDITagforge.mnuSaveAsItem_Click", [] {
        // SaveAsRequested makes SaveDocument ask for a name even for a document saved before;
        // SaveDocument clears it afterwards.
        SaveAsRequested = true;
        SaveDocument();
    });
});
// Close and Exit belong to the frame; these plain forms stand until it registers its own.
CommandRegistrar regClose("mnuCloseItem", [] {
    if (MDITagforge* m = MDITagforge::instance())
        if (auto* sub = m->mdiArea()->activeSubWindow()) sub->close();
});
CommandRegistrar regExit("mnuExitItem", [] {
    if (MDITagforge* m = MDITagforge::instance()) m->close();
});
} // namespace

} // namespace tf
