// The sums of printing: margins in twips (1/1440 inch), the rectangle the text goes
// into, print quality, and the colour a character prints in on white paper.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace tf {

inline constexpr int TwipsPerInch = 1440;

// The whole number of twips nearest to inches (0.5 -> 720).
int InchesToTwips(double inches);
int TwipsToPixels(int twips, int dpi);
int PixelsToTwips(int pixels, int dpi);

struct PrintMargins {
    int left = 720;
    int top = 720;
    int right = 720;
    int bottom = 720;
};
// The print margins of the settings store, in twips.
PrintMargins ReadPrintMargins();

// Where the text goes on a page, in twips relative to the printable area: each margin
// measured from the paper's edge, corrected by the device's physical offsets (where its
// printable area begins on the paper), and kept within the printable area. Empty when
// the margins leave no room.
QRect PrintTargetTwips(const PrintMargins& m, const QSize& paperTwips, const QPoint& offsetTwips,
                       const QSize& printableTwips);

// PrtResolution 0..3 (Draft, Low, Medium, High) as the standard print quality -1..-4, and
// the resolution in dots per inch the printer is asked for at each quality.
int PrintQuality(int resolution);
int QualityDpi(int quality);

// Colours 0x00BBGGRR. Relative luminance of the sRGB colour, from 0 (black) to 1 (white).
double RelativeLuminance(quint32 color);
// Contrast of a colour against white paper, from 1 (white) to 21 (black).
double ContrastOnWhite(quint32 color);
// The least contrast against white a printed colour has: plain text size on paper.
inline constexpr double PaperContrast = 4.5;
// The colour a character prints in on white paper. White and near-white (every
// component at least 224) print black. A colour with less contrast than PaperContrast
// keeps its hue and is darkened (its components scaled down alike) only as far as
// needed to reach it; the others print as they are.
quint32 PaperColor(quint32 color);

} // namespace tf
