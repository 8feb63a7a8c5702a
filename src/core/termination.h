// Ending the program at once (after a failure report). Tests replace it.
#pragma once

#include <functional>

namespace tf {
[[noreturn]] void TerminateProgram(int exitCode = 1);
// The handler may throw to unwind a test; it must not return normally.
void SetTerminateHandler(std::function<void(int)> handler);
} // namespace tf
