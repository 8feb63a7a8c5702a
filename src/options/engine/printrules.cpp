#include "options/engine/printrules.h"

#include "core/engine/generic.h"
#include "core/engine/registry.h"
#include "core/engine/settingsstore.h"

#include <QtMath>

namespace tf {

int InchesToTwips(double inches) {
    return int(qRound(inches * TwipsPerInch));
}

int TwipsToPixels(int twips, int dpi) {
    return int(qRound(double(twips) * dpi / TwipsPerInch));
}

int PixelsToTwips(int pixels, int dpi) {
    return dpi > 0 ? int(qRound(double(pixels) * TwipsPerInch / dpi)) : 0;
}

PrintMargins ReadPrintMargins() {
    const auto margin = [](const char* key) {
        const QString text = ReadSetting(OptionsSection, key, "0.5");
        return InchesToTwips(text.trimmed().isEmpty() ? 0.5 : LenientNumber(text, false));
    };
    PrintMargins m;
    m.left = margin("PrtLeftMargin");
    m.top = margin("PrtTopMargin");
    m.right = margin("PrtRightMargin");
    m.bottom = margin("PrtBottomMargin");
    return m;
}

QRect PrintTargetTwips(const PrintMargins& m, const QSize& paperTwips, const QPoint& offsetTwips,
                       const QSize& printableTwips) {
    int left = m.left - offsetTwips.x();
    int top = m.top - offsetTwips.y();
    int right = (paperTwips.width() - m.right) - offsetTwips.x();
    int bottom = (paperTwips.height() - m.bottom) - offsetTwips.y();
    left = qMax(0, left);
    top = qMax(0, top);
    right = qMin(printableTwips.width(), right);
    bottom = qMin(printableTwips.height(), bottom);
    if (right <= left || bottom <= top) return QRect();
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

int PrintQuality(int resolution) {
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
        return 1200;
    }
}

double ColorLuma(quint32 color) {
    const double r = (color & 0xFF) / 255.0;
    const double g = ((color >> 8) & 0xFF) / 255.0;
    const double b = ((color >> 16) & 0xFF) / 255.0;
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

quint32 PaperColor(quint32 color) {
    return ColorLuma(color) > 0.8 ? 0 : color & 0xFFFFFF;
}

} // namespace tf
