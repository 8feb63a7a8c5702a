#include "core/engine/docfile.h"

#include "core/engine/failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tf {
namespace {

[[noreturn]] void fail(int number) {
    throw Failure(number, FailureDescription(number));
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
    const KeptAttributes kept(path);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        // Qt reports a refused open as a plain open error; the system's reason tells.
        const int cause = errno;
        const bool denied =
            f.error() == QFileDevice::PermissionsError || cause == EACCES || cause == EPERM;
        fail(denied ? Err::PermissionDenied : Err::PathFileAccess);
    }
    const bool wrote = f.write(bytes) == bytes.size();
    if (!wrote || !f.commit())
        fail(f.errorString().contains("space", Qt::CaseInsensitive) ? Err::DiskFull
                                                                    : Err::DeviceIO);
    kept.restore(path);
}

} // namespace tf
