// Document files read and written whole. Reading decodes the bytes for the editor
// (see textcodec.h) and explains a failure in words a user can act on; writing
// replaces the file in one step and keeps its permission bits, and its owner where
// the process may keep it.
#pragma once

#include "core/engine/failure.h"
#include "core/engine/textcodec.h"

#include <QByteArray>
#include <QString>

namespace tf {

// Reads a document file. False with a reason ("Permission denied.") when it cannot be
// read, is a folder, or holds binary data (NUL characters, which the editor would cut).
bool ReadDocumentFile(const QString& path, DecodedText& out, QString& reason);

// A document file that could not be written. description is the system's reason
// ("No space left on device") where it gave one, else the failure's standard text.
struct WriteFailure : Failure {
    WriteFailure(int number, const QString& reason, bool incomplete);
    // The file was being written in place when the failure came: it may now hold
    // only part of the new text.
    bool mayBeIncomplete = false;
};

// Writes bytes to path through a temporary file renamed over it, so that a failure
// leaves the old file as it was. An existing file keeps its permission bits and (when
// the process may set them) its owner and group. Where the folder takes no new file
// (no temporary file may be made beside it) but the file itself may be written, and
// for a path that is no plain file (a device), the file is written in place instead.
// Throws WriteFailure: PathNotFound (no such folder), PathFileAccess (a folder, or not
// writable), PermissionDenied, DiskFull, DeviceIO.
void WriteDocumentFile(const QString& path, const QByteArray& bytes);

} // namespace tf
