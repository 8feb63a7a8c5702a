// The default page, the folder check and the exit clean-up. The start-up sequence
// itself, which needs the windows, is startup/startupsequence.h.
#pragma once

#include <QString>

namespace tf {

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

} // namespace tf
