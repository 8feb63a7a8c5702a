// Typing with recovery records kept, in a 2 MB page and a 100 MB page opened from a
// file: the time of one keystroke (key press and release through the editor, with the
// events it leaves) with recovery off and on, in one run; the first edit after the
// page became modified (the record's base is copied then); how long the base and the
// journal take to reach the disk (on the journal's threads, not the window's); and
// typing in a small page while the large page's base is being written.
// Usage: bench_recoverytyping [page.html]   (QT_QPA_PLATFORM=offscreen; the page named
//        replaces the 2 MB one, the 100 MB page repeats it)
#include "benchdoc.h"
#include "core/engine/appglobals.h"
#include "core/engine/journalwriter.h"
#include "core/engine/settingsstore.h"
#include "editor/docrecovery.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "editor/txtfile.h"
#include "mainwindow/mditagforge.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

using namespace tf;
using bench::median;
using bench::ms;

namespace {

double keystroke(TxtFile* ed, int i) {
    const QChar c = QChar(u'a' + i % 26);
    QElapsedTimer t;
    t.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A + i % 26, Qt::NoModifier, c);
    QCoreApplication::sendEvent(ed, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + i % 26, Qt::NoModifier, c);
    QCoreApplication::sendEvent(ed, &release);
    QCoreApplication::processEvents();
    return ms(t);
}

QVector<double> typeKeys(TxtFile* ed, int count) {
    QVector<double> times;
    for (int i = 0; i < count; ++i)
        times << keystroke(ed, i);
    return times;
}

double p99(QVector<double> v) {
    std::sort(v.begin(), v.end());
    return v[int((v.size() - 1) * 0.99)];
}

void report(const char* what, const QVector<double>& v) {
    std::printf("  %-52s median %7.3f ms, p99 %7.3f ms, max %7.3f ms\n", what, median(v), p99(v),
                *std::max_element(v.begin(), v.end()));
}

int runPage(const QString& path, const QString& root) {
    QElapsedTimer t;
    t.start();
    frmTemplate* w = LoadIntoEditor(path);
    if (!w) return 3;
    TxtFile* ed = w->txtFile;
    std::printf("%s: %.1f MB, %lld characters (opened in %.0f ms)\n",
                qPrintable(QFileInfo(path).fileName()), QFileInfo(path).size() / 1048576.0,
                qlonglong(ed->TextLength()), ms(t));
    ed->SetSelStart(ed->TextLength() / 2);
    ed->setFocus();
    QCoreApplication::processEvents();
    const int keys = 400;

    // Off, then on: the same place in the same page.
    const QVector<double> off = typeKeys(ed, keys);
    w->SetModified(false);
    if (!StartDocumentRecovery(root)) return 1;
    JournalWriter* journal = DocumentRecoveryJournal();

    QElapsedTimer sinceFirst;
    sinceFirst.start();
    const double first = keystroke(ed, 0); // the page becomes modified: its base is copied
    const QVector<double> onWhileBase = typeKeys(ed, keys);
    journal->Sync();
    const double baseMs = ms(sinceFirst);
    const QVector<double> on = typeKeys(ed, keys);

    // A keystroke, then until its entry is synced (a pause: synced at once).
    QVector<double> synced;
    for (int i = 0; i < 20; ++i) {
        QThread::msleep(400);
        QElapsedTimer s;
        s.start();
        keystroke(ed, i);
        journal->Sync();
        synced << ms(s);
    }

    std::printf("  first edit after the page became modified (base copied): %.1f ms\n", first);
    report("keystroke, recovery off", off);
    report("keystroke, recovery on, while the base is written", onWhileBase);
    report("keystroke, recovery on", on);
    std::printf("  base on disk %.0f ms after the first edit; a keystroke after a pause is "
                "synced in %.1f ms (median)\n",
                baseMs, median(synced));

    // A small page typed while this one's record starts again (its base written anew).
    frmTemplate* small = NewDocument();
    small->txtFile->SetText(bench::GeneratedPage(20000));
    small->txtFile->SetSelStart(10000);
    w->SetModified(false);
    w->BringToFront();
    keystroke(ed, 0);
    small->BringToFront();
    small->txtFile->setFocus();
    const QVector<double> smallKeys = typeKeys(small->txtFile, keys);
    report("keystroke in a 20 KB page while this base is written", smallKeys);
    journal->Sync();

    small->SetModified(false);
    w->SetModified(false);
    EndDocumentRecovery();
    small->close();
    w->close();
    QCoreApplication::processEvents();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    SetSettingsFile(dir.path() + "/settings.conf");
    InitProgramFolders(dir.path());
    const QByteArray page = bench::BenchPage(argc, argv).toUtf8();
    MDITagforge main;
    main.show();
    int rc = 0;
    for (const qint64 mb : {qint64(0), qint64(100)}) {
        const QString path = dir.filePath(mb ? "page100.html" : "page.html");
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return 2;
        do
            f.write(page);
        while (f.size() < mb * 1048576);
        f.close();
        rc = std::max(rc, runPage(path, dir.filePath("recovery")));
        QFile::remove(path);
    }
    return rc;
}
