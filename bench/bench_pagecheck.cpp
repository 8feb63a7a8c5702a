// Checking a large page: the time of a whole check (reading and parsing, then the
// version checks, which cannot be cancelled), its peak memory, how soon a cancel takes
// effect, and what the thread that starts checks sees meanwhile (the longest wait of its
// event loop, and the time from starting a new check over a running one to the new
// result).
// Usage: bench_pagecheck [page.html]   (without a page: a generated page of 20 MB)
#include "benchdoc.h"
#include "core/engine/pagecheck.h"
#include "tools/engine/pagecheckrunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <sys/resource.h>
#include <thread>

using namespace tf;
using bench::ms;

namespace {

double peakMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString page = argc > 1 ? bench::BenchPage(argc, argv) : bench::GeneratedPage(20 << 20);
    const double mb = page.toUtf8().size() / 1048576.0;
    const double baseMb = peakMb();

    // A whole check on this thread.
    QElapsedTimer t;
    double readMs = 0;
    PageCheckHooks hooks;
    hooks.progress = [&](double f) {
        if (f >= 1.0) readMs = ms(t);
    };
    t.start();
    const PageCheckResult r = CheckPage(page, PageCheckOptions{}, hooks);
    const double totalMs = ms(t);
    std::printf("page %.1f MB | check %.0f ms (%.0f ms/MB): read and parse %.0f ms, version "
                "checks %.0f ms | %s | peak %.0f MB over %.0f MB before (%.1f x page)\n",
                mb, totalMs, totalMs / mb, readMs, totalMs - readMs,
                qPrintable(PageCheckSummary(r)), peakMb(), baseMb, (peakMb() - baseMb) / mb);
    std::fflush(stdout);

    // Cancelling part way through the reading, and 50 ms into the version checks (which
    // run to their end: the check stops after them).
    for (const double at : {0.1, 0.5, 0.9, 1.0}) {
        std::atomic<bool> stop = false;
        std::atomic<bool> read = false;
        QElapsedTimer since;
        PageCheckHooks h;
        h.progress = [&](double f) {
            if (at < 1.0 && !stop && f >= at) {
                since.start();
                stop = true;
            }
            if (f >= 1.0) read = true;
        };
        h.cancelled = [&] { return stop.load(); };
        PageCheckResult c;
        std::thread checking([&] { c = CheckPage(page, PageCheckOptions{}, h); });
        if (at >= 1.0) {
            while (!read)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            since.start();
            stop = true;
        }
        checking.join();
        std::printf("cancel %s: %s, the check ended %.1f ms after the cancel\n",
                    at < 1.0 ? qPrintable(QString("at %1% of the reading").arg(at * 100))
                             : "in the version checks",
                    c.cancelled ? "cancelled" : "NOT CANCELLED", ms(since));
        std::fflush(stdout);
    }

    // Through the runner: a new check over a running one, and the event loop meanwhile.
    PageCheckRunner runner;
    double longestWait = 0;
    QElapsedTimer sinceTick;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longestWait = std::max(longestWait, ms(sinceTick));
        sinceTick.restart();
    });
    quint64 replacement = 0;
    QElapsedTimer sinceReplace;
    double firstMs = -1;
    QObject::connect(&runner, &PageCheckRunner::Progress, [&](quint64, double f) {
        if (replacement || f < 0.5) return;
        sinceReplace.start();
        replacement =
            runner.Start("<!DOCTYPE html>\n<title>t</title>\n<p>x</span>", PageCheckOptions{});
    });
    QObject::connect(&runner, &PageCheckRunner::Finished,
                     [&](quint64 check, const PageCheckResult&) {
                         if (check != replacement) return; // never happens: it was cancelled
                         firstMs = ms(sinceReplace);
                         app.quit();
                     });
    sinceTick.start();
    tick.start();
    t.restart();
    runner.Start(page, PageCheckOptions{});
    app.exec();
    std::printf("runner: new check over a running one (at 50%%) answered in %.1f ms | longest "
                "wait of the event loop meanwhile %.1f ms (1 ms timer)\n",
                firstMs, longestWait);
    return 0;
}
