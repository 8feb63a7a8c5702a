#include "core/documents.h"

#include "core/commondialog.h"
#include "core/engine/appglobals.h"
#include "core/engine/failure.h"
#include "core/engine/settingsstore.h"
#include "core/msgbox.h"
#include "editor/frmtemplate.h"
#include "editor/txtfile.h"
#include "mainwindow/commandregistry.h"
#include "mainwindow/mditagforge.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace tf {
namespace {
QVector<DocumentSlot> g_slots;
QVector<QPointer<frmTemplate>> g_windows;

QString fileNameOf(const QString& path) {
    const int i = path.lastIndexOf(QDir::separator());
    return i < 0 ? path : path.mid(i + 1);
}

frmTemplate* createWindow(int slot) {
    auto* w = new frmTemplate(slot);
    g_windows[slot - 1] = w;
    g_slots[slot - 1] = DocumentSlot{};
    if (MDITagforge* main = MDITagforge::instance()) {
        QMdiSubWindow* sub = main->mdiArea()->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        sub->showMaximized();
    }
    ActiveDocument = slot;
    return w;
}
} // namespace

DocumentSlot* SlotRecord(int slot) {
    return slot >= 1 && slot <= g_slots.size() ? &g_slots[slot - 1] : nullptr;
}
frmTemplate* DocumentWindow(int slot) {
    return slot >= 1 && slot <= g_windows.size() ? g_windows[slot - 1].data() : nullptr;
}
int SlotCount() { return g_slots.size(); }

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

void ResetDocumentTable() {
    g_slots.clear();
    g_windows.clear();
    ActiveDocument = 0;
    OpenDocumentCount = 0;
}

frmTemplate* ActiveDocumentWindow() { return DocumentWindow(ActiveDocument); }
TxtFile* ActiveEditor() {
    frmTemplate* w = ActiveDocumentWindow();
    return w ? w->txtFile : nullptr;
}

void ActivateDocument(frmTemplate* w) {
    if (!w) return;
    ActiveDocument = w->Slot();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        if (MDITagforge* main = MDITagforge::instance()) main->mdiArea()->setActiveSubWindow(sub);
}

void DocumentWindowClosed(frmTemplate* w) {
    const int slot = w->Slot();
    if (slot >= 1 && slot <= g_windows.size()) g_windows[slot - 1] = nullptr;
    if (ActiveDocument == slot) {
        ActiveDocument = 0;
        for (int i = 0; i < g_windows.size(); ++i)
            if (g_windows[i] && g_windows[i] != w) ActiveDocument = i + 1;
    }
}

void SetUpEditor(TxtFile* editor, bool setTextColor) {
    editor->SetBackColor(ReadSetting("Options", "EditorBackColor", "986895").toUInt());
    QFont f(ReadSetting("Options", "EditorFontName", "Courier New"),
            ReadSetting("Options", "EditorFontSize", "10").toInt());
    f.setItalic(ReadSetting("Options", "EditorFontItalic", "False") == "True");
    f.setBold(ReadSetting("Options", "EditorFontBold", "False") == "True");
    editor->SetEditorFont(f);
    const quint32 color = ReadSetting("Options", "EditorFontColor", "16777215").toUInt();
    editor->SetPlainColor(color);
    if (setTextColor) {
        editor->selectAll();
        editor->SetSelColor(color);
        editor->SetSelStart(0);
    }
}

frmTemplate* NewDocument() {
    if (OpenDocumentCount >= MaxOpenDocuments) {
        MsgBox("Please limit yourself to 50 open documents.", Msg::OKOnly | Msg::Exclamation,
               "Too many open documents");
        return nullptr;
    }
    const int slot = FindFreeSlot();
    frmTemplate* w = createWindow(slot);
    w->SetCaption("Untitled" + QString::number(slot));
    SetUpEditor(w->txtFile);
    g_slots[slot - 1].modified = false;
    return w;
}

bool OpenWithDialog() {
    CommonDialog& dlg = CommonDialog1();
    dlg.CancelError = false;
    dlg.FileName.clear();
    dlg.DefaultExt = ".html";
    dlg.Filter = "Web Pages|*.htm;*.html|All Files (*.*)|*.*";
    dlg.Flags = CdlFlags::OFNPathMustExist | CdlFlags::OFNFileMustExist;
    dlg.InitDir = ReadSetting("Options", "DefaultDir", ProgramFolder);
    dlg.DialogTitle = "Choose a file to open";
    dlg.ShowOpen();
    if (dlg.FileName.isEmpty()) return false;
    return LoadIntoEditor(dlg.FileName) != nullptr;
}

frmTemplate* LoadIntoEditor(const QString& path) {
    LastFilePath = path;
    const int slot = FindFreeSlot();
    frmTemplate* w = createWindow(slot);
    w->SetFullPath(path);
    w->SetCaption(fileNameOf(path));
    try {
        w->txtFile->LoadFile(path);
    } catch (const Failure& f) {
        g_slots[slot - 1].modified = false;
        MsgBox("Cannot open \"" + path + "\":" + "\r\n" + f.description, Msg::OKOnly | Msg::Exclamation);
        w->parentWidget() ? w->parentWidget()->close() : w->close();
        return nullptr;
    }
    SetUpEditor(w->txtFile);
    g_slots[slot - 1].modified = false;
    return w;
}

void NewFromTemplate(bool createNewWindow) {
    if (createNewWindow && !NewDocument()) return;
}

QString SaveAsDialog() {
    CommonDialog& dlg = CommonDialog1();
    dlg.CancelError = false;
    dlg.FileName.clear();
    dlg.DefaultExt = ".html";
    dlg.Filter = "Web Pages|*.htm;*.html|All Files (*.*)|*.*";
    dlg.Flags = CdlFlags::OFNOverwritePrompt;
    dlg.InitDir = ReadSetting("Options", "DefaultDir", ProgramFolder);
    dlg.DialogTitle = "Save file";
    dlg.ShowSave();
    const QString name = dlg.FileName;
    dlg.FileName.clear();
    return name;
}

void SaveDocument() {
    frmTemplate* w = ActiveDocumentWindow();
    if (!w) return;
    QString name = (w->Caption().startsWith("Untitled") || SaveAsRequested) ? SaveAsDialog() : w->FullPath();
    if (!name.isEmpty()) WriteDocument(name, name.endsWith(".rtf"));
    SaveAsRequested = false;
}

bool WriteDocument(const QString& path, bool rich) {
    frmTemplate* w = ActiveDocumentWindow();
    if (!w) return false;
    LastFilePath = path;
    try {
        w->txtFile->SaveFile(path, rich ? TxtFile::RichText : TxtFile::PlainText);
    } catch (const Failure& f) {
        MsgBox("Cannot save \"" + path + "\":" + "\r\n" + f.description, Msg::OKOnly | Msg::Exclamation);
        return false;
    }
    w->SetFullPath(path);
    w->SetCaption(fileNameOf(path));
    if (DocumentSlot* s = SlotRecord(w->Slot())) s->modified = false;
    return true;
}

void AddRecentFile(const QString&) {}
void RefreshRecentMenu() {}

namespace {
CommandRegistrar regNew("mnuNewBlankItem", [] { NewDocument(); });
CommandRegistrar regOpen("mnuOpenInEditorItem", [] { OpenWithDialog(); });
CommandRegistrar regSave("mnuSaveItem", [] { SaveDocument(); });
CommandRegistrar regSaveAs("mnuSaveAsItem", [] {
    SaveAsRequested = true;
    SaveDocument();
});
CommandRegistrar regClose("mnuCloseItem", [] {
    if (MDITagforge* m = MDITagforge::instance())
        if (auto* sub = m->mdiArea()->activeSubWindow()) sub->close();
});
CommandRegistrar regExit("mnuExitItem", [] {
    if (MDITagforge* m = MDITagforge::instance()) m->close();
});
} // namespace

} // namespace tf
