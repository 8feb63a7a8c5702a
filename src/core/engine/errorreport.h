// The texts of the failure report: classification, the message, the log record and
// the query sent to the bug-report page. The UI side (bugs.cpp) gathers the context,
// writes the files, asks and ends the program.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace tf {

inline constexpr const char* BugReportAddress = "https://tagforge.example.org/bugs/report.html";
inline constexpr int InternalErrorNumber = 51; // failures that carry no number of their own

// "File input, output, or access error", "Object error", "Printer error", "Software
// error", or "Software error (Tag coloring/casing)" while a colouring or case pass runs.
QString FailureType(int number, bool passRunning);
bool IsFileFailureType(const QString& type);

// A source naming the program (any letter case) gets " v. " + version appended.
QString ReportSource(const QString& source, const QString& appTitle, const QString& version);

struct FailureContext {
    int number = 0;
    QString description;
    QString source; // already rewritten by ReportSource
    QString type;
    QString screen;  // caption of the active window
    QString control; // focused control, "Editor Window", or "Unknown"
    QDateTime when;
    QString lastFilePath;
    QString logPath;
};

struct BackupNote {
    QString caption; // document window caption
    QString path;    // where its text was saved
    bool active = false;
};

// The message up to "This error has been logged to the file:" and the log path.
QString FailureMessage(const FailureContext& c);
// The message plus one paragraph per backed-up document and the closing question.
QString FailureQuestion(const FailureContext& c, const QList<BackupNote>& backups);
// One line (without line end) of eight comma-separated fields, text fields quoted.
QString FailureLogRecord(const FailureContext& c);
// "?ErrNum=..&ErrDescr=..&ErrSrc=..&ErrType=..&ErrScrn=..&ErrCont=..", values
// percent-encoded with spaces as "+".
QString FailureQuery(const FailureContext& c);
// Backup file name of the n-th modified document (1: the active document).
QString BackupFileName(int n);

} // namespace tf
