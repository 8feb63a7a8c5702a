/*
 * Installs the Tag Manager pane factory, then registers the quick-colour commands, tag completion
 * and special-character commands.
 */
#include "tagmanager/registration.h"

#include "core/tagmanagerpane.h"
#include "tagmanager/tagmanagerpane.h"

namespace tf {

void RegisterTagManager(CommandRegistry& commands) {
    SetTagManagerPaneFactory(&CreateTagManagerPane);
    RegisterQuickColorCommands(commands);
    RegisterTagCompletion();
    RegisterSpecialCharacterCommands(commands);
}

} // namespace tf
