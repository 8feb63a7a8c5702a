// The start-up wiring of the main window: RegisterMainWindow registers the commands this area
// performs and the services it offers to the others. The composition root
// (startup/composition.h) calls it once, before the main window is built.
#pragma once

namespace tf {

class CommandRegistry;

void RegisterMainWindow(CommandRegistry& commands);

// The parts RegisterMainWindow calls, one per file.
void RegisterFormatPageCommands(CommandRegistry& commands);
void RegisterFrameCommands(CommandRegistry& commands);
void RegisterLauncherCommands(CommandRegistry& commands);
void RegisterQuickTagCommands(CommandRegistry& commands);

} // namespace tf
