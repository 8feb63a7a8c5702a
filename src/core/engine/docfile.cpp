#include "core/engine/docfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tf {
namespace {

[[noreturn]] void fail(int number, const QString& reason = QString(), bool incomplete = false) {
    throw WriteFailure(number, reason, incomplete);
}

QString systemText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// A failed write, with the system's words for it and its number.
[[noreturn]] void failWriting(const QFileDevice& f, bool incomplete) {
    // Qt says "Unknown error" when the system gave no reason.
    const QString reason = f.error() == QFileDevice::NoError ? QString() : f.errorString();
    const bool full = reason == systemText(ENOSPC) || reason == systemText(EDQUOT);
    fail(full ? Err::DiskFull : Err::DeviceIO, reason, incomplete);
}

// Writes all of bytes. A short write is followed by another, so that a failure ends in
// a write the system refused, with its reason (a full disk first takes what fits).
bool writeAll(QFileDevice& f, QByteArrayView bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = f.write(bytes.data() + done, bytes.size() - done);
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// The file itself is opened and written over, then cut to the new length: its folder
// is not touched. A failure once writing began may leave part of the new text.
void writeInPlace(const QString& path, QByteArrayView bytes, QByteArrayView prefix) {
    QFile f(path);
    // Read and write: opened for writing alone, the file would be emptied at once.
    if (!f.open(QIODevice::ReadWrite)) {
        const int cause = errno;
        const bool denied =
            f.error() == QFileDevice::PermissionsError || cause == EACCES || cause == EPERM;
        fail(denied ? Err::PermissionDenied : Err::PathFileAccess);
    }
    const bool plainFile = QFileInfo(path).isFile();
    if (!writeAll(f, prefix) || !writeAll(f, bytes) || !f.flush()) failWriting(f, true);
    if (plainFile && !f.resize(prefix.size() + bytes.size())) failWriting(f, true);
    f.close();
    if (f.error() != QFileDevice::NoError) failWriting(f, true);
}

// What a replaced file had before: restored after the new one took its place.
struct KeptAttributes {
    bool existed = false;
#ifdef Q_OS_UNIX
    struct stat st {};
#else
    QFileDevice::Permissions permissions;
#endif

    explicit KeptAttributes(const QString& path) {
#ifdef Q_OS_UNIX
        existed = ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
#else
        const QFileInfo info(path);
        existed = info.isFile();
        if (existed) permissions = info.permissions();
#endif
    }

    void restore(const QString& path) const {
        if (!existed) return;
#ifdef Q_OS_UNIX
        const QByteArray name = QFile::encodeName(path);
        // The owner first: changing it clears the set-id bits, which the mode puts back.
        // A process that may not give the file away keeps at least the group if it may.
        // Neither permitted: the new file keeps the process's owner.
        const bool owner = ::chown(name.constData(), st.st_uid, st.st_gid) == 0 ||
                           ::chown(name.constData(), uid_t(-1), st.st_gid) == 0;
        Q_UNUSED(owner);
        ::chmod(name.constData(), st.st_mode & 07777);
#else
        QFile::setPermissions(path, permissions);
#endif
    }
};

} // namespace

WriteFailure::WriteFailure(int number, const QString& reason, bool incomplete)
    : Failure(number, reason.isEmpty() ? FailureDescription(number) : reason),
      mayBeIncomplete(incomplete) {}

namespace {

// Opens a document file for reading; false with a reason a user can act on.
bool openForReading(const QString& path, QFile& f, QString& reason) {
    const QFileInfo info(path);
    if (!info.exists()) {
        reason = info.absoluteDir().exists() ? QStringLiteral("The file does not exist.")
                                             : QStringLiteral("The folder does not exist.");
        return false;
    }
    if (info.isDir()) {
        reason = QStringLiteral("The name is a folder, not a file.");
        return false;
    }
    f.setFileName(path);
    if (!f.open(QIODevice::ReadOnly)) {
        reason = f.error() == QFileDevice::PermissionsError ? QStringLiteral("Permission denied.")
                                                            : f.errorString() + ".";
        return false;
    }
    return true;
}

// The file's bytes; false with a reason when it cannot be read.
bool readWhole(const QString& path, QByteArray& bytes, QString& reason) {
    QFile f;
    if (!openForReading(path, f, reason)) return false;
    bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        reason = "The file could not be read: " + f.errorString() + ".";
        return false;
    }
    return true;
}

// The editor's text ends at a NUL character: such a file would be cut short on saving.
const QString kBinary = QStringLiteral("The file holds binary data (NUL characters), not text.");

} // namespace

bool ReadDocumentFile(const QString& path, DecodedText& out, QString& reason) {
    QByteArray bytes;
    if (!readWhole(path, bytes, reason)) return false;
    out = DecodeFileBytes(bytes);
    if (out.text.contains(QChar(0))) {
        reason = kBinary;
        return false;
    }
    return true;
}

namespace {

// Bytes at the end of a piece of valid UTF-8 that begin a character the piece cuts.
qsizetype cutCharacter(QByteArrayView piece) {
    const qsizetype n = piece.size();
    for (qsizetype back = 1; back <= std::min<qsizetype>(3, n); ++back) {
        const auto c = static_cast<unsigned char>(piece[n - back]);
        if ((c & 0xC0) == 0x80) continue; // a continuation byte
        const qsizetype length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        return length > back ? back : 0;
    }
    return 0;
}

} // namespace

bool DocumentReader::Open(const QString& path, QString& reason) {
    m_path = path;
    QFile f;
    if (!openForReading(path, f, reason)) return false;
    m_size = f.size();
    const QByteArray head = f.peek(3);
    if ((head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF")) && m_size % 2 == 0) {
        DecodedText text;
        if (!ReadDocumentFile(path, text, reason)) return false;
        m_format = text.format;
        m_whole = text.text.toUtf8();
        m_sizeHint = m_whole.size();
        return true;
    }
    const bool bom = head.startsWith("\xEF\xBB\xBF");
    bool valid = true, crlf = false, lf = false, cr = false, pendingCr = false;
    qint64 breaks = 0, high = 0, read = 0;
    QByteArray cut; // the start of a character the last piece cut
    while (read < m_size) {
        QByteArray piece = f.read(m_piece);
        if (piece.isEmpty() || f.error() != QFileDevice::NoError) {
            reason = "The file could not be read: " + f.errorString() + ".";
            return false;
        }
        read += piece.size();
        if (piece.contains('\0')) {
            reason = kBinary;
            return false;
        }
        for (const char ch : piece) {
            const auto c = static_cast<unsigned char>(ch);
            if (pendingCr) {
                pendingCr = false;
                if (c == '\n') {
                    crlf = true;
                    continue;
                }
                cr = true;
            }
            if (c == '\r') {
                pendingCr = true;
                ++breaks;
            } else if (c == '\n') {
                lf = true;
                ++breaks;
            } else if (c >= 0x80) {
                ++high;
            }
        }
        if (valid) {
            if (!cut.isEmpty()) piece.prepend(cut);
            const qsizetype keep = read < m_size ? cutCharacter(piece) : 0;
            valid = IsValidUtf8(QByteArrayView(piece).first(piece.size() - keep));
            cut = piece.right(keep);
        }
    }
    if (pendingCr) cr = true;
    const int kinds = int(crlf) + int(lf) + int(cr);
    m_format.lineEnds = kinds > 1 ? LineEndStyle::Mixed
                        : lf      ? LineEndStyle::Lf
                        : cr      ? LineEndStyle::Cr
                                  : LineEndStyle::CrLf;
    m_format.encoding = !valid ? TextEncoding::Windows1252
                        : bom  ? TextEncoding::Utf8Bom
                               : TextEncoding::Utf8;
    m_skip = valid && bom ? 3 : 0;
    const bool converting = kinds == 1 && !crlf;
    m_sizeHint = m_size - m_skip + (valid ? 0 : 2 * high) + (converting ? breaks : 0);
    return true;
}

bool DocumentReader::ReadInto(const std::function<void(QByteArrayView)>& append, QString& reason) {
    if (!m_whole.isEmpty() || m_format.encoding == TextEncoding::Utf16Le ||
        m_format.encoding == TextEncoding::Utf16Be) {
        append(m_whole);
        return true;
    }
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly) || f.size() != m_size || !f.seek(m_skip)) {
        reason = "The file changed while it was read.";
        return false;
    }
    const bool utf8 = m_format.encoding != TextEncoding::Windows1252;
    // LF-only or CR-only text holds no CR LF pair that a piece could cut.
    const bool converting =
        m_format.lineEnds == LineEndStyle::Lf || m_format.lineEnds == LineEndStyle::Cr;
    qint64 read = m_skip;
    QByteArray cut;
    while (read < m_size) {
        QByteArray piece = f.read(m_piece);
        if (piece.isEmpty() || f.error() != QFileDevice::NoError) {
            reason = "The file could not be read: " + f.errorString() + ".";
            return false;
        }
        read += piece.size();
        if (!utf8) piece = Windows1252ToUtf8(piece);
        if (!cut.isEmpty()) piece.prepend(cut);
        qsizetype keep = utf8 && read < m_size ? cutCharacter(piece) : 0;
        // A CR that may be the first half of a CR LF waits for the next piece.
        if (!converting && read < m_size && piece.size() > keep &&
            piece[piece.size() - keep - 1] == '\r')
            ++keep;
        cut = piece.right(keep);
        const QByteArrayView text = QByteArrayView(piece).first(piece.size() - keep);
        if (converting)
            append(ConvertLineEnds(text, LineEndStyle::CrLf));
        else
            append(text);
    }
    if (!cut.isEmpty()) append(cut);
    return true;
}

void WriteDocumentFile(const QString& path, QByteArrayView bytes, QByteArrayView prefix) {
    const QFileInfo info(path);
    if (!info.absoluteDir().exists()) fail(Err::PathNotFound);
    if (info.isDir()) fail(Err::PathFileAccess);
    // A device is written to; a plain file made in its place would not be it.
    if (info.exists() && !info.isFile()) {
        writeInPlace(path, bytes, prefix);
        return;
    }
    const KeptAttributes kept(path);
    QSaveFile f(path);
    // Unbuffered: the bytes go to the file as they are, without a copy on the way.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // Qt reports a refused open as a plain open error; the system's reason tells.
        const int cause = errno;
        const bool denied =
            f.error() == QFileDevice::PermissionsError || cause == EACCES || cause == EPERM;
        // No temporary file beside it (a folder the user may not add to): a file the
        // user may write is written in place, as in any editor.
        if (denied && kept.existed) {
            writeInPlace(path, bytes, prefix);
            return;
        }
        fail(denied ? Err::PermissionDenied : Err::PathFileAccess);
    }
    // The old file stays as it was when writing fails.
    if (!writeAll(f, prefix) || !writeAll(f, bytes)) failWriting(f, false);
    if (!f.commit()) failWriting(f, false);
    kept.restore(path);
}

} // namespace tf
