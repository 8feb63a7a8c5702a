/*
 * Wires the program once: WireProgram fills the shared command registry, calling each area's
 * Register function in a fixed order.
 */
#include "startup/composition.h"

#include "core/commandregistry.h"
#include "editor/registration.h"
#include "mainwindow/registration.h"
#include "options/registration.h"
#include "preview/registration.h"
#include "sitetools/registration.h"
#include "startup/registration.h"
#include "tagmanager/registration.h"
#include "tools/registration.h"

namespace tf {

void WireProgram() {
    static bool wired = false;
    if (wired) return;
    // The flag is set before any registration, so a call made while wiring is in progress returns
    // without registering twice.
    wired = true;
    CommandRegistry& commands = Commands();
    RegisterEditor(commands);
    RegisterMainWindow(commands);
    RegisterTagManager(commands);
    RegisterTools(commands);
    RegisterSiteTools(commands);
    RegisterPreview(commands);
    RegisterOptions(commands);
    RegisterStartup(commands);
}

} // namespace tf
