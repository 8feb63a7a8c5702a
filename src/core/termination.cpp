/*
 * Runs any registered handler, then ends the process with std::_Exit, which skips destructors and
 * atexit handlers.
 */
#include "core/termination.h"

#include <cstdlib>

namespace tf {
namespace {
std::function<void(int)> g_handler;
}
void TerminateProgram(int exitCode) {
    if (g_handler) g_handler(exitCode);
    std::_Exit(exitCode);
}
void SetTerminateHandler(std::function<void(int)> handler) {
    g_handler = std::move(handler);
}
} // namespace tf
