/*
 * Registers the live-preview commands first, then the view commands.
 */
#include "preview/registration.h"

namespace tf {

void RegisterPreview(CommandRegistry& commands) {
    RegisterLivePreviewCommands(commands);
    RegisterPreviewCommands(commands);
}

} // namespace tf
