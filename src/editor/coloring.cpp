#include "editor/coloring.h"

namespace tf {
namespace {
std::function<bool()> g_escPoll;
}
void ColorizeDocument(bool) {}
void ColorizeInserted(int, const QString&, bool) {}
void ColorizeSpan(int, int, bool) {}
quint32 TagColorOf(const QString&) { return 33023; }
void SetEscPoll(std::function<bool()> poll) { g_escPoll = std::move(poll); }
bool EscPressed() { return g_escPoll ? g_escPoll() : false; }
} // namespace tf
