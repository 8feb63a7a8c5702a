/*
 * Converts local paths to live-preview addresses and back, names the preview file of an unsaved
 * document, and paces refreshes with two flags.
 */
#include "preview/engine/livepreview.h"

#include <QDir>
#include <QFileInfo>

namespace tf {

QUrl LivePreviewUrl(const QString& path) {
    QString clean = QDir::cleanPath(QDir::fromNativeSeparators(QFileInfo(path).absoluteFilePath()));
    // A drive letter ("C:/...") is a path of its own too.
    if (!clean.startsWith('/')) clean.prepend('/');
    QUrl url;
    url.setScheme(LivePreviewScheme);
    url.setPath(clean, QUrl::DecodedMode);
    return url;
}

QString LivePreviewPath(const QUrl& url) {
    if (url.scheme() != QLatin1String(LivePreviewScheme)) return QString();
    QString path = url.path(QUrl::FullyDecoded);
    // Undoes that slash: "/C:/x" becomes "C:/x". Paths without a drive letter are kept as they
    // are.
    if (path.size() > 2 && path[0] == '/' && path[2] == ':') path.remove(0, 1); // "/C:/..."
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) return QString();
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

QString UnsavedPreviewPath(const QString& folder, const QString& caption) {
    QString name = caption.trimmed();
    // Replacing the slashes keeps a caption from naming a subfolder.
    name.replace('/', '_').replace('\\', '_');
    if (name.isEmpty()) name = "Untitled";
    // "notes.txt" keeps its suffix, and "Page" becomes "Page.htm".
    if (QFileInfo(name).suffix().isEmpty()) name += ".htm";
    return QDir::toNativeSeparators(QDir(folder).absoluteFilePath(name));
}

bool RefreshGate::Request() {
    if (m_busy) {
        m_pending = true;
        return false;
    }
    m_busy = true;
    return true;
}

// When a request came during the refresh, the gate stays busy and that one refresh starts;
// otherwise it goes idle.
bool RefreshGate::Finished() {
    if (m_pending) {
        m_pending = false;
        m_busy = true;
        return true;
    }
    m_busy = false;
    return false;
}

} // namespace tf
