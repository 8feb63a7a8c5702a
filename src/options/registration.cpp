/*
 * Registers the options commands, the printing commands and the font chooser, in that order.
 */
#include "options/registration.h"

namespace tf {

void RegisterOptions(CommandRegistry& commands) {
    RegisterOptionsCommands(commands);
    RegisterPrintingCommands(commands);
    RegisterFontChooser();
}

} // namespace tf
