// The font tool's text: face, colour and size in, a font element around the selected
// text out, plus the size box rules. Pure text; the dialog gathers the values.
#pragma once

#include <QString>

namespace tf {

struct FontOptions {
    bool upperCase = false;
    bool hexColors = false; // listed colour names written as "#RRGGBB"
    QString face;           // cboFonts(0)
    QString substitute;     // cboFonts(1)
    QString color;          // cboFontColor, as typed
    QString size;           // txtFontSize
    bool plus = false;
    bool minus = false;
    QString selected; // the selection's text, exactly as it is
};

struct FontResult {
    QString text;
    QString lastTag = QStringLiteral("</font>");
    int caretBack = 7; // the caret goes this far back after the insertion
};

// True when the font, the colour or the size holds more than white space.
bool FontHasData(const QString& face, const QString& color, const QString& size);

FontResult BuildFont(const FontOptions& o);

// The largest size the box takes: 2 while "+" or "-" is ticked, else 7.
int FontSizeMaximum(bool plus, bool minus);
// The box text after a change: a value above the maximum becomes the maximum; any
// other text stays as it is.
QString FontSizeClamped(const QString& text, int maximum);
// The box text when a relative size is chosen: "1" for an empty box or 0.
QString FontSizeRelative(const QString& text);

} // namespace tf
