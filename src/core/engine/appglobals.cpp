#include "core/engine/appglobals.h"

#include <QDir>

namespace tf {

QString VersionText() {
    return QString::number(TF_VERSION_MAJOR) + "." + QString::number(TF_VERSION_MINOR);
}

void InitProgramFolders(const QString& programFolder) {
    QString folder = QDir::toNativeSeparators(programFolder);
    if (folder.size() > 1 && folder.endsWith(QDir::separator())) folder.chop(1);
    const QString sep = QDir::separator();
    ProgramFolder = folder;
    ErrorLogPath = folder + sep + "tagf_err.log";
    ScriptsFolder = folder + sep + "scripts";
    SamplesFolder = folder + sep + "samples";
    HelpFolder = folder + sep + "help";
    HelpFile = HelpFolder + sep + "index.html";
    TempFolder = folder + sep + "temp";
}

} // namespace tf
