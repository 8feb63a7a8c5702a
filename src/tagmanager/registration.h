// The start-up wiring of the Tag Manager: RegisterTagManager registers the commands this area
// performs and the services it offers to the others. The composition root
// (startup/composition.h) calls it once, before the main window is built.
#pragma once

namespace tf {

class CommandRegistry;

void RegisterTagManager(CommandRegistry& commands);

// The parts RegisterTagManager calls, one per file.
void RegisterQuickColorCommands(CommandRegistry& commands);
void RegisterTagCompletion();
void RegisterSpecialCharacterCommands(CommandRegistry& commands);

} // namespace tf
