/*
 * Runs the about, templates and hand-over registrations in one call.
 */
#include "startup/registration.h"

namespace tf {

void RegisterStartup(CommandRegistry& commands) {
    RegisterAboutCommands(commands);
    RegisterTemplatesCommands(commands);
    RegisterStartupHandOver();
}

} // namespace tf
