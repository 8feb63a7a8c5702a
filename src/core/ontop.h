// "Show this screen 'on top'": a check box that keeps its window above the others while
// ticked and makes it an ordinary window again when unticked, keeping its position and
// size.
#pragma once

class QCheckBox;
class QWidget;

namespace tf {

inline constexpr const char* OnTopCaption = "Show this screen 'on top'";

// Puts the window above the others (Qt::WindowStaysOnTopHint) or back to normal. A
// shown window is shown again at the same place and size (changing the flag hides it).
void SetOnTop(QWidget* window, bool onTop);
bool IsOnTop(const QWidget* window);

// Makes the check box switch its window on top (and applies its current state).
void BindOnTop(QCheckBox* box, QWidget* window);
// A check box "Show this screen 'on top'" named chkOnTop, bound to window.
QCheckBox* MakeOnTopBox(QWidget* window, QWidget* parent = nullptr);

} // namespace tf
