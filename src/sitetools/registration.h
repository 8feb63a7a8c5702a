// The start-up wiring of the site tools: RegisterSiteTools registers the commands this area
// performs and the services it offers to the others. The composition root
// (startup/composition.h) calls it once, before the main window is built.
#pragma once

namespace tf {

class CommandRegistry;

void RegisterSiteTools(CommandRegistry& commands);

// The parts RegisterSiteTools calls, one per file.
void RegisterFramesToolCommands(CommandRegistry& commands);
void RegisterImageToolCommands(CommandRegistry& commands);
void RegisterLinkGeneratorCommands(CommandRegistry& commands);
void RegisterMultimediaToolCommands(CommandRegistry& commands);

} // namespace tf
