/*
 * Gives the File menu's five launcher items their captions and actions. Each item's name and
 * program live in settings under keys numbered from 1, so index 0 uses item 1's keys. Clicking an
 * item whose caption still starts with "App" first asks for a program through the shared common
 * dialog and for a name, stores both, and then starts the stored program detached.
 */
#include "mainwindow/launcher.h"
#include "mainwindow/registration.h"

#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/commondialog.h"
#include "core/engine/appglobals.h"
#include "core/engine/registry.h"
#include "core/engine/settingkeys.h"
#include "core/msgbox.h"
#include "mainwindow/mditagforge.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace tf {
namespace {
QString fileNameOf(const QString& path) {
    // Takes the text after the last platform separator, so "/opt/tools/viewer" gives "viewer"; a
    // path with no separator is returned whole.
    const int i = path.lastIndexOf(QDir::separator());
    return i < 0 ? path : path.mid(i + 1);
}
} // namespace

QString LauncherCaption(int index) {
    const int n = index + 1;
    return ReadKey(key::LauncherName(n));
}

bool StartProgram(const QString& path) {
    const QFileInfo fi(path);
    // No arguments are passed and the working folder is the program's own; a relative path is
    // first made absolute against the current folder.
    return QProcess::startDetached(fi.absoluteFilePath(), {}, fi.absolutePath());
}

bool LaunchApp(int index) {
    const int n = index + 1;
    QString caption = LauncherCaption(index);
    if (MDITagforge* m = MDITagforge::instance()) {
        QAction* item = m->action(cmd::submnuAppItem[index]);
        // A menu item that already carries a real caption, one that differs from its object name,
        // wins over the stored name.
        if (!item->text().isEmpty() && item->text() != item->objectName()) caption = item->text();
    }
    if (caption.startsWith("App")) {
        CommonDialog& dlg = CommonDialog1();
        dlg.CancelError = false;
        dlg.FileName.clear();
        dlg.DefaultExt.clear(); // programs need not have an extension
#ifdef Q_OS_WIN
        dlg.Filter = "Programs |*.exe";
#else
        dlg.Filter = "Programs |*";
#endif
        dlg.FilterIndex = 1;
        dlg.DialogTitle = "Pick an application";
        dlg.Flags = CdlFlags::OFNPathMustExist | CdlFlags::OFNFileMustExist;
        dlg.InitDir = DefaultDirValue();
        dlg.ShowOpen();
        const QString program = dlg.FileName;
        dlg.FileName.clear();
        // With CancelError off, cancelling the dialog leaves FileName empty, and nothing is
        // stored.
        if (program.isEmpty()) return false;
        const QString name = InputBox("Enter a name for this application",
                                      "Choose a name for this app.", fileNameOf(program));
        if (name.isEmpty()) return false;
        WriteKey(key::LauncherName(n), name);
        WriteKey(key::LauncherProgram(n), program);
    }
    const QString exe = ReadKey(key::LauncherProgram(n));
    if (exe.isEmpty()) return false;
    if (!StartProgram(exe)) {
        MsgBox("Could not start \"" + exe + "\"." + "\r\n\r\n" +
                   "Make sure that the program exists and that you may run it.",
               Msg::OKOnly | Msg::Exclamation, "Launch App");
        return false;
    }
    return true;
}

void RegisterLauncherCommands(CommandRegistry& commands) {
    commands.Register(cmd::submnuAppItem[0], [] { LaunchApp(0); });
    commands.Register(cmd::submnuAppItem[1], [] { LaunchApp(1); });
    commands.Register(cmd::submnuAppItem[2], [] { LaunchApp(2); });
    commands.Register(cmd::submnuAppItem[3], [] { LaunchApp(3); });
    commands.Register(cmd::submnuAppItem[4], [] { LaunchApp(4); });
}

} // namespace tf
