/*
 * Numbers, names and writes temporary copies. WriteTempCopy takes the next number from a file-wide
 * counter, builds the native path in the temporary folder and writes the bytes through QSaveFile,
 * which replaces the target only when commit succeeds.
 */
#include "preview/engine/tempcopy.h"

#include "core/engine/appglobals.h"
#include "core/engine/programfiles.h"

#include <QDir>
#include <QSaveFile>

namespace tf {
namespace {
int g_copies = 0;
}

QString TempCopyName(int n) {
    return "temp" + QString::number(n) + ".htm";
}

int NextTempCopyNumber() {
    return ++g_copies;
}

void ResetTempCopyCounter() {
    g_copies = 0;
}

QByteArray TempCopyBytes(const QString& text) {
    return QByteArray("\xEF\xBB\xBF") + (text + QStringLiteral("\r\n")).toUtf8();
}

TempCopyResult WriteTempCopy(const QString& text) {
    TempCopyResult r;
    const int n = NextTempCopyNumber();
    r.path = QDir::toNativeSeparators(QDir(TempFolder).filePath(TempCopyName(n)));
    // Set before any check can fail, so the result and LastFilePath name the copy even when
    // writing fails, and that number stays used.
    LastFilePath = r.path;
    if (!EnsureTempFolder(&r.error)) return r;
    QSaveFile f(r.path);
    if (!f.open(QIODevice::WriteOnly)) {
        r.error = f.errorString();
        return r;
    }
    f.write(TempCopyBytes(text));
    if (!f.commit()) {
        r.error = f.errorString();
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace tf
