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
#include "startup/composition.h"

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

// One keystroke: the key's handling (the editor's change, and with recovery on the
// hand-over of the edit), and with the events it leaves (the repaint).
struct Key {
    double handled = 0;
    double total = 0;
};

Key keystroke(TxtFile* ed, int i) {
    const QChar c = QChar(u'a' + i % 26);
    QElapsedTimer t;
    t.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A + i % 26, Qt::NoModifier, c);
    QCoreApplication::sendEvent(ed, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + i % 26, Qt::NoModifier, c);
    QCoreApplication::sendEvent(ed, &release);
    const double handled = ms(t);
    QCoreApplication::processEvents();
    return {handled, ms(t)};
}

QVector<Key> typeKeys(TxtFile* ed, int count) {
    QVector<Key> keys;
    for (int i = 0; i < count; ++i)
        keys << keystroke(ed, i);
    return keys;
}

double p99(QVector<double> v) {
    std::sort(v.begin(), v.end());
    return v[int((v.size() - 1) * 0.99)];
}

void report(const char* what, const QVector<Key>& keys) {
    QVector<double> handled, total;
    for (const Key& k : keys) {
        handled << k.handled;
        total << k.total;
    }
    std::printf("  %-44s median %8.3f ms, p99 %8.3f ms | handling alone: median %6.3f ms, "
                "p99 %6.3f ms\n",
                what, median(total), p99(total), median(handled), p99(handled));
}

int runPage(const QString& path, const QString& root, int keys) {
    QElapsedTimer t;
    t.start();
    frmTemplate* w = OpenDocument(path);
    if (!w) return 3;
    TxtFile* ed = w->txtFile;
    std::printf("%s: %.1f MB, %lld characters (opened in %.0f ms), %d keystrokes each\n",
                qPrintable(QFileInfo(path).fileName()), QFileInfo(path).size() / 1048576.0,
                qlonglong(ed->TextLength()), ms(t), keys);
    ed->SetSelStart(ed->TextLength() / 2);
    ed->setFocus();
    QCoreApplication::processEvents();

    // Off, then on: the same place in the same page.
    const QVector<Key> off = typeKeys(ed, keys);
    w->SetModified(false);
    if (!StartDocumentRecovery(root)) return 1;
    JournalWriter* journal = DocumentRecoveryJournal();

    // The first edit of the unmodified page: the record begins, its base is copied
    // (once the key's event is over), and the journal's thread writes it.
    t.restart();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QCoreApplication::sendEvent(ed, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x");
    QCoreApplication::sendEvent(ed, &release);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    const double firstMs = ms(t);
    t.restart();
    journal->Sync();
    const double baseMs = ms(t);
    QCoreApplication::processEvents();

    const QVector<Key> on = typeKeys(ed, keys);

    // Typing on while the base is written (the record begins again).
    w->SetModified(false);
    keystroke(ed, 0);
    const QVector<Key> onWhileBase = typeKeys(ed, std::max(20, keys / 4));
    journal->Sync();

    // A keystroke after a pause, until its entry is synced.
    QVector<double> synced;
    for (int i = 0; i < 10; ++i) {
        QThread::msleep(400);
        QElapsedTimer s;
        s.start();
        QKeyEvent p(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, "y");
        QCoreApplication::sendEvent(ed, &p);
        QKeyEvent r(QEvent::KeyRelease, Qt::Key_Y, Qt::NoModifier, "y");
        QCoreApplication::sendEvent(ed, &r);
        journal->Sync();
        synced << ms(s);
        QCoreApplication::processEvents();
    }

    report("keystroke, recovery off", off);
    report("keystroke, recovery on", on);
    report("keystroke, recovery on, base being written", onWhileBase);
    std::printf("  first edit of the unmodified page (record begins, base copied): %.1f ms\n"
                "  base written and synced by the journal's thread: %.0f ms\n"
                "  a keystroke after a pause until its entry is synced: median %.1f ms\n",
                firstMs, baseMs, median(synced));

    // A small page typed while this one's base is written anew.
    frmTemplate* small = NewDocument();
    small->txtFile->SetText(bench::GeneratedPage(20000));
    small->txtFile->SetSelStart(10000);
    w->SetModified(false);
    w->BringToFront();
    keystroke(ed, 0);
    small->BringToFront();
    small->txtFile->setFocus();
    report("keystroke in a 20 KB page meanwhile", typeKeys(small->txtFile, 200));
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
    WireProgram(); // the areas' commands and services, as at start-up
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
        rc = std::max(rc, runPage(path, dir.filePath("recovery"), mb ? 60 : 400));
        QFile::remove(path);
    }
    return rc;
}
