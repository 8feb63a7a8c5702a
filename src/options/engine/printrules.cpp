/*
 * Printing arithmetic: conversions between inches, twips and pixels, the rectangle the text goes
 * into, print quality and dots per inch, and the colour a character prints in on white paper.
 * ReadPrintMargins gives the margins that PrintTargetTwips then fits into the printable area.
 * PrintQuality's result is the value QualityDpi takes. PaperColor depends on ContrastOnWhite,
 * which is built on RelativeLuminance.
 */
#include "options/engine/printrules.h"

#include "core/engine/generic.h"
#include "core/engine/registry.h"
#include "core/engine/settingkeys.h"

#include <QtMath>
#include <cmath>

namespace tf {

int InchesToTwips(double inches) {
    return int(qRound(inches * TwipsPerInch));
}

// Example: 720 twips at 96 dpi is 720 * 96 / 1440 = 48 pixels.
int TwipsToPixels(int twips, int dpi) {
    return int(qRound(double(twips) * dpi / TwipsPerInch));
}

int PixelsToTwips(int pixels, int dpi) {
    // A dpi of zero or below gives 0 instead of dividing by it.
    return dpi > 0 ? int(qRound(double(pixels) * TwipsPerInch / dpi)) : 0;
}

PrintMargins ReadPrintMargins() {
    const auto margin = [](const SettingKey& key) {
        const QString text = ReadKey(key);
        // A blank margin means half an inch (720 twips). Any other text goes through
        // LenientNumber.
        return InchesToTwips(text.trimmed().isEmpty() ? 0.5 : LenientNumber(text, false));
    };
    PrintMargins m;
    m.left = margin(key::PrtLeftMargin);
    m.top = margin(key::PrtTopMargin);
    m.right = margin(key::PrtRightMargin);
    m.bottom = margin(key::PrtBottomMargin);
    return m;
}

QRect PrintTargetTwips(const PrintMargins& m, const QSize& paperTwips, const QPoint& offsetTwips,
                       const QSize& printableTwips) {
    // The margins are measured from the paper's edge, and subtracting the physical offset moves
    // them into printable-area coordinates. Example: a left margin of 720 with an offset of 300
    // puts the text at 420. A margin smaller than the offset is clamped to 0 below.
    int left = m.left - offsetTwips.x();
    int top = m.top - offsetTwips.y();
    int right = (paperTwips.width() - m.right) - offsetTwips.x();
    int bottom = (paperTwips.height() - m.bottom) - offsetTwips.y();
    left = qMax(0, left);
    top = qMax(0, top);
    right = qMin(printableTwips.width(), right);
    bottom = qMin(printableTwips.height(), bottom);
    if (right <= left || bottom <= top) return QRect();
    // The QRect corner constructor includes both corners, hence the -1 that gives a width of right
    // - left.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

int PrintQuality(int resolution) {
    // Resolution 0 becomes -1 (150 dpi) and 3 becomes -4 (1200 dpi); out-of-range values are
    // clamped first.
    return -(qBound(0, resolution, 3) + 1);
}

int QualityDpi(int quality) {
    switch (quality) {
    case -1:
        return 150;
    case -2:
        return 300;
    case -3:
        return 600;
    default:
        // Every quality other than -1, -2 and -3, including -4, asks for 1200 dpi.
        return 1200;
    }
}

namespace {
double linear(int component) {
    const double c = component / 255.0;
    // The sRGB transfer curve turns an 8-bit component into linear light, from 0 to 1.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
quint32 bgr(int r, int g, int b) {
    return quint32(r) | (quint32(g) << 8) | (quint32(b) << 16);
}
} // namespace

double RelativeLuminance(quint32 color) {
    return 0.2126 * linear(color & 0xFF) + 0.7152 * linear((color >> 8) & 0xFF) +
           0.0722 * linear((color >> 16) & 0xFF);
}

double ContrastOnWhite(quint32 color) {
    // The formula is (1 + 0.05) / (L + 0.05): white, with L = 1, gives 1, and black, with L = 0,
    // gives 21.
    return 1.05 / (RelativeLuminance(color) + 0.05);
}

quint32 PaperColor(quint32 color) {
    const int r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
    // Near-white: when the smallest component is at least 224, the character prints black.
    if (qMin(r, qMin(g, b)) >= 224) return 0;
    if (ContrastOnWhite(color) >= PaperContrast) return bgr(r, g, b);
    // The same hue ever darker: the brightest component steps down one at a time and
    // the others follow in proportion; black always reads.
    const int top = qMax(r, qMax(g, b));
    // Each step scales every component by t / top, so (200, 100, 0) at t = 150 becomes (150, 75,
    // 0). The first step that reaches PaperContrast is returned.
    for (int t = top - 1; t > 0; --t) {
        const auto scaled = [top, t](int c) { return int(std::lround(double(c) * t / top)); };
        const quint32 darker = bgr(scaled(r), scaled(g), scaled(b));
        if (ContrastOnWhite(darker) >= PaperContrast) return darker;
    }
    // Reached only if no step down to t = 1 reaches the contrast; 0 is black.
    return 0;
}

} // namespace tf
