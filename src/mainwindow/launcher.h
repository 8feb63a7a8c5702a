// The program launcher of the File menu: five items, each naming a program the user
// picked once (settings section Misc, keys "App n Name" and "App n EXE").
#pragma once

#include <QString>

namespace tf {

// Caption of launcher item index (0..4): the stored name, or "App &n".
QString LauncherCaption(int index);
// The launcher item's click: asks for the program and its name while the item's
// caption still begins with "App", then starts the program. Answers true when a
// program was started.
bool LaunchApp(int index);
// Starts a program detached, without a shell, in its own folder.
bool StartProgram(const QString& path);

} // namespace tf
