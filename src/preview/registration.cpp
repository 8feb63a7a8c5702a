#include "preview/registration.h"

namespace tf {

void RegisterPreview(CommandRegistry& commands) {
    RegisterPreviewCommands(commands);
}

} // namespace tf
