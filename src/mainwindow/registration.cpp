/*
 * Wires the main window into the program: installs the progress-window opener and the child-window
 * host, then registers the commands of the four main-window areas in turn.
 */
#include "mainwindow/registration.h"

#include "core/childwindows.h"
#include "core/progress.h"
#include "mainwindow/childwindowhost.h"
#include "mainwindow/frmprogress.h"

namespace tf {

void RegisterMainWindow(CommandRegistry& commands) {
    SetProgressOpener([](const QString& caption, int maximum) -> ProgressDisplay* {
        return frmProgress::Open(caption, maximum);
    });
    SetChildWindowHost(FrameChildWindowHost());
    RegisterFormatPageCommands(commands);
    RegisterFrameCommands(commands);
    RegisterLauncherCommands(commands);
    RegisterQuickTagCommands(commands);
}

} // namespace tf
