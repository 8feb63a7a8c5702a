/*
 * Wraps the selected text in a font element built from the dialog's values, adding face, colour
 * and size attributes only for values that are present. The size helpers keep the size box within
 * the range that the relative-size ticks allow.
 */
#include "tools/engine/fontbuilder.h"

#include "core/engine/generic.h"
#include "editor/engine/colornames.h"

namespace tf {
bool FontHasData(const QString& face, const QString& color, const QString& size) {
    return !face.trimmed().isEmpty() || !color.trimmed().isEmpty() || !size.trimmed().isEmpty();
}

FontResult BuildFont(const FontOptions& o) {
    const bool up = o.upperCase;
    // Only tag and attribute names go through cased; the face, the colour value, the size and the
    // selected text keep their own case.
    const auto cased = [up](const QString& s) { return up ? s.toUpper() : s; };
    QString attrs;
    const QString face = o.face.trimmed();
    const QString substitute = o.substitute.trimmed();
    if (!face.isEmpty())
        attrs +=
            cased(" face=") + "\"" + face + (substitute.isEmpty() ? "" : ", " + substitute) + "\"";
    if (!o.color.isEmpty())
        attrs += cased(" color=") + "\"" + ColorValue(o.color, o.hexColors) + "\"";
    if (!o.size.isEmpty())
        attrs += cased(" size=") + "\"" +
                 (o.plus    ? "+"
                  : o.minus ? "-"
                            : "") +
                 o.size.trimmed() + "\"";
    FontResult r;
    r.text = cased("<font") + attrs + ">" + o.selected + cased("</font>");
    return r;
}

int FontSizeMaximum(bool plus, bool minus) {
    return plus || minus ? 2 : 7;
}

QString FontSizeClamped(const QString& text, int maximum) {
    // A value above the maximum is replaced, so with "+" ticked, "5" becomes "2".
    return LenientInt(text, false) > maximum ? QString::number(maximum) : text;
}

QString FontSizeRelative(const QString& text) {
    return LenientInt(text, false) == 0 ? QStringLiteral("1") : text;
}

} // namespace tf
