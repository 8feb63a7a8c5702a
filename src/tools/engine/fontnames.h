// The names the font lists offer: the family names a page can name in a face
// attribute. Pure text; the dialog passes in the system's font families.
#pragma once

#include <QStringList>

namespace tf {

// The family name without the foundry tag the font system adds when two foundries
// make a family of that name ("Nimbus Sans [UKWN]" -> "Nimbus Sans"); any other name
// as it is.
QString PlainFamilyName(const QString& family);

// The plain family names of families, each once (names differing in letter case only
// are one family; the first spelling stays), sorted without regard to case.
QStringList PlainFamilyNames(const QStringList& families);

} // namespace tf
