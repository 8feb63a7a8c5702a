// Tag case conversion applied to the active document's editor: one undo step, the
// tag colours kept, Esc polled once per tag, progress shown.
#pragma once

#include <QString>

namespace tf {

// "upper" (any case) upper-cases tag and attribute names; any other mode lower-cases.
// The document counts as modified afterwards, even after Esc.
void ChangeTagCase(const QString& toCase);

} // namespace tf
