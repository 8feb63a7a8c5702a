// Start-up sequence, default page and exit clean-up.
#pragma once

#include <QString>

namespace tf {

class MDITagforge;
class frmTemplate;

// The text of a new default document (CR LF line ends, no final line break).
QString DefaultPageText();
// Exit clean-up: empties and removes the temp folder (skipped after a failure report).
void ExitCleanUp();

// Caret offset of a new default page: between "<title>" and "</title>".
inline constexpr int DefaultPageCaret = 62;

// The default page for a given version text.
QString DefaultPageText(const QString& versionText);

// Folder check: makes DefaultDir (or ProgramFolder) the current folder; a DefaultDir
// that names a missing folder is replaced by ProgramFolder.
void CheckDefaultFolder();

// The main window's initialisation, in order: folder check, pending display options,
// document 1, the start-up template (StartupWith 1), folder check again, left pane and
// recent-file menu, and on the very first start the default options.
void InitializeMainWindow(MDITagforge* main);
// Caption, show, and the frame behind the splash.
void LoadMainWindow(MDITagforge* main);

// The start-up choice of the splash timer (StartupWith 0, 1 or 2) into StartupChoice.
void StartupDispatch();
// The start-up dialog: answers the choice made ("New Blank", "New Default", "Open",
// a full path, or empty text when the dialog was cancelled).
QString ShowStartupDialog();

// First-document hand-over, run when a document window gets the focus.
void StartupHandOver(frmTemplate* window);

} // namespace tf
