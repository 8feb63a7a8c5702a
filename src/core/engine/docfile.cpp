#include "core/engine/docfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
bool writeAll(QFileDevice& f, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = f.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// The file itself is opened and written over, then cut to the new length: its folder
// is not touched. A failure once writing began may leave part of the new text.
void writeInPlace(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // Read and write: opened for writing alone, the file would be emptied at once.
    if (!f.open(QIODevice::ReadWrite)) {
        const int cause = errno;
        const bool denied =
            f.error() == QFileDevice::PermissionsError || cause == EACCES || cause == EPERM;
        fail(denied ? Err::PermissionDenied : Err::PathFileAccess);
    }
    const bool plainFile = QFileInfo(path).isFile();
    if (!writeAll(f, bytes) || !f.flush()) failWriting(f, true);
    if (plainFile && !f.resize(bytes.size())) failWriting(f, true);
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

bool ReadDocumentFile(const QString& path, DecodedText& out, QString& reason) {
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
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        reason = f.error() == QFileDevice::PermissionsError ? QStringLiteral("Permission denied.")
                                                            : f.errorString() + ".";
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        reason = "The file could not be read: " + f.errorString() + ".";
        return false;
    }
    out = DecodeFileBytes(bytes);
    // The editor's text ends at a NUL character: such a file would be cut short on saving.
    if (out.text.contains(QChar(0))) {
        reason = QStringLiteral("The file holds binary data (NUL characters), not text.");
        return false;
    }
    return true;
}

void WriteDocumentFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (!info.absoluteDir().exists()) fail(Err::PathNotFound);
    if (info.isDir()) fail(Err::PathFileAccess);
    // A device is written to; a plain file made in its place would not be it.
    if (info.exists() && !info.isFile()) {
        writeInPlace(path, bytes);
        return;
    }
    const KeptAttributes kept(path);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        // Qt reports a refused open as a plain open error; the system's reason tells.
        const int cause = errno;
        const bool denied =
            f.error() == QFileDevice::PermissionsError || cause == EACCES || cause == EPERM;
        // No temporary file beside it (a folder the user may not add to): a file the
        // user may write is written in place, as in any editor.
        if (denied && kept.existed) {
            writeInPlace(path, bytes);
            return;
        }
        fail(denied ? Err::PermissionDenied : Err::PathFileAccess);
    }
    if (!writeAll(f, bytes)) failWriting(f, false); // the old file stays as it was
    if (!f.commit()) failWriting(f, false);
    kept.restore(path);
}

} // namespace tf
