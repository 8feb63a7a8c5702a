// The program's clock. Tests fix it with SetClockOverride.
#pragma once

#include <QDateTime>

namespace tf {
QDateTime Now();
void SetClockOverride(const QDateTime& fixed); // invalid QDateTime: real clock again
} // namespace tf
