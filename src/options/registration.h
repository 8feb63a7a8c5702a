// The start-up wiring of options and printing: RegisterOptions registers the commands this area
// performs and the services it offers to the others. The composition root
// (startup/composition.h) calls it once, before the main window is built.
#pragma once

namespace tf {

class CommandRegistry;

void RegisterOptions(CommandRegistry& commands);

// The parts RegisterOptions calls, one per file.
void RegisterOptionsCommands(CommandRegistry& commands);
void RegisterPrintingCommands(CommandRegistry& commands);
void RegisterFontChooser();

} // namespace tf
