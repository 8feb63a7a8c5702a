// The colour-name list of the Tag Manager's colour choosers: 138 names in their
// fixed display order, with their "#RRGGBB" values.
#pragma once

#include <QString>
#include <QStringList>

namespace tf {

const QStringList& TagManagerColorNames();
// "#" and six upper-case hex digits; empty when the name (compared exactly) is not
// in the list.
QString TagManagerColorHex(const QString& name);

} // namespace tf
