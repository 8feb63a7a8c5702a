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

} // namespace tf
