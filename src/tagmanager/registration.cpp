#include "tagmanager/registration.h"

#include "core/tagmanagerpane.h"
#include "tagmanager/tagmanagerpane.h"

namespace tf {

void RegisterTagManager(CommandRegistry& commands) {
    SetTagManagerPaneFactory(&CreateTagManagerPane);
    RegisterQuickColorCommands(commands);
    RegisterSpecialCharacterCommands(commands);
}

} // namespace tf
