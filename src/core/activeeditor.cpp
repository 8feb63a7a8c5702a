/*
 * Keeps one process-wide editor look-up, empty until SetActiveEditorLookup sets it; until then, or
 * when it answers null, focusing does nothing.
 */
#include "core/activeeditor.h"

#include <QWidget>

namespace tf {
namespace {
std::function<QWidget*()>& lookup() {
    static std::function<QWidget*()> f;
    return f;
}
} // namespace

void SetActiveEditorLookup(std::function<QWidget*()> f) {
    lookup() = std::move(f);
}

void FocusActiveEditor() {
    if (!lookup()) return;
    if (QWidget* editor = lookup()()) editor->setFocus();
}

} // namespace tf
