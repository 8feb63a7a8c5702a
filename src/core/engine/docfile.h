// Document files read and written whole. Reading decodes the bytes for the editor
// (see textcodec.h) and explains a failure in words a user can act on; writing
// replaces the file in one step and keeps its permission bits, and its owner where
// the process may keep it.
#pragma once

#include "core/engine/failure.h"
#include "core/engine/textcodec.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace tf {

// Reads a document file. False with a reason ("Permission denied.") when it cannot be
// read, is a folder, or holds binary data (NUL characters, which the editor would cut).
bool ReadDocumentFile(const QString& path, DecodedText& out, QString& reason);
// A document file read into the editor in its own form: UTF-8 with the characters and
// line ends ReadDocumentFile gives. A first pass over the file finds its encoding and
// line ends; a second hands the text over in pieces, so that a file of any size is
// never whole in memory beside the editor's own copy (UTF-16 files, rare and small, are
// decoded whole).
class DocumentReader {
  public:
    explicit DocumentReader(qint64 pieceSize = 4 << 20) : m_piece(pieceSize) {}
    // False with a reason, as ReadDocumentFile, when the file cannot be read or holds
    // binary data.
    bool Open(const QString& path, QString& reason);
    const FileFormat& Format() const { return m_format; }
    // About how many bytes the editor's form takes (enough for all but odd files).
    qint64 SizeHint() const { return m_sizeHint; }
    // Hands the text over piece by piece (never splitting a character or a CR LF).
    // False with a reason when the file could not be read again as it was.
    bool ReadInto(const std::function<void(QByteArrayView)>& append, QString& reason);

  private:
    QString m_path;
    qint64 m_piece;
    qint64 m_size = 0;
    qint64 m_skip = 0; // a byte order mark
    FileFormat m_format;
    qint64 m_sizeHint = 0;
    QByteArray m_whole; // a UTF-16 file's text
};

// A document file that could not be written. description is the system's reason
// ("No space left on device") where it gave one, else the failure's standard text.
struct WriteFailure : Failure {
    WriteFailure(int number, const QString& reason, bool incomplete);
    // The file was being written in place when the failure came: it may now hold
    // only part of the new text.
    bool mayBeIncomplete = false;
};

// Writes prefix and bytes to path through a temporary file renamed over it, so that a failure
// leaves the old file as it was. An existing file keeps its permission bits and (when
// the process may set them) its owner and group. Where the folder takes no new file
// (no temporary file may be made beside it) but the file itself may be written, and
// for a path that is no plain file (a device), the file is written in place instead.
// Throws WriteFailure: PathNotFound (no such folder), PathFileAccess (a folder, or not
// writable), PermissionDenied, DiskFull, DeviceIO.
void WriteDocumentFile(const QString& path, QByteArrayView bytes, QByteArrayView prefix = {});

} // namespace tf
