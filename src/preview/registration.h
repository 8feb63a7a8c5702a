// The start-up wiring of the preview: RegisterPreview registers the commands this area
// performs and the services it offers to the others. The composition root
// (startup/composition.h) calls it once, before the main window is built.
#pragma once

namespace tf {

class CommandRegistry;

void RegisterPreview(CommandRegistry& commands);

// The parts RegisterPreview calls, one per file.
void RegisterLivePreviewCommands(CommandRegistry& commands);
void RegisterPreviewCommands(CommandRegistry& commands);

} // namespace tf
