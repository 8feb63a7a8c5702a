/*
 * Keeps one process-wide opener that Open builds handles from. With no opener, or when the opener
 * returns null, the handle does nothing and tests false.
 */
#include "core/progress.h"

namespace tf {
namespace {
ProgressOpener& opener() {
    static ProgressOpener o;
    return o;
}
} // namespace

void SetProgressOpener(ProgressOpener o) {
    opener() = std::move(o);
}

Progress Progress::Open(const QString& caption, int maximum) {
    Progress p;
    if (!opener()) return p;
    p.m_display = opener()(caption, maximum);
    if (p.m_display) p.m_object = p.m_display->Object();
    return p;
}

} // namespace tf
