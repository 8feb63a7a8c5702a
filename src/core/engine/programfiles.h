// The program's own folders and data files beside it (tips, the script index and
// scripts, the samples, the temp folder).
#pragma once

#include <QString>

namespace tf {

// The real path of the file called name in folder, found without regard to letter
// case ("TIPOFDAY.TXT" finds "tipofday.txt"); a file of exactly that name is preferred.
// Empty text when the folder holds no such file (or cannot be read).
QString FindDataFile(const QString& folder, const QString& name);

// Creates TempFolder (and the folders above it) when it does not exist yet. False
// when it cannot be made; error (when given) receives the reason.
bool EnsureTempFolder(QString* error = nullptr);

// When the writable files live apart from the program (an installed copy), gives the
// user a copy of the shipped script database the first time: ScriptsFolder is filled
// from the program's scripts folder unless it exists already. True when ScriptsFolder
// is ready.
bool EnsureUserScripts(QString* error = nullptr);

} // namespace tf
