#include "tools/engine/fontbuilder.h"

namespace tf {
namespace {

// The leading digits of text as a number (0 for none).
int leadingNumber(const QString& text) {
    int v = 0;
    for (const QChar c : text.trimmed()) {
        if (c < '0' || c > '9' || v > 100000) break;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

} // namespace

bool FontHasData(const QString& face, const QString& color, const QString& size) {
    return !face.trimmed().isEmpty() || !color.trimmed().isEmpty() || !size.trimmed().isEmpty();
}

FontResult BuildFont(const FontOptions& o) {
    const bool up = o.upperCase;
    const auto cased = [up](const QString& s) { return up ? s.toUpper() : s; };
    QString attrs;
    const QString face = o.face.trimmed();
    const QString substitute = o.substitute.trimmed();
    if (!face.isEmpty())
        attrs +=
            cased(" face=") + "\"" + face + (substitute.isEmpty() ? "" : ", " + substitute) + "\"";
    if (!o.color.isEmpty())
        attrs += cased(" color=") + "\"" +
                 (o.colorValue ? o.colorValue(o.color) : o.color.trimmed()) + "\"";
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
    return leadingNumber(text) > maximum ? QString::number(maximum) : text;
}

QString FontSizeRelative(const QString& text) {
    return leadingNumber(text) == 0 ? QStringLiteral("1") : text;
}

} // namespace tf
