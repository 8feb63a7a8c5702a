// The start-up wiring of the editor: RegisterEditor registers the commands this area
// performs and the services it offers to the others. The composition root
// (startup/composition.h) calls it once, before the main window is built.
#pragma once

namespace tf {

class CommandRegistry;

void RegisterEditor(CommandRegistry& commands);

// The parts RegisterEditor calls, one per file.
void RegisterCaseChangeCommands(CommandRegistry& commands);
void RegisterColoringCommands(CommandRegistry& commands);
void RegisterDocumentCommands(CommandRegistry& commands);
void RegisterFindCommands(CommandRegistry& commands);
void RegisterTagMatchingCommands(CommandRegistry& commands);

} // namespace tf
