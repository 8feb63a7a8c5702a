// Program-wide values fixed at start-up and the few global flags the editor shares.
#pragma once

#include <QString>

namespace tf {

// Folders and files beside the program (set by InitProgramFolders).
inline QString ProgramFolder;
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

// Sets ProgramFolder and every folder derived from it. A trailing separator is dropped.
void InitProgramFolders(const QString& programFolder);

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
