// Format Page (Tools menu and the editor's pop-up menu): lays the active document's
// markup out for editing (editor/formatpage.h) as one undo step, the caret staying on
// the same text. Esc stops it, and so does closing the progress window that a page
// taking more than a moment shows; a stopped pass leaves the page as it was.
#pragma once

namespace tf {

// Formats the active document. False when no document is open or the user stopped it.
bool FormatActivePage();

} // namespace tf
