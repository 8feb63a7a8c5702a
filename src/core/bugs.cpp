/*
 * Turns an unforeseen failure into a final report and then ends the program. ReportError gathers a
 * FailureContext (number, description, time, focused control, active caption, source, type, last
 * file path), appends a record to the error log and collects the notes the registered backup
 * provider returns. It then asks whether to send the report and, on Yes, opens the report address
 * through the default handler. Each gathering step runs through quietly, so a step that throws
 * leaves its field at its preset value and the report goes on. A static flag catches a failure
 * raised while the report itself runs.
 */
#include "core/bugs.h"

#include "core/api.h"
#include "core/engine/appglobals.h"
#include "core/engine/clock.h"
#include "core/frame.h"
#include "core/msgbox.h"
#include "core/termination.h"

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

// Function-local static: it is built on first use, whichever file calls SetFailureBackups or
// ReportError first.
FailureBackups& backupProvider() {
    static FailureBackups provider;
    return provider;
}

// The editor reports a fixed label. Any other focused widget walks up to the nearest named
// ancestor, stopping at a window. Example: an unnamed line edit inside a box named "txtCount"
// reports "txtCount".
QString activeControlName() {
    QWidget* w = QApplication::focusWidget();
    if (!w) return "Unknown";
    if (w->objectName() == "txtFile") return "Editor Window";
    // A focused child without a name of its own (a spin box's line edit) reports its owner.
    while (w && w->objectName().isEmpty() && !w->isWindow())
        w = w->parentWidget();
    return w && !w->objectName().isEmpty() ? w->objectName() : QString("Unknown");
}

// When the main window is active, or no window is, the current document sub-window's title says
// more than the frame's. Otherwise the active window's own title is used, or an empty caption when
// there is none.
QString activeScreenCaption() {
    QWidget* w = QApplication::activeWindow();
    FrameInterface* frame = Frame();
    QWidget* main = frame ? frame->DialogParent() : nullptr;
    if (main && (!w || w == main))
        if (QMdiSubWindow* sub = frame->DocumentArea()->currentSubWindow())
            return sub->windowTitle();
    return w ? w->windowTitle() : QString();
}

void appendLog(const QString& record) {
    QFile log(ErrorLogPath);
    // A log that cannot be opened is skipped without a word; the report still goes on.
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    log.write((record + "\n").toUtf8());
}

} // namespace

void SetFailureBackups(FailureBackups backups) {
    backupProvider() = std::move(backups);
}

bool WriteBackupCopy(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(bytes);
    return f.commit();
}

void ReportError(int number, const QString& description, const QString& source) {
    static bool reporting = false;
    // Re-entry means ReportError was reached again while a report was under way, for example from
    // the message box's event loop. The program ends at once without a second report.
    if (reporting) TerminateProgram(1); // a failure inside the report itself
    reporting = true;
    // Clears the flag however the function is left.
    struct Reset {
        ~Reset() { reporting = false; }
    } reset;

    ClosingAfterError = true;
    quietly([] {
        // Override cursors stack, so popping until none is left restores the normal pointer for
        // the message box.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    });

    FailureContext c;
    c.number = number;
    c.description = description;
    c.when = Now();
    // Preset so the field has a value even if the lookup below throws.
    c.control = "Unknown";
    quietly([&] { c.control = activeControlName(); });
    quietly([&] { c.screen = activeScreenCaption(); });
    c.source = ReportSource(source, AppTitle, VersionText());
    // The failure's type also depends on whether colouring or a case change was running when it
    // happened.
    c.type = FailureType(number, ColoringInProgress || CaseChangeInProgress);
    c.lastFilePath = LastFilePath;
    c.logPath = ErrorLogPath;

    quietly([&] { appendLog(FailureLogRecord(c)); });
    QList<BackupNote> backups;
    quietly([&] {
        if (backupProvider()) backups = backupProvider()();
    });

    // Defaults to No, so a message box that throws leads straight to termination without sending
    // anything.
    int answer = Msg::No;
    quietly([&] {
        answer = MsgBox(FailureQuestion(c, backups), Msg::YesNo | Msg::Critical, "Run-time Error");
    });
    if (answer == Msg::Yes) {
        quietly([&] {
            // Offers to connect first; the report is opened only if a connection exists
            // afterwards.
            if (!IsDialUpConnected()) ShowDialUpWindow();
            if (IsDialUpConnected()) OpenWithDefaultHandler(BugReportAddress + FailureQuery(c));
        });
    }
    TerminateProgram(1);
}

} // namespace tf
