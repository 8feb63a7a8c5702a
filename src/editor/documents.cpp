/*
 * Keeps the open documents in two parallel vectors indexed by slot number minus one, and creates,
 * opens, saves and closes documents over them. FindFreeSlot reuses the first free slot or appends
 * one to both vectors. createWindow then places a frmTemplate in a maximised MDI subwindow, or a
 * plain window when there is no frame, and makes that slot active. A handler connected once to the
 * MDI area's activation signal pairs Deactivate on the previous window with Activate on the new
 * one, and DocumentWindowClosed clears a closed window's entry and chooses the next active slot.
 * The commands registered here run through RunGuarded, and the failure report's backups come from
 * backUpModifiedDocuments.
 */
#include "editor/documents.h"
#include "editor/registration.h"

#include "core/activeeditor.h"
#include "core/bugs.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/commondialog.h"
#include "core/engine/appglobals.h"
#include "core/engine/docfile.h"
#include "core/engine/filecategories.h"
#include "core/engine/generic.h"
#include "core/engine/registry.h"
#include "core/frame.h"
#include "core/msgbox.h"
#include "core/startup.h"
#include "core/tagforgeapp.h"
#include "core/waitcursor.h"
#include "editor/casechange.h"
#include "editor/coloring.h"
#include "editor/editorfont.h"
#include "editor/frmtemplate.h"
#include "editor/insertion.h"
#include "editor/longlineoffer.h"
#include "editor/txtfile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace tf {
namespace {
// One record per slot: entry i is slot i + 1. Only ResetDocumentTable removes entries and
// FindFreeSlot reuses free ones, so a slot's number stays the same while the program runs.
QVector<DocumentSlot> g_slots;
// Same indexing as g_slots. QPointer makes an entry read null once its window is destroyed, even
// before DocumentWindowClosed clears it.
QVector<QPointer<frmTemplate>> g_windows;
// The window that last got Activate, so the hook can call Deactivate on it when a different window
// activates.
QPointer<frmTemplate> g_lastActivated;

const QString CrLf = QStringLiteral("\r\n");

// Case is ignored in path comparisons only on Windows.
Qt::CaseSensitivity pathCase() {
#ifdef Q_OS_WIN
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

// canonicalFilePath is empty for a file that does not exist, so the absolute path is used instead.
// cleanPath folds "." and ".." so that both forms compare alike, for example "/a/b/../c.txt"
// becomes "/a/c.txt".
QString resolvedPath(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
}

QString nativeAbsolute(const QString& path) {
    // An empty path stays empty, so callers can still tell that a dialog was cancelled.
    if (path.isEmpty()) return path;
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace

void ShowOpenFailure(const QString& path, const QString& reason) {
    MsgBox("The file \"" + FileNameOf(path) + "\" in directory " + CrLf + "\"" +
               ContainingFolder(path) + "\" could not be opened." + CrLf + CrLf + reason,
           Msg::OKOnly | Msg::Exclamation, "Cannot Open File");
}

void ShowDocumentLimitMessage() {
    MsgBox("Please limit yourself to " + QString::number(MaxOpenDocuments) + " open documents.",
           Msg::OKOnly | Msg::Exclamation, "Too many open documents");
}

namespace {

// Null when there is no frame, and createWindow then makes a window without an MDI area.
QMdiArea* documentArea() {
    FrameInterface* f = Frame();
    return f ? f->DocumentArea() : nullptr;
}

// Makes the table follow the frame's active child window.
void hookMdiArea(QMdiArea* area) {
    // The property marks the area so the handler is connected only once, however many windows are
    // created. Without it, each new window would add another handler, and Activate and Deactivate
    // would run several times per switch.
    if (area->property("tfDocumentsHooked").toBool()) return;
    area->setProperty("tfDocumentsHooked", true);
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow* sub) {
        // A null sub (the area has no active window) and subwindows holding something other than a
        // frmTemplate are ignored, so g_lastActivated keeps its window.
        auto* w = sub ? qobject_cast<frmTemplate*>(sub->widget()) : nullptr;
        if (!w) return;
        if (g_lastActivated && g_lastActivated != w) g_lastActivated->Deactivate();
        g_lastActivated = w;
        w->Activate();
    });
}

// slot must come from FindFreeSlot, so that g_windows has an entry at slot - 1.
frmTemplate* createWindow(int slot) {
    QMdiArea* area = documentArea();
    QMdiSubWindow* sub = nullptr;
    if (area) {
        hookMdiArea(area);
        sub = new QMdiSubWindow(area);
        // Closing the subwindow destroys it, and with it the document window it holds as a child.
        sub->setAttribute(Qt::WA_DeleteOnClose);
    }
    auto* w = new frmTemplate(slot, sub);
    g_windows[slot - 1] = w;
    // Set before showing, so that code run while showing and activating already sees the new slot.
    // It is set again afterwards in case that code changed it.
    ActiveDocument = slot;
    if (sub) {
        sub->setWidget(w);
        area->addSubWindow(sub);
        sub->showMaximized();
        area->setActiveSubWindow(sub);
    } else {
        w->showMaximized();
    }
    ActiveDocument = slot;
    return w;
}

void focusActiveEditor() {
    FocusActiveEditor();
}

// The failure report's backups: the active document (when modified) as tagfbackup.htm,
// every other modified document beside it as tagfbackup2.htm, tagfbackup3.htm, ...
QList<BackupNote> backUpModifiedDocuments() {
    // Slots to back up: the active one first, then the other modified slots in slot order.
    QList<int> order;
    auto isModified = [](int i) {
        const DocumentSlot* s = SlotRecord(i);
        return s && !s->free && DocumentWindow(i) && DocumentWindow(i)->IsModified();
    };
    QList<BackupNote> notes;
    if (isModified(ActiveDocument)) order << ActiveDocument;
    for (int i = 1; i <= SlotCount(); ++i)
        if (i != ActiveDocument && isModified(i)) order << i;
    if (order.isEmpty() || !QDir().mkpath(TempFolder)) return notes;
    // Numbering starts at 1 only when the active document is first, so tagfbackup.htm always
    // belongs to the active document. For example, with active slot 3 unmodified and slots 1 and 5
    // modified, the order is [1, 5] and the files are numbered 2 and 3. n also advances after a
    // failed or throwing write, so each number stays tied to its position in the order.
    int n = order.first() == ActiveDocument ? 1 : 2;
    for (int slot : order) {
        try {
            frmTemplate* doc = DocumentWindow(slot);
            const QString path = QDir(TempFolder).filePath(BackupFileName(n));
            // The text gets a trailing CRLF and is encoded in the document's own format. A note is
            // added only when the write succeeds.
            if (WriteBackupCopy(path, EncodeFileText(doc->txtFile->Text() + "\r\n", doc->Format())))
                notes.append(
                    {doc->Caption(), QDir::toNativeSeparators(path), slot == ActiveDocument});
        } catch (...) {
            // Every backup is tried, whatever happened to the one before.
        }
        ++n;
    }
    return notes;
}
} // namespace

DocumentTable* Documents() {
    // A function-local static: built on first use, one table for the whole program.
    static DocumentTable table;
    return &table;
}

// ---------------------------------------------------------------------------
// Table

DocumentSlot::ModifiedFlag::operator bool() const {
    // Read from the window each time, so the flag of a slot without a window reads false.
    const frmTemplate* w = DocumentWindow(m_slot);
    return w && w->IsModified();
}

DocumentSlot::ModifiedFlag& DocumentSlot::ModifiedFlag::operator=(bool modified) {
    if (frmTemplate* w = DocumentWindow(m_slot)) w->SetModified(modified);
    return *this;
}

DocumentSlot* SlotRecord(int slot) {
    // Slots are 1-based, so slot 0 (no active document) and out-of-range numbers give null.
    return slot >= 1 && slot <= g_slots.size() ? &g_slots[slot - 1] : nullptr;
}
frmTemplate* DocumentWindow(int slot) {
    return slot >= 1 && slot <= g_windows.size() ? g_windows[slot - 1].data() : nullptr;
}
int SlotCount() {
    return g_slots.size();
}

// Claims the lowest free slot; otherwise appends to both vectors, with the new ModifiedFlag bound
// to the new slot number. Example: with 3 slots and slot 2 free it returns 2; with none free it
// returns 4. OpenDocumentCount is not touched here.
int FindFreeSlot() {
    for (int i = 0; i < g_slots.size(); ++i) {
        if (g_slots[i].free) {
            g_slots[i].free = false;
            return i + 1;
        }
    }
    g_slots.append(DocumentSlot{false, DocumentSlot::ModifiedFlag(g_slots.size() + 1)});
    g_windows.append(nullptr);
    return g_slots.size();
}

bool AnyDocumentOpen() {
    for (const DocumentSlot& s : g_slots)
        if (!s.free) return true;
    return false;
}

// Only forgets the windows; it destroys none of them.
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
    // Set first, so it holds even without an MDI area or subwindow.
    ActiveDocument = w->Slot();
    if (QMdiSubWindow* sub = w->SubWindow())
        if (QMdiArea* area = documentArea()) area->setActiveSubWindow(sub);
}

void DocumentWindowClosed(frmTemplate* w) {
    const int slot = w->Slot();
    // The entry is cleared only while it still holds this window, so a slot already given to a
    // newer window keeps it.
    if (slot >= 1 && slot <= g_windows.size() && g_windows[slot - 1] == w)
        g_windows[slot - 1] = nullptr;
    if (g_lastActivated == w) g_lastActivated = nullptr;
    // The next active slot is also chosen when the active slot has lost its window.
    if (ActiveDocument == slot || !ActiveDocumentWindow()) {
        ActiveDocument = 0;
        frmTemplate* next = nullptr;
        if (QMdiArea* area = documentArea()) {
            // The window the frame activates next, else the topmost other document.
            const auto subs = area->subWindowList(QMdiArea::StackingOrder);
            // StackingOrder puts the topmost window last, so it is read in reverse. A candidate
            // must still be its slot's registered window, which skips the closing window and any
            // window already removed.
            for (auto it = subs.rbegin(); it != subs.rend() && !next; ++it) {
                auto* cand = qobject_cast<frmTemplate*>((*it)->widget());
                if (cand && cand != w && DocumentWindow(cand->Slot()) == cand) next = cand;
            }
        }
        // Fallback when there is no area or no suitable subwindow: the lowest slot that still has
        // a window.
        for (int i = 0; i < g_windows.size() && !next; ++i)
            if (g_windows[i] && g_windows[i] != w) next = g_windows[i];
        // With no window left, ActiveDocument stays 0.
        if (next) ActiveDocument = next->Slot();
    }
}

// ---------------------------------------------------------------------------
// Paths, filters, layout

bool SamePath(const QString& a, const QString& b) {
    // An empty path never matches anything, not even another empty path.
    if (a.isEmpty() || b.isEmpty()) return false;
    return resolvedPath(a).compare(resolvedPath(b), pathCase()) == 0;
}

bool InTempFolder(const QString& path) {
    return SamePath(ContainingFolder(path), TempFolder);
}

QString OpenSaveFilter(bool forSave) {
    return forSave ? SaveFileFilter() : OpenFileFilter();
}

void RunGuarded(const char* source, const std::function<void()>& handler) {
    Guard(source, handler);
}

void LayOutLeftPane() {
    if (FrameInterface* f = Frame()) f->LayOutLeftPane();
}

// ---------------------------------------------------------------------------
// Creating and loading

void SetUpEditor(TxtFile* editor, bool setTextColor) {
    const EditorLook look = EditorLookValue();
    editor->SetBackColor(look.backColor);
    QFont f(EditorFontFamily(look.fontName));
    f.setPointSizeF(look.fontSize);
    f.setItalic(look.italic);
    f.setBold(look.bold);
    editor->SetEditorFont(f);
    // NewFromTemplate passes false before it replaces the text and colours the tags itself.
    if (!setTextColor) return;
    const quint32 color = look.textColor;
    editor->SetPlainColor(color);
    // Without selecting the text: the caret never visits the end of the text, whose
    // line may be megabytes long and take long to lay out.
    editor->SetAllTextColor(color);
    // The caret is moved to the start only after colouring.
    editor->SetSelStart(0);
}

// Unlike NewDocument, it does not check the limit and puts no slot number in the caption.
frmTemplate* OpenFirstDocument() {
    const int slot = FindFreeSlot();
    frmTemplate* w = createWindow(slot);
    w->SetCaption("Untitled");
    SetUpEditor(w->txtFile);
    w->SetModified(false);
    ActiveDocument = slot;
    return w;
}

frmTemplate* NewDocument() {
    // The limit is checked before a slot is taken, and the signal goes out before the message.
    if (OpenDocumentCount >= MaxOpenDocuments) {
        emit Documents()->LimitReached();
        ShowDocumentLimitMessage();
        return nullptr;
    }
    const int slot = FindFreeSlot();
    frmTemplate* w = createWindow(slot);
    w->SetCaption("Untitled" + QString::number(slot));
    SetUpEditor(w->txtFile);
    if (OpenDocumentCount == 1) LayOutLeftPane();
    // Cleared after set-up, so the new document starts unmodified whatever set-up did to the
    // editor.
    w->SetModified(false);
    return w;
}

bool OpenWithDialog() {
    if (OpenDocumentCount >= MaxOpenDocuments) {
        ShowDocumentLimitMessage();
        return false;
    }
    CommonDialog& dlg = CommonDialog1();
    dlg.CancelError = false;
    dlg.FileName.clear();
    dlg.DefaultExt = ".html";
    dlg.Filter = OpenSaveFilter(false);
    dlg.Flags = CdlFlags::OFNPathMustExist | CdlFlags::OFNFileMustExist;
    dlg.InitDir = DefaultDirValue();
    dlg.DialogTitle = "Choose a file to open";
    dlg.ShowOpen();
    const QString name = dlg.FileName;
    dlg.FileName.clear();
    // An empty name means the dialog was cancelled.
    if (name.isEmpty()) return false;
    return OpenDocument(name) != nullptr;
}

frmTemplate* OpenDocumentWithPath(const QString& path) {
    const QString wanted = nativeAbsolute(path);
    for (int i = 0; i < g_windows.size(); ++i) {
        frmTemplate* open = g_windows[i];
        // Free slots are skipped, even if a window pointer is still stored for them.
        if (open && !g_slots[i].free && SamePath(open->FullPath(), wanted)) return open;
    }
    return nullptr;
}

frmTemplate* OpenDocument(const QString& givenPath) {
    const QString path = nativeAbsolute(givenPath);
    // The duplicate check comes before the limit check, so a file that is already open gets its
    // own message even when 50 are open.
    if (OpenDocumentWithPath(path)) {
        MsgBox("The file \"" + FileNameOf(path) + "\" in directory " + CrLf + "\"" +
                   ContainingFolder(path) + "\" is already open.",
               Msg::OKOnly | Msg::Information, "Not Allowed");
        focusActiveEditor();
        return nullptr;
    }
    // Every way of opening a file (recent files, dropped files, start-up) keeps the limit.
    if (OpenDocumentCount >= MaxOpenDocuments) {
        ShowDocumentLimitMessage();
        return nullptr;
    }
    // Set before reading, so it names the file even when opening fails.
    LastFilePath = path;
    DocumentReader content;
    QString reason;
    bool read = false;
    {
        // The wait cursor covers only the read, so it is gone before a failure message appears. A
        // second one covers window creation and set-up.
        WaitCursor wait;
        read = content.Open(path, reason);
    }
    if (!read) {
        ShowOpenFailure(path, reason);
        focusActiveEditor();
        return nullptr;
    }
    WaitCursor wait;
    const int slot = FindFreeSlot();
    frmTemplate* w = createWindow(slot);
    if (!w->SetContent(path, content, reason)) {
        // Cleared so that CloseWindow sees an unmodified document when it closes the half-made
        // window.
        w->SetModified(false);
        w->CloseWindow();
        ShowOpenFailure(path, reason);
        focusActiveEditor();
        return nullptr;
    }
    SetUpEditor(w->txtFile);
    if (ColorTagsOnOpenOn()) ColorizeDocument(w->txtFile, true);
    emit Documents()->FileOpened(w, path);
    OfferFormatting(w);
    return w;
}

// With createNewWindow false, the active document is filled instead of a new one.
void NewFromTemplate(bool createNewWindow) {
    const QString tmpl = DefaultTemplateValue();
    RefreshTagsUpperCase();
    if (createNewWindow && !NewDocument()) return;
    TxtFile* ed = ActiveEditor();
    if (!ed) return;
    // Any setting other than "Use default" (in any case) is a template file path, inserted at the
    // caret.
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
        if (ColorTagsOnOpenOn()) ColorizeDocument(true);
        ed->SetSelStart(0);
        return;
    }
    ed->SetSelStart(0);
    SetUpEditor(ed, false);
    ed->SetText(DefaultPageText());
    QCoreApplication::processEvents();
    if (TagsUpperCaseFlag) ChangeTagCase("upper");
    if (ColorTagsOnOpenOn()) ColorizeDocument(false);
    // The default page puts the caret at DefaultPageCaret rather than at the start.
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
    // A cancelled dialog gives an empty string.
    return nativeAbsolute(name);
}

void SaveDocument(bool askForName) {
    if (frmTemplate* w = ActiveDocumentWindow()) w->Save(askForName);
}

bool WriteDocument(const QString& path, bool rich) {
    frmTemplate* w = ActiveDocumentWindow();
    return w && w->SaveFile(path, rich);
}

// ---------------------------------------------------------------------------
// Commands

void RegisterDocumentCommands(CommandRegistry& commands) {
    // Registering the commands also gives the failure report its backup function.
    SetFailureBackups(&backUpModifiedDocuments);
    commands.Register(cmd::mnuNewBlankItem, [] {
        RunGuarded("MDITagforge.mnuNewBlankItem_Click", [] { NewDocument(); });
    });
    commands.Register(cmd::mnuDefaultTemplateItem, [] {
        RunGuarded("MDITagforge.mnuDefaultTemplateItem_Click", [] { NewFromTemplate(true); });
    });
    commands.Register(cmd::mnuOpenInEditorItem, [] {
        RunGuarded("MDITagforge.mnuOpenInEditorItem_Click", [] { OpenWithDialog(); });
    });
    commands.Register(cmd::mnuSaveItem,
                      [] { RunGuarded("MDITagforge.mnuSaveItem_Click", [] { SaveDocument(); }); });
    commands.Register(cmd::mnuSaveAsItem, [] {
        RunGuarded("MDITagforge.mnuSaveAsItem_Click", [] { SaveDocument(true); });
    });
}

} // namespace tf
