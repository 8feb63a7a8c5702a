#include "core/bugs.h"

#include "core/termination.h"

namespace tf {
void ReportError(int, const QString&, const QString&) { TerminateProgram(1); }
} // namespace tf
