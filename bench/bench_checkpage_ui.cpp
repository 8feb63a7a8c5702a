// Check Page in the main window on a large page: what the window's thread spends to
// start a check (the copy of the text) and to take its result in (places and the
// Problems pane), and typing while the check runs: each key's handling with its events,
// against the same keys with no check running.
// Usage: bench_checkpage_ui [page.html | --size MB]   (default: a 20 MB page)
//        QT_QPA_PLATFORM=offscreen, or under X for a real window
#include "benchdoc.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/appglobals.h"
#include "core/engine/settingsstore.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "editor/txtfile.h"
#include "mainwindow/mditagforge.h"
#include "tools/checkpage.h"
#include "tools/problemspane.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cstdio>

using namespace tf;
using bench::median;
using bench::ms;

namespace {

// One typed key and the events it leaves.
double typeKey(TxtFile* ed) {
    QElapsedTimer t;
    t.start();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QCoreApplication::sendEvent(ed, &key);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x");
    QCoreApplication::sendEvent(ed, &release);
    QCoreApplication::processEvents();
    return ms(t);
}

double maxOf(const QVector<double>& v) {
    return v.isEmpty() ? 0 : *std::max_element(v.begin(), v.end());
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    SetSettingsFile(dir.path() + "/settings.conf");
    InitProgramFolders(dir.path());
    const QStringList args = app.arguments().mid(1);
    QString page;
    if (args.size() == 2 && args[0] == "--size")
        page = bench::RealisticPage(int(args[1].toDouble() * 1000000));
    else if (args.size() == 1)
        page = bench::BenchPage(argc, argv);
    else
        page = bench::RealisticPage(20000000);

    MDITagforge main;
    main.resize(1200, 800);
    main.show();
    frmTemplate* w = NewDocument();
    TxtFile* ed = w->txtFile;
    ed->SetText(page);
    ed->SetSelStart(ed->TextLength() / 2);
    ed->setFocus();
    QCoreApplication::processEvents();

    QVector<double> idle;
    for (int i = 0; i < 30; ++i)
        idle.append(typeKey(ed));

    QElapsedTimer total;
    total.start();
    QElapsedTimer t;
    t.start();
    RunCommand(cmd::mnuCheckPageItem);
    const double startMs = ms(t);
    QVector<double> during;
    while (!CheckedPageOf(w) && total.elapsed() < 600000) {
        during.append(typeKey(ed));
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 20 && !CheckedPageOf(w))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const double checkMs = ms(total);
    const CheckedPage* result = CheckedPageOf(w);

    std::printf("page %.1f MB, %d problems | check %.0f ms | start on the window's thread %.1f "
                "ms\n",
                page.toUtf8().size() / 1048576.0, result ? int(result->problems.size()) : -1,
                checkMs, startMs);
    std::printf("typed keys: %d while checking, median %.2f ms, longest %.1f ms (the result "
                "taken in falls in one of them) | with no check: median %.2f ms, longest %.1f "
                "ms\n",
                int(during.size()), during.isEmpty() ? 0 : median(during), maxOf(during),
                median(idle), maxOf(idle));
    return result ? 0 : 1;
}
