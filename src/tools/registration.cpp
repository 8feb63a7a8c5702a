/*
 * Registers every tag tool's commands by calling each tool's registration function in turn.
 */
#include "tools/registration.h"

namespace tf {

void RegisterTools(CommandRegistry& commands) {
    RegisterCheckPageCommands(commands);
    RegisterFontToolCommands(commands);
    RegisterFormToolCommands(commands);
    RegisterLinkToolCommands(commands);
    RegisterListToolCommands(commands);
    RegisterTableToolCommands(commands);
}

} // namespace tf
