// Document files read and written whole. Reading decodes the bytes for the editor
// (see textcodec.h) and explains a failure in words a user can act on; writing
// replaces the file in one step and keeps its permission bits, and its owner where
// the process may keep it.
#pragma once

#include "core/engine/textcodec.h"

#include <QByteArray>
#include <QString>

namespace tf {

// Reads a document file. False with a reason ("Permission denied.") when it cannot be
// read, is a folder, or holds binary data (NUL characters, which the editor would cut).
bool ReadDocumentFile(const QString& path, DecodedText& out, QString& reason);

// Writes bytes to path through a temporary file renamed over it. An existing file keeps
// its permission bits and (when the process may set them) its owner and group.
// Throws Failure: PathNotFound (no such folder), PathFileAccess (a folder, or not
// writable), PermissionDenied, DiskFull, DeviceIO.
void WriteDocumentFile(const QString& path, const QByteArray& bytes);

} // namespace tf
