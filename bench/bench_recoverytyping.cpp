// Typing into a 2 MB page while recovery records are kept: the time of one keystroke
// (key press and release through the editor, with the events it leaves) with recovery
// off and on, and the time of the record write that follows a pause in typing.
// Usage: bench_recoverytyping [page.html]   (QT_QPA_PLATFORM=offscreen)
#include "benchdoc.h"
#include "core/engine/appglobals.h"
#include "core/engine/settingsstore.h"
#include "editor/docrecovery.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "editor/txtfile.h"
#include "mainwindow/mditagforge.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cstdio>

using namespace tf;
using bench::median;
using bench::ms;

namespace {

QVector<double> typeKeys(TxtFile* ed, int count) {
    QVector<double> times;
    for (int i = 0; i < count; ++i) {
        const QChar c = QChar(u'a' + i % 26);
        QElapsedTimer t;
        t.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + i % 26, Qt::NoModifier, c);
        QCoreApplication::sendEvent(ed, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + i % 26, Qt::NoModifier, c);
        QCoreApplication::sendEvent(ed, &release);
        QCoreApplication::processEvents();
        times << ms(t);
    }
    return times;
}

double maxOf(const QVector<double>& v) {
    return *std::max_element(v.begin(), v.end());
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    SetSettingsFile(dir.path() + "/settings.conf");
    InitProgramFolders(dir.path());
    const QString page = bench::BenchPage(argc, argv);
    MDITagforge main;
    main.show();
    frmTemplate* w = NewDocument();
    TxtFile* ed = w->txtFile;
    ed->SetText(page);
    ed->SetSelStart(int(page.size() / 2));
    ed->setFocus();
    QCoreApplication::processEvents();
    const int keys = 300;

    const QVector<double> off = typeKeys(ed, keys);
    if (!StartDocumentRecovery(dir.filePath("recovery"))) return 1;
    const QVector<double> on = typeKeys(ed, keys);

    QVector<double> writes;
    for (int i = 0; i < 15; ++i) {
        QElapsedTimer t;
        t.start();
        if (!WriteRecoveryRecordNow(w)) return 2;
        writes << ms(t);
    }
    std::printf("page: %lld characters\n", qlonglong(ed->TextLength()));
    std::printf("keystroke, recovery off: median %.3f ms, max %.3f ms\n", median(off), maxOf(off));
    std::printf("keystroke, recovery on:  median %.3f ms, max %.3f ms\n", median(on), maxOf(on));
    std::printf("record write after a pause (not during typing): median %.1f ms\n", median(writes));
    w->SetModified(false);
    EndDocumentRecovery();
    return 0;
}
