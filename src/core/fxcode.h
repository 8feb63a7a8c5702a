// Window effects: centring, the growing-rectangle opening effect, the colour-channel
// gradient background, and selecting a field's whole text.
#pragma once

#include <QColor>
#include <QImage>

class QLineEdit;
class QWidget;

namespace tf {

// Moves the window to the centre of its screen's available area.
void CenterForm(QWidget* window);

// Shows rectangles in the colour (default: the window's background) growing from the
// window's centre to its size, in a short animation (steps below 20 count as 20).
void ExplodeForm(QWidget* window, int steps = 20, QColor color = QColor());

// 256 horizontal bands from the full intensity of one channel (0 red, 1 green, 2 blue)
// at the top to black at the bottom. Any other channel answers a null image.
QImage GradientImage(const QSize& size, int channel);
// Paints the window's background with GradientImage. Any other channel shows
// "Internal Error in Color Selection!" and leaves the window as it was.
void GradientFill(QWidget* window, int channel);

void SelectAllText(QLineEdit* field);

} // namespace tf
