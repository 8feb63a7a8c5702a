#include "core/bugs.h"

#include "core/api.h"
#include "core/documents.h"
#include "core/engine/appglobals.h"
#include "core/engine/clock.h"
#include "core/engine/errorreport.h"
#include "core/engine/textcodec.h"
#include "core/msgbox.h"
#include "core/termination.h"
#include "editor/frmtemplate.h"
#include "editor/txtfile.h"
#include "mainwindow/mditagforge.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSaveFile>

namespace tf {
namespace {

// Every step of the report runs on even when the one before failed.
template <class F> void quietly(F&& step) {
    try {
        step();
    } catch (...) {
    }
}

QString activeControlName() {
    QWidget* w = QApplication::focusWidget();
    if (!w) return "Unknown";
    if (qobject_cast<TxtFile*>(w) || w->objectName() == "txtFile") return "Editor Window";
    // A focused child without a name of its own (a spin box's line edit) reports its owner.
    while (w && w->objectName().isEmpty() && !w->isWindow())
        w = w->parentWidget();
    return w && !w->objectName().isEmpty() ? w->objectName() : QString("Unknown");
}

QString activeScreenCaption() {
    QWidget* w = QApplication::activeWindow();
    MDITagforge* main = MDITagforge::instance();
    if (main && (!w || w == main)) {
        if (QMdiSubWindow* sub = main->mdiArea()->activeSubWindow()) return sub->windowTitle();
        if (frmTemplate* doc = ActiveDocumentWindow()) return doc->Caption();
    }
    return w ? w->windowTitle() : QString();
}

void appendLog(const QString& record) {
    QFile log(ErrorLogPath);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    log.write((record + "\n").toUtf8());
}

bool writeBackup(frmTemplate* doc, const QString& path) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(EncodeFileText(doc->txtFile->Text() + "\r\n", doc->txtFile->Format()));
    return f.commit();
}

// Saves the active document (when modified) to tagfbackup.htm and every other
// modified document beside it as tagfbackup2.htm, tagfbackup3.htm, ...
QList<BackupNote> backUpModifiedDocuments() {
    QList<int> order;
    auto isModified = [](int i) {
        const DocumentSlot* s = SlotRecord(i);
        return s && !s->free && s->modified && DocumentWindow(i);
    };
    QList<BackupNote> notes;
    if (isModified(ActiveDocument)) order << ActiveDocument;
    for (int i = 1; i <= SlotCount(); ++i)
        if (i != ActiveDocument && isModified(i)) order << i;
    if (order.isEmpty() || !QDir().mkpath(TempFolder)) return notes;
    int n = order.first() == ActiveDocument ? 1 : 2;
    for (int slot : order) {
        quietly([&] {
            frmTemplate* doc = DocumentWindow(slot);
            const QString path = QDir(TempFolder).filePath(BackupFileName(n));
            if (writeBackup(doc, path))
                notes.append(
                    {doc->Caption(), QDir::toNativeSeparators(path), slot == ActiveDocument});
        });
        ++n;
    }
    return notes;
}

} // namespace

void ReportError(int number, const QString& description, const QString& source) {
    static bool reporting = false;
    if (reporting) TerminateProgram(1); // a failure inside the report itself
    reporting = true;
    struct Reset {
        ~Reset() { reporting = false; }
    } reset;

    ClosingAfterError = true;
    quietly([] {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    });

    FailureContext c;
    c.number = number;
    c.description = description;
    c.when = Now();
    c.control = "Unknown";
    quietly([&] { c.control = activeControlName(); });
    quietly([&] { c.screen = activeScreenCaption(); });
    c.source = ReportSource(source, AppTitle, VersionText());
    c.type = FailureType(number, ColoringInProgress || CaseChangeInProgress);
    c.lastFilePath = LastFilePath;
    c.logPath = ErrorLogPath;

    quietly([&] { appendLog(FailureLogRecord(c)); });
    QList<BackupNote> backups;
    quietly([&] { backups = backUpModifiedDocuments(); });

    int answer = Msg::No;
    quietly([&] {
        answer = MsgBox(FailureQuestion(c, backups), Msg::YesNo | Msg::Critical, "Run-time Error");
    });
    if (answer == Msg::Yes) {
        quietly([&] {
            if (!IsDialUpConnected()) ShowDialUpWindow();
            if (IsDialUpConnected()) OpenWithDefaultHandler(BugReportAddress + FailureQuery(c));
        });
    }
    TerminateProgram(1);
}

} // namespace tf
