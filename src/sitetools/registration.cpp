/*
 * Registers the site tools' commands by calling each tool's own registration function in turn.
 */
#include "sitetools/registration.h"

namespace tf {

void RegisterSiteTools(CommandRegistry& commands) {
    RegisterFramesToolCommands(commands);
    RegisterImageToolCommands(commands);
    RegisterLinkGeneratorCommands(commands);
    RegisterMultimediaToolCommands(commands);
}

} // namespace tf
