// The start-up sequence: the main window's initialisation, the start-up choice of the
// splash timer and the first document's hand-over.
#pragma once

#include <QString>
#include <QStringList>

namespace tf {

class MDITagforge;
class frmTemplate;

// The main window's initialisation, in order: folder check, pending display options,
// document 1, the start-up template (StartupWith 1), folder check again, left pane and
// recent-file menu, and on the very first start the default options.
void InitializeMainWindow(MDITagforge* main);
// Caption and show; the frame goes behind the splash when one is shown, else it comes
// to the front.
void LoadMainWindow(MDITagforge* main, bool behindSplash = true);

// The start-up choice of the splash timer (StartupWith 0, 1 or 2) into StartupChoice.
void StartupDispatch();
// The start-up dialog: answers the choice made ("New Blank", "New Default", "Open",
// a full path, or empty text when the dialog was cancelled).
QString ShowStartupDialog();

// Files named on the command line: the main window's initialisation opens them at once,
// and they take the place of the start-up choice.
void SetCommandLineFiles(const QStringList& files);
// True when files were named or handed over before the start-up choice.
bool FilesAskedFor();
// Files handed over by a later start (or the command line): each opens at once as a
// document of its own (one already open comes to the front), and the window comes
// forward. Handed over before the start-up choice, they take its place.
void OpenFilesFromOutside(const QStringList& files);

// First-document hand-over, run when a document window gets the focus.
void StartupHandOver(frmTemplate* window);

} // namespace tf
