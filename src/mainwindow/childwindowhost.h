// The frame's host of the child windows that are not documents (core/childwindows.h):
// their menus in the menu bar, full-screen editing, the backdrop.
#pragma once

namespace tf {

class ChildWindowHost;

// The host the main window lends at start.
ChildWindowHost* FrameChildWindowHost();

} // namespace tf
