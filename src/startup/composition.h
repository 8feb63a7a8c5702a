// The composition root: the one place where the program's areas are wired together.
// Every area offers one Register... function (its registration.h) that registers the
// commands it performs and the services it lends the others (the progress window, the
// file manager's hand-over to the tools, the backups after a failure, ...).
// WireProgram calls them in layer order, once, before the main window is built, so
// the frame finds every command in place when it builds its menus.
#pragma once

namespace tf {

// Idempotent: a second call changes nothing.
void WireProgram();

} // namespace tf
