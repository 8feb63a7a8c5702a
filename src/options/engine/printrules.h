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

// Colours 0x00BBGGRR. Luma (Rec. 709 weights on the stored components) from 0 to 1.
double ColorLuma(quint32 color);
// The colour a character prints in on white paper: colours too light to read there
// (luma above 0.8, such as white text or light yellow tags) print black; the others
// keep their colour.
quint32 PaperColor(quint32 color);

} // namespace tf
