// Program-wide values fixed at start-up and the few global flags the editor shares.
#pragma once

#include <QString>

namespace tf {

// Folders and files beside the program (set by InitProgramFolders). The writable ones
// (temp folder, error log, scripts, link history) live in WritableFolder: the program
// folder itself, or the user's data folder when the program folder is installed or
// cannot be written.
inline QString ProgramFolder;
inline QString WritableFolder;
inline QString TempFolder;
inline QString ScriptsFolder;
inline QString SamplesFolder;
inline QString HelpFolder;
inline QString HelpFile;
inline QString ErrorLogPath;

inline constexpr const char* AppTitle = "Web_Tagforge";
// Settings application name: the executable's name without extension.
inline constexpr const char* AppName = "tagforge";

// "major.revision", such as "1.0".
QString VersionText();

// A file of this name beside the program marks an installed copy: nothing is written
// into its folder.
inline constexpr const char* InstalledMarkerName = "tagforge.installed";

// Sets ProgramFolder and every folder derived from it. A trailing separator is dropped.
// userDataFolder (may be empty) takes the writable files when the program folder is
// installed or not writable.
void InitProgramFolders(const QString& programFolder, const QString& userDataFolder = QString());
// True when files may be written beside the program: no installed marker, and the
// folder is writable.
bool ProgramFolderWritable(const QString& programFolder);
// The folder the open and save dialogs start in by default: the program folder, or the
// user's documents folder when the program folder takes no files.
QString DefaultDocumentFolder();

// Start-up hand-over.
inline QString StartupChoice;
inline bool StartupChoiceDone = false;
inline bool AllDocumentsClosed = false;

// Passes and failure state.
inline bool ColoringInProgress = false;
inline bool CaseChangeInProgress = false;
inline bool ClosingAfterError = false;
inline bool DragFromFileList = false;
inline bool TagsUpperCaseFlag = false;

// Path of the last file operation, named by the failure report.
inline QString LastFilePath;

} // namespace tf
