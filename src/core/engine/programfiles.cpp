/*
 * Locates data files beside the program and prepares the writable folders it needs: the temp
 * folder and the user's own copy of the shipped script database. FindDataFile tries the exact name
 * first and falls back to a case-insensitive scan of the folder. EnsureUserScripts copies the
 * shipped tree with copyTree into a sibling folder and renames it into place only once it is
 * complete. Both Ensure functions work on the global paths TempFolder, ProgramFolder and
 * ScriptsFolder.
 */
#include "core/engine/programfiles.h"

#include "core/engine/appglobals.h"

#include <QDir>
#include <QFileInfo>

namespace tf {

QString FindDataFile(const QString& folder, const QString& name) {
    if (folder.isEmpty() || name.isEmpty()) return QString();
    const QDir dir(folder);
    // The exact name is tried first, so a direct hit needs no directory listing and wins over a
    // twin that differs only in case, such as "Tips.txt" beside "tips.txt".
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
    // Something that is not a folder already holds the path, so creating the folder is not
    // attempted.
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

namespace {

bool copyTree(const QString& from, const QString& to) {
    const QDir source(from);
    if (!QDir().mkpath(to)) return false;
    for (const QFileInfo& e :
         source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(e.fileName());
        // A link to a folder is neither followed nor copied, so a link cycle cannot recurse
        // without end. A file that already exists at the target is kept as it is.
        if (e.isDir() && !e.isSymLink()) {
            if (!copyTree(e.filePath(), target)) return false;
        } else if (e.isFile() && !QFileInfo::exists(target)) {
            if (!QFile::copy(e.filePath(), target)) return false;
            // The copy is made writable for its owner, since shipped files may be read-only; a
            // failure to change the permissions is ignored.
            QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
        }
    }
    return true;
}

} // namespace

bool EnsureUserScripts(QString* error) {
    const QString shipped = QDir(ProgramFolder).filePath("scripts");
    // The program's own scripts folder is already the user's folder, so there is nothing to copy.
    if (QDir::cleanPath(ScriptsFolder) == QDir::cleanPath(shipped)) return true;
    if (QFileInfo(ScriptsFolder).isDir()) return true;
    // Copied into a folder beside the target and renamed, so that an interrupted copy
    // is never taken for the user's database.
    const QString partial = ScriptsFolder + ".partial";
    QDir(partial).removeRecursively();
    // With no shipped folder nothing is copied, and the next step makes an empty folder to rename
    // instead.
    if (QFileInfo(shipped).isDir() && !copyTree(shipped, partial)) {
        QDir(partial).removeRecursively();
        if (error) *error = QStringLiteral("The script database could not be copied.");
        return false;
    }
    if (!QFileInfo(partial).isDir() && !QDir().mkpath(partial)) {
        if (error) *error = QStringLiteral("The folder could not be created.");
        return false;
    }
    if (!QDir().rename(partial, ScriptsFolder)) {
        QDir(partial).removeRecursively();
        if (error) *error = QStringLiteral("The folder could not be created.");
        return false;
    }
    return true;
}

} // namespace tf
