// Check Page: checks the active document's text as it is in the editor (never the
// file, never changing the text) on the checking thread, and lists what it found in
// the Problems pane. Each document keeps its last check; the pane shows the active
// document's. A check of a big page shows its progress in the status bar and stops on
// Esc; a new check stops the one running. With the option CheckAfterSave on, every
// save of a document checks it.
#pragma once

namespace tf {

class frmTemplate;
class ProblemsPane;
struct CheckedPage;

// Pages of at least this many characters show the check's progress in the status bar.
inline constexpr int CheckProgressFrom = 1 << 20;

// Starts checking a document's text; its rows are replaced when the check ends.
void CheckDocumentPage(frmTemplate* window);
// True while a check runs.
bool PageCheckRunning();
// Stops the running check (as Esc does); it delivers nothing.
void CancelPageCheck();
// The document's last check (null when it has none).
const CheckedPage* CheckedPageOf(const frmTemplate* window);
// The frame's Problems pane (null before there is a frame).
ProblemsPane* ProblemsDock();
// Activates the document of a row of the pane, puts the caret on the row's place and
// selects the tag there.
void GoToProblem(int row);

} // namespace tf
