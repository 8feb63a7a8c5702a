// Typing with Live Preview off and on, in one run, in a 2 MB page opened from a file:
// the time of one keystroke (key press and release through the editor, with the events
// it leaves) while typing fast (no pause long enough for a refresh), and while typing
// in bursts with pauses, so that refreshes run between and during the bursts; how long
// a refresh takes from the end of the pause until the browser has loaded the page, and
// the window thread's own share of it (copying the text out and starting the load).
// Usage: bench_livepreview [page.html]   (QT_QPA_PLATFORM=offscreen,
//        QTWEBENGINE_DISABLE_SANDBOX=1 when run as root)
#include "benchdoc.h"
#include "core/engine/appglobals.h"
#include "core/engine/settingsstore.h"
#include "core/webview.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "editor/txtfile.h"
#include "mainwindow/mditagforge.h"
#include "preview/engine/livepreview.h"
#include "preview/frmbrowser.h"
#include "preview/livepreview.h"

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

double p99(QVector<double> v) {
    std::sort(v.begin(), v.end());
    return v[int((v.size() - 1) * 0.99)];
}

void report(const char* what, const QVector<double>& v) {
    std::printf("  %-52s median %7.3f ms, p99 %7.3f ms (%lld keys)\n", what, median(v), p99(v),
                qlonglong(v.size()));
}

// Lets events run for a while (timers, the browser's loading).
void runFor(int msecs) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < msecs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

struct Bursts {
    QVector<double> keys;
    QVector<double> refreshMs; // from the end of the pause to the page loaded
    int refreshes = 0;
};

// Bursts of keys, each followed by a pause longer than the live preview's.
Bursts typeInBursts(TxtFile* ed, int bursts, int keysPerBurst, LazyWebView* web) {
    Bursts out;
    QElapsedTimer sincePause;
    bool waiting = false;
    QObject guard;
    if (web) {
        QObject::connect(web, &LazyWebView::loadFinished, &guard, [&] {
            ++out.refreshes;
            if (waiting) {
                out.refreshMs << ms(sincePause) - LivePreviewPauseMs;
                waiting = false;
            }
        });
    }
    for (int b = 0; b < bursts; ++b) {
        for (int k = 0; k < keysPerBurst; ++k)
            out.keys << keystroke(ed, k);
        sincePause.start();
        waiting = true;
        runFor(LivePreviewPauseMs + 700);
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    SetSettingsFile(dir.path() + "/settings.conf");
    InitProgramFolders(dir.path());
    const QByteArray page = bench::BenchPage(argc, argv).toUtf8();
    const QString path = dir.filePath("page.html");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return 2;
    f.write(page);
    f.close();

    MDITagforge main;
    main.resize(1280, 900);
    main.show();
    frmTemplate* w = OpenDocument(path);
    if (!w) return 3;
    TxtFile* ed = w->txtFile;
    ed->SetSelStart(ed->TextLength() / 2);
    ed->setFocus();
    runFor(200);
    const int fast = 400;
    std::printf("%s: %.1f MB, %lld characters\n", qPrintable(QFileInfo(path).fileName()),
                page.size() / 1048576.0, qlonglong(ed->TextLength()));

    QVector<double> offFast;
    for (int i = 0; i < fast; ++i)
        offFast << keystroke(ed, i);
    const Bursts offBursts = typeInBursts(ed, 12, 8, nullptr);

    // On: the browser beside the page, once its first page is in.
    QElapsedTimer t;
    t.start();
    if (!SetLivePreview(true)) return 4;
    LazyWebView* web = frmBrowser::Current()->brwWebBrowser;
    bool loaded = false;
    QObject::connect(web, &LazyWebView::loadFinished, &app, [&] { loaded = true; });
    while (!loaded && t.elapsed() < 120000)
        runFor(20);
    if (!loaded) return 5;
    std::printf("  live preview on, first page shown (web engine started): %.0f ms\n", ms(t));
    ed->setFocus();

    QVector<double> onFast;
    for (int i = 0; i < fast; ++i)
        onFast << keystroke(ed, i);
    runFor(LivePreviewPauseMs + 1500);
    const Bursts onBursts = typeInBursts(ed, 12, 8, web);

    // The window thread's share of a refresh: the text copied out of the editor.
    QVector<double> copy;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer c;
        c.start();
        const QByteArrayView bytes = ed->Utf8Text();
        const QByteArray out(bytes.data(), bytes.size());
        copy << ms(c);
        if (out.isEmpty()) return 6;
    }

    report("keystroke, typing fast, live preview off", offFast);
    report("keystroke, typing fast, live preview on", onFast);
    report("keystroke, bursts with pauses, live preview off", offBursts.keys);
    report("keystroke, bursts with pauses, live preview on", onBursts.keys);
    std::printf("  refreshes while typing in bursts: %d for %d pauses; a refresh from the end\n"
                "  of the pause until the page is loaded: median %.0f ms; the text copied\n"
                "  out on the window's thread: median %.2f ms\n",
                onBursts.refreshes, 12,
                onBursts.refreshMs.isEmpty() ? 0 : median(onBursts.refreshMs), median(copy));

    SetLivePreview(false);
    w->SetModified(false);
    w->close();
    runFor(100);
    return 0;
}
