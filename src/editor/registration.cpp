/*
 * Wires the editor area at start-up: the active-editor lookup is given a function that returns the
 * current document editor, then each editor file registers its own commands.
 */
#include "editor/registration.h"

#include "core/activeeditor.h"
#include "editor/documents.h"
#include "editor/txtfile.h"

namespace tf {

void RegisterEditor(CommandRegistry& commands) {
    SetActiveEditorLookup([]() -> QWidget* { return ActiveEditor(); });
    RegisterCaseChangeCommands(commands);
    RegisterColoringCommands(commands);
    RegisterDocumentCommands(commands);
    RegisterFindCommands(commands);
    RegisterTagMatchingCommands(commands);
}

} // namespace tf
