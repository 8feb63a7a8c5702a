// The start-up wiring of the tag tools: RegisterTools registers the commands this area
// performs and the services it offers to the others. The composition root
// (startup/composition.h) calls it once, before the main window is built.
#pragma once

namespace tf {

class CommandRegistry;

void RegisterTools(CommandRegistry& commands);

// The parts RegisterTools calls, one per file.
void RegisterCheckPageCommands(CommandRegistry& commands);
void RegisterFontToolCommands(CommandRegistry& commands);
void RegisterFormToolCommands(CommandRegistry& commands);
void RegisterLinkToolCommands(CommandRegistry& commands);
void RegisterListToolCommands(CommandRegistry& commands);
void RegisterTableToolCommands(CommandRegistry& commands);

} // namespace tf
