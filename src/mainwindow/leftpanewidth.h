// The width of the main window's left pane (Tags and Files): the width the user left it
// at (section "Misc", key "LeftPaneWidth"), else a default, the same at every start.
#pragma once

namespace tf {

inline constexpr int LeftPaneDefaultWidth = 210;
inline constexpr int LeftPaneMinimumWidth = 150;

// The stored width, or the default when none (or nothing sensible) is stored.
int LeftPaneWidthValue();
// Remembers the width for the next start.
void SaveLeftPaneWidth(int width);

} // namespace tf
