/*
 * Works out the program's folder paths from the program folder at start-up and decides where
 * writable files go. InitProgramFolders fills the shared globals, so it must run before
 * DefaultDocumentFolder, which compares WritableFolder with ProgramFolder.
 */
#include "core/engine/appglobals.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tf {

QString VersionText() {
    return QString::number(TF_VERSION_MAJOR) + "." + QString::number(TF_VERSION_MINOR);
}

namespace {

QString withoutTrailingSeparator(const QString& path) {
    QString folder = QDir::toNativeSeparators(path);
    // A path of one character keeps it, so "/" stays the root.
    if (folder.size() > 1 && folder.endsWith(QDir::separator())) folder.chop(1);
    return folder;
}

} // namespace

bool ProgramFolderWritable(const QString& programFolder) {
    // The marker wins over permissions: an installed copy takes no files even where its folder is
    // writable.
    if (QFileInfo::exists(QDir(programFolder).filePath(InstalledMarkerName))) return false;
    const QFileInfo info(programFolder);
    return info.isDir() && info.isWritable();
}

void InitProgramFolders(const QString& programFolder, const QString& userDataFolder) {
    const QString folder = withoutTrailingSeparator(programFolder);
    const QString sep = QDir::separator();
    ProgramFolder = folder;
    WritableFolder = folder;
    // An empty userDataFolder leaves the writable files beside the program even when its folder
    // cannot be written.
    if (!userDataFolder.isEmpty() && !ProgramFolderWritable(folder))
        WritableFolder = withoutTrailingSeparator(userDataFolder);
    ErrorLogPath = WritableFolder + sep + "tagf_err.log";
    ScriptsFolder = WritableFolder + sep + "scripts";
    // Samples and help stay under the program folder whatever WritableFolder is.
    SamplesFolder = folder + sep + "samples";
    HelpFolder = folder + sep + "help";
    HelpFile = HelpFolder + sep + "index.html";
    TempFolder = WritableFolder + sep + "temp";
}

QString DefaultDocumentFolder() {
    if (WritableFolder == ProgramFolder) return ProgramFolder;
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir::toNativeSeparators(docs.isEmpty() ? QDir::homePath() : docs);
}

} // namespace tf
