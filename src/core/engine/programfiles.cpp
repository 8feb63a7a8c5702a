#include "core/engine/programfiles.h"

#include "core/engine/appglobals.h"

#include <QDir>
#include <QFileInfo>

namespace tf {

QString FindDataFile(const QString& folder, const QString& name) {
    if (folder.isEmpty() || name.isEmpty()) return QString();
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).isFile()) return dir.filePath(name);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& n : names)
        if (n.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(n);
    return QString();
}

bool EnsureTempFolder(QString* error) {
    const QFileInfo info(TempFolder);
    if (info.isDir()) return true;
    if (TempFolder.isEmpty()) {
        if (error) *error = QStringLiteral("No temporary folder is set.");
        return false;
    }
    if (info.exists()) {
        if (error) *error = QStringLiteral("A file of that name is in the way.");
        return false;
    }
    if (!QDir().mkpath(TempFolder)) {
        if (error) *error = QStringLiteral("The folder could not be created.");
        return false;
    }
    return true;
}

} // namespace tf
