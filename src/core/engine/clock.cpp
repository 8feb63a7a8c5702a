/*
 * Now answers the fixed time while a valid one is set, otherwise the real clock.
 */
#include "core/engine/clock.h"

namespace tf {
namespace {
QDateTime g_fixed;
}
QDateTime Now() {
    return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime();
}
void SetClockOverride(const QDateTime& fixed) {
    g_fixed = fixed;
}
} // namespace tf
