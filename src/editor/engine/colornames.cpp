/*
 * Turns colour names the user types into hex strings. A fixed table of names and "#RRGGBB" texts
 * is loaded into a hash on first use, and ColorNameToHex looks names up there. ColorNameList
 * offers the names in table order, and ColorValue and ColorHint trim what was typed before the
 * lookup, so all of them rest on the same exact, case-sensitive match. Each static is built the
 * first time it is read, so no order of calls is needed.
 */
#include "editor/engine/colornames.h"

#include <QHash>

namespace tf {
namespace {

// One row of the table: a display name and its "#RRGGBB" text, both string literals that live as
// long as the program.
struct NamedColor {
    const char* name;
    const char* hex;
};

// The table's spellings are its own: "Azura" beside "Azure", "Choclate" (and no
// other spelling of it), "Grey" beside "Gray"; lawn green and moccasin are absent.
const NamedColor kColors[] = {
    {"AliceBlue", "#F0F8FF"},
    {"AntiqueWhite", "#FAEBD7"},
    {"Aqua", "#00FFFF"},
    {"Aquamarine", "#7FFFD4"},
    {"Azura", "#F0FFFF"},
    {"Azure", "#F0FFFF"},
    {"Beige", "#F5F5DC"},
    {"Bisque", "#FFE4C4"},
    {"Black", "#000000"},
    {"BlanchedAlmond", "#FFEBCD"},
    {"Blue", "#0000FF"},
    {"BlueViolet", "#8A2BE2"},
    {"Brown", "#A52A2A"},
    {"Burlywood", "#DEB887"},
    {"CadetBlue", "#5F9EA0"},
    {"Chartreuse", "#7FFF00"},
    {"Choclate", "#D2691E"},
    {"Coral", "#FF7F50"},
    {"CornflowerBlue", "#6495ED"},
    {"Cornsilk", "#FFF8DC"},
    {"Crimson", "#DC143C"},
    {"Cyan", "#00FFFF"},
    {"DarkBlue", "#00008B"},
    {"DarkCyan", "#008B8B"},
    {"DarkGoldenrod", "#B8860B"},
    {"DarkGray", "#A9A9A9"},
    {"DarkGreen", "#006400"},
    {"DarkKhaki", "#BDB76B"},
    {"DarkMagenta", "#8B008B"},
    {"DarkOliveGreen", "#556B2F"},
    {"DarkOrange", "#FF8C00"},
    {"DarkOrchid", "#9932CC"},
    {"DarkRed", "#8B0000"},
    {"DarkSalmon", "#E9967A"},
    {"DarkSeaGreen", "#8FBC8F"},
    {"DarkSlateBlue", "#483D8B"},
    {"DarkSlateGray", "#2F4F4F"},
    {"DarkTurquoise", "#00CED1"},
    {"DarkViolet", "#9400D3"},
    {"DeepPink", "#FF1493"},
    {"DeepSkyBlue", "#00BFFF"},
    {"DimGray", "#696969"},
    {"DodgerBlue", "#1E90FF"},
    {"Firebrick", "#B22222"},
    {"FloralWhite", "#FFFAF0"},
    {"ForestGreen", "#228B22"},
    {"Fuchsia", "#FF00FF"},
    {"Gainsboro", "#DCDCDC"},
    {"GhostWhite", "#F8F8FF"},
    {"Gold", "#FFD700"},
    {"Goldenrod", "#DAA520"},
    {"Gray", "#808080"},
    {"Green", "#008000"},
    {"GreenYellow", "#ADFF2F"},
    {"Grey", "#808080"},
    {"Honeydew", "#F0FFF0"},
    {"HotPink", "#FF69B4"},
    {"IndianRed", "#CD5C5C"},
    {"Indigo", "#4B0082"},
    {"Ivory", "#FFFFF0"},
    {"Khaki", "#F0E68C"},
    {"Lavender", "#E6E6FA"},
    {"LavenderBlush", "#FFF0F5"},
    {"LemonChiffon", "#FFFACD"},
    {"LightBlue", "#ADD8E6"},
    {"LightCoral", "#F08080"},
    {"LightCyan", "#E0FFFF"},
    {"LightGoldenrodYellow", "#FAFAD2"},
    {"LightGray", "#D3D3D3"},
    {"LightGreen", "#90EE90"},
    {"LightPink", "#FFB6C1"},
    {"LightSalmon", "#FFA07A"},
    {"LightSeaGreen", "#20B2AA"},
    {"LightSkyBlue", "#87CEFA"},
    {"LightSlateGray", "#778899"},
    {"LightSteelBlue", "#B0C4DE"},
    {"LightYellow", "#FFFFE0"},
    {"Lime", "#00FF00"},
    {"LimeGreen", "#32CD32"},
    {"Linen", "#FAF0E6"},
    {"Magenta", "#FF00FF"},
    {"Maroon", "#800000"},
    {"MediumAquaMarine", "#66CDAA"},
    {"MediumBlue", "#0000CD"},
    {"MediumOrchid", "#BA55D3"},
    {"MediumPurple", "#9370DB"},
    {"MediumSeaGreen", "#3CB371"},
    {"MediumSlateBlue", "#7B68EE"},
    {"MediumSpringGreen", "#00FA9A"},
    {"MediumTurquoise", "#48D1CC"},
    {"MediumVioletRed", "#C71585"},
    {"MidnightBlue", "#191970"},
    {"MintCream", "#F5FFFA"},
    {"MistyRose", "#FFE4E1"},
    {"NavajoWhite", "#FFDEAD"},
    {"Navy", "#000080"},
    {"OldLace", "#FDF5E6"},
    {"Olive", "#808000"},
    {"OliveDrab", "#6B8E23"},
    {"Orange", "#FFA500"},
    {"OrangeRed", "#FF4500"},
    {"Orchid", "#DA70D6"},
    {"PaleGoldenrod", "#EEE8AA"},
    {"PaleGreen", "#98FB98"},
    {"PaleTurquoise", "#AFEEEE"},
    {"PaleVioletRed", "#DB7093"},
    {"PapayaWhip", "#FFEFD5"},
    {"PeachPuff", "#FFDAB9"},
    {"Peru", "#CD853F"},
    {"Pink", "#FFC0CB"},
    {"Plum", "#DDA0DD"},
    {"PowderBlue", "#B0E0E6"},
    {"Purple", "#800080"},
    {"Red", "#FF0000"},
    {"RosyBrown", "#BC8F8F"},
    {"RoyalBlue", "#4169E1"},
    {"SaddleBrown", "#8B4513"},
    {"Salmon", "#FA8072"},
    {"SandyBrown", "#F4A460"},
    {"SeaGreen", "#2E8B57"},
    {"Seashell", "#FFF5EE"},
    {"Sienna", "#A0522D"},
    {"Silver", "#C0C0C0"},
    {"SkyBlue", "#87CEEB"},
    {"SlateBlue", "#6A5ACD"},
    {"SlateGray", "#708090"},
    {"Snow", "#FFFAFA"},
    {"SpringGreen", "#00FF7F"},
    {"SteelBlue", "#4682B4"},
    {"Tan", "#D2B48C"},
    {"Teal", "#008080"},
    {"Thistle", "#D8BFD8"},
    {"Tomato", "#FF6347"},
    {"Turquoise", "#40E0D0"},
    {"Violet", "#EE82EE"},
    {"Wheat", "#F5DEB3"},
    {"White", "#FFFFFF"},
    {"WhiteSmoke", "#F5F5F5"},
    {"Yellow", "#FFFF00"},
    {"YellowGreen", "#9ACD32"},
};

// Built from kColors on the first call only; C++ initialises a function-local static once, even
// when several threads call at the same time. Every name in kColors is distinct, so no insert
// overwrites another and the hash holds one entry per row.
const QHash<QString, QString>& table() {
    static const QHash<QString, QString> t = [] {
        QHash<QString, QString> h;
        for (const NamedColor& c : kColors)
            h.insert(c.name, c.hex);
        return h;
    }();
    return t;
}

} // namespace

// Keys are matched exactly, so case and surrounding spaces matter: "Navy" gives "#000080", while
// "navy" or " Navy" gives the empty QString that QHash::value returns for a missing key.
QString ColorNameToHex(const QString& name) {
    return table().value(name);
}

const QStringList& ColorNameList() {
    // Every name of the table except "Azure" and "Grey", in table order.
    static const QStringList list = [] {
        QStringList l;
        for (const NamedColor& c : kColors)
            if (qstrcmp(c.name, "Azure") != 0 && qstrcmp(c.name, "Grey") != 0) l << c.name;
        return l;
    }();
    return list;
}

// Trimming comes first in both modes. Without hex colours the trimmed text is returned; with them
// a known name becomes its hex, so "  Red " gives "#FF0000". Anything unknown, such as a hex value
// already typed or a name in another case, passes through trimmed.
QString ColorValue(const QString& typed, bool hexColors) {
    const QString name = typed.trimmed();
    if (!hexColors) return name;
    const QString hex = ColorNameToHex(name);
    return hex.isEmpty() ? name : hex;
}

// Shows what a typed colour resolves to: an empty string for blank input, "Red (#FF0000)" for a
// known name, and the trimmed text alone when the table lacks it.
QString ColorHint(const QString& typed) {
    const QString name = typed.trimmed();
    if (name.isEmpty()) return QString();
    const QString hex = ColorNameToHex(name);
    return hex.isEmpty() ? name : name + " (" + hex + ")";
}

} // namespace tf
