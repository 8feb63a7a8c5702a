/*
 * Builds the texts of the failure report from a FailureContext. FailureType sorts a number into a
 * type, and FailureMessage lays out the fixed lines. FailureQuestion adds one paragraph per backup
 * and the closing question. FailureLogRecord makes a single comma-separated log line and
 * FailureQuery the query string. The message and question join their lines with CR LF, while the
 * log record and query stay on one line because quoted and queryValue flatten or encode whatever
 * the fields hold.
 */
#include "core/engine/errorreport.h"

#include "core/engine/generic.h"

#include <QLocale>
#include <QUrl>

namespace tf {
namespace {
// One constant serves both FailureType's answer and IsFileFailureType's test, so the two cannot
// drift apart; the test is an exact, case-sensitive string comparison.
const char* const kFileType = "File input, output, or access error";

// Inclusive at both ends: in(n, 52, 76) takes both 52 and 76.
bool in(int n, int lo, int hi) {
    return n >= lo && n <= hi;
}

// A log field between double quotes: quotes doubled, line breaks flattened, so one
// record stays one line whatever the description holds.
QString quoted(QString s) {
    // Quotes are doubled first. CR LF is replaced before lone CR and LF so that it becomes one
    // blank, not two: a"b, CR LF, c becomes "a""b c" with the outer quotes added.
    s.replace('"', "\"\"");
    s.replace("\r\n", " ");
    s.replace('\r', ' ');
    s.replace('\n', ' ');
    return '"' + s + '"';
}

// The space is excluded from encoding and then turned into '+', so "Disk full" becomes
// "Disk+full", while a literal '+' is not unreserved and is sent as %2B.
QString queryValue(const QString& v) {
    return QString::fromLatin1(QUrl::toPercentEncoding(v, " ")).replace(' ', '+');
}
} // namespace

QString FailureType(int number, bool passRunning) {
    // A running colouring or case pass wins over the number, so every number gets the same type
    // then.
    if (passRunning) return "Software error (Tag coloring/casing)";
    const int n = number;
    // The tests run in order: file ranges, then the object list, then the printer range; any
    // number matching none of them is a plain software error.
    if (in(n, 52, 76) || n == 31036 || n == 31037) return kFileType;
    if (n == 91 || n == 97 || n == 98 || in(n, 336, 338) || in(n, 360, 364) || n == 371 ||
        in(n, 380, 387) || n == 393 || n == 394 || n == 400 || n == 419 || in(n, 422, 430) ||
        in(n, 443, 451) || n == 459 || n == 31027 || n == 31032)
        return "Object error";
    if (in(n, 482, 484)) return "Printer error";
    return "Software error";
}

bool IsFileFailureType(const QString& type) {
    return type == kFileType;
}

QString ReportSource(const QString& source, const QString& appTitle, const QString& version) {
    if (source.compare(appTitle, Qt::CaseInsensitive) == 0) return source + " v. " + version;
    return source;
}

QString FailureMessage(const FailureContext& c) {
    QStringList lines = {"An unexpected error has occured in this program.",
                         "Please write down the following information and report it at:",
                         BugReportAddress,
                         "",
                         "Error Number:  " + QString::number(c.number),
                         "Error Description:  " + c.description,
                         "Error Source:  " + c.source,
                         "Error Type:  " + c.type,
                         "Current Screen:  " + c.screen,
                         "Current Control:  " + c.control};
    // The last-file line appears only for the file type and only when a path is known, and it
    // shows the name without its folder.
    if (IsFileFailureType(c.type) && !c.lastFilePath.isEmpty())
        lines << "Last File: " + FileNameOf(c.lastFilePath);
    lines << ""
          << "This error has been logged to the file: " << c.logPath;
    return lines.join("\r\n");
}

QString FailureQuestion(const FailureContext& c, const QList<BackupNote>& backups) {
    QString text = FailureMessage(c);
    for (const BackupNote& b : backups) {
        text += "\r\n\r\n";
        text += (b.active ? "The current document '" : "The document '") + b.caption +
                "' has been saved to the file:\r\n" + b.path;
    }
    return text + "\r\n\r\nWould you like to report this error now?";
}

QString FailureLogRecord(const FailureContext& c) {
    // The C locale keeps the month digits and the AM/PM text independent of the user's language
    // settings.
    const QLocale C = QLocale::c();
    return QStringList{QString::number(c.number),
                       quoted(c.description),
                       quoted(c.source),
                       quoted(c.type),
                       quoted(c.screen),
                       quoted(c.control),
                       quoted(C.toString(c.when.date(), "MM-dd-yyyy")),
                       quoted(C.toString(c.when.time(), "h:mm AP"))}
        .join(',');
}

QString FailureQuery(const FailureContext& c) {
    // The number goes in as plain digits; each text field passes through queryValue, so an '&' or
    // '=' inside a description cannot start a new parameter.
    return "?ErrNum=" + QString::number(c.number) + "&ErrDescr=" + queryValue(c.description) +
           "&ErrSrc=" + queryValue(c.source) + "&ErrType=" + queryValue(c.type) +
           "&ErrScrn=" + queryValue(c.screen) + "&ErrCont=" + queryValue(c.control);
}

QString BackupFileName(int n) {
    // Any n of 1 or below gives the bare name; 2 gives tagfbackup2.htm, 3 gives tagfbackup3.htm.
    return n <= 1 ? QString("tagfbackup.htm") : "tagfbackup" + QString::number(n) + ".htm";
}

} // namespace tf
