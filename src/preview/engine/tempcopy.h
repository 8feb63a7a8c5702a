// Temporary copies of a document for the browsers: "temp" + n + ".htm" in the
// program's temporary folder, n counting the copies made since the program started
// (1, 2, ...; one counter for the internal and the external browser). A copy holds the
// editor's text followed by CR LF, in UTF-8 with a byte order mark: a browser reads the
// mark before anything else, so the page shows the characters of the editor whatever
// charset its meta tag names. Copies never enter the recent-file list (they lie in the
// temporary folder), and the folder is removed at exit.
#pragma once

#include <QByteArray>
#include <QString>

namespace tf {

QString TempCopyName(int n);
// The number of the next copy (counts up from 1).
int NextTempCopyNumber();
// Starts counting from 1 again (tests).
void ResetTempCopyCounter();

QByteArray TempCopyBytes(const QString& text);

struct TempCopyResult {
    bool ok = false;
    QString path;  // native path of the copy (also when writing it failed)
    QString error; // the reason when ok is false
};
// Creates the temporary folder when missing and writes the next copy. LastFilePath
// names the copy.
TempCopyResult WriteTempCopy(const QString& text);

} // namespace tf
