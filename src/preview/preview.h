// View: the active document in the internal browser window (ViewInternal) or with the
// desktop's default browser (ViewExternal). A browser reads files, so the document is
// shown as its saved file, saved again first, or as a temporary copy; which one follows
// the document's state, the option BeforeViewSave and the user's answers
// (preview/engine/previewchoice.h).
#pragma once

#include <QString>

namespace tf {

// The file to show for the active document, after any question and save. False when
// nothing is to be shown (no document, Cancel, a cancelled save dialog, a copy that
// could not be written); the editor then has the focus.
bool ChooseFileToShow(QString& file);

// Shows the active document in the internal browser, laid out as IntBrowserViewing says.
void ViewInternal();
// Opens the active document with the desktop's default handler. When no web browser
// can show it, a message names what is missing and offers the internal browser.
void ViewExternal();

// Shows a page (a path or an address) in the internal browser, maximised, with
// full-screen editing on (File > Open > File In Browser).
void ShowPageInBrowser(const QString& page);

} // namespace tf
