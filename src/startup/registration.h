// The start-up wiring of the start-up dialogs: RegisterStartup registers the commands this area
// performs and the services it offers to the others. The composition root
// (startup/composition.h) calls it once, before the main window is built.
#pragma once

namespace tf {

class CommandRegistry;

void RegisterStartup(CommandRegistry& commands);

// The parts RegisterStartup calls, one per file.
void RegisterAboutCommands(CommandRegistry& commands);
void RegisterTemplatesCommands(CommandRegistry& commands);
void RegisterStartupHandOver();

} // namespace tf
