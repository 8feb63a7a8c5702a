// Foreseeable file failures (a file or folder that cannot be read, written, created or
// deleted) are shown as a message naming the file and the reason; the program goes on.
// Only real programming faults reach the failure report.
#pragma once

#include <QString>

namespace tf {

enum class FileAction { Read, Write, Create, Delete, ReadFolder, CreateFolder };

// The message text: for files
//   The file "NAME" in directory
//   "FOLDER" could not be read.
//
//   REASON
// and for folders: The folder "PATH" could not be read. (then the reason). The reason
// part is left out when reason is empty.
QString FileErrorText(const QString& path, FileAction action, const QString& reason);
// "Cannot Read File", "Cannot Write File", ..., "Cannot Create Folder".
QString FileErrorTitle(FileAction action);

// Shows that message (OK button, exclamation icon) through MsgBox and answers the
// button pressed.
int ShowFileError(const QString& path, FileAction action, const QString& reason);

} // namespace tf
