// Colour names offered by the colour pickers and their "#RRGGBB" values.
#pragma once

#include <QString>
#include <QStringList>

namespace tf {

// "#" + six upper-case hex digits, or empty text when the name is unknown. The name
// compares exactly, letter case included ("Navy" is known, "navy" is not).
QString ColorNameToHex(const QString& name);

// The 138 names every colour list shows, in their fixed (unsorted) order.
const QStringList& ColorNameList();

// The value a colour box writes into its attribute. With hexColors on, a name of the
// list (exact spelling, surrounding blanks ignored) becomes its "#RRGGBB"; anything
// else - a typed "#RRGGBB", a name that is not in the list - is written as typed,
// trimmed. With hexColors off the trimmed text. A box of blanks answers empty text:
// the caller still writes the attribute when the box's untrimmed text is not empty.
QString ColorValue(const QString& typed, bool hexColors);

// The status-bar hint for a picked or typed colour: the trimmed name followed by
// " (#RRGGBB)" when the list knows it ("Red (#FF0000)"), the name alone when it does
// not, empty text for a box of blanks.
QString ColorHint(const QString& typed);

} // namespace tf
