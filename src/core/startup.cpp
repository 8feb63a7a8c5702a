#include "core/startup.h"

namespace tf {
QString DefaultPageText() { return QString(); }
void ExitCleanUp() {}
} // namespace tf
