// The active document's editor as the areas that only hand it the focus see it. The
// document table lends the look-up at start (the editor's Register function).
#pragma once

#include <functional>

class QWidget;

namespace tf {

void SetActiveEditorLookup(std::function<QWidget*()> lookup);

// Gives the focus back to the active document's editor, when a document is open.
void FocusActiveEditor();

} // namespace tf
