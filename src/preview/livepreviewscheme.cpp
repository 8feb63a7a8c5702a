/*
 * Keeps the live preview's page texts in one table keyed by a normalised path. A single mutex
 * guards the table because the engine reads it from its own thread while the program writes it.
 */
#include "preview/livepreviewscheme.h"

#include <QDir>
#include <QHash>
#include <QMutex>

namespace tf {
namespace {

// The engine asks for a page on a thread of its own.
QMutex& lock() {
    static QMutex m;
    return m;
}

QHash<QString, QByteArray>& texts() {
    static QHash<QString, QByteArray> t;
    return t;
}

// Separators and "."/".." segments are normalised, so different spellings of one path share an
// entry.
QString key(const QString& path) {
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

} // namespace

void SetLivePreviewText(const QString& path, const QByteArray& utf8) {
    QMutexLocker hold(&lock());
    texts().insert(key(path), utf8);
}

void ForgetLivePreviewText(const QString& path) {
    QMutexLocker hold(&lock());
    texts().remove(key(path));
}

bool LivePreviewTextOf(const QString& path, QByteArray* utf8) {
    QMutexLocker hold(&lock());
    const auto it = texts().constFind(key(path));
    if (it == texts().cend()) return false;
    if (utf8) *utf8 = *it;
    return true;
}

} // namespace tf
