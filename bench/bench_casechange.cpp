// Tag case conversion on a large page: the engine alone and ChangeTagCase on the
// active document (upper, then lower), with the undo step.
// Usage: bench_casechange [page.html]   (QT_QPA_PLATFORM=offscreen)
#include "benchdoc.h"
#include "core/engine/settingsstore.h"
#include "editor/casechange.h"
#include "editor/coloring.h"
#include "editor/documents.h"
#include "editor/engine/casechange.h"
#include "editor/txtfile.h"
#include "mainwindow/mditagforge.h"
#include "startup/composition.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace tf;

using bench::median;
using bench::ms;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // The settings file lives in a temporary folder, which QTemporaryDir removes when main
    // returns, so the run reads and writes only its own settings.
    SetSettingsFile(dir.path() + "/settings.conf");
    const QString page = bench::BenchPage(argc, argv);
    const int runs = 3;

    QVector<double> engine;
    int changed = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        // The engine alone works on the plain string with no editor; only the last run's count of
        // changed tags is printed.
        const CaseChangeResult r = ChangeTagCaseText(page, true);
        engine << ms(t);
        changed = int(r.changed.size());
    }
    std::printf("page: %lld characters; engine alone (upper): %.1f ms, %d tags changed\n",
                qlonglong(page.size()), median(engine), changed);

    WireProgram(); // the areas' commands and services, as at start-up

    MDITagforge main;
    main.show();
    NewDocument();
    TxtFile* ed = ActiveEditor();
    QVector<double> upper, lower, undo;
    for (int i = 0; i < runs; ++i) {
        // Each run resets and recolours the page so every upper pass starts from the same text,
        // and the pending events run outside the timed spans.
        ed->SetText(page);
        ColorizeDocument(false);
        app.processEvents();
        QElapsedTimer t;
        t.start();
        ChangeTagCase("Upper");
        upper << ms(t);
        app.processEvents();
        t.restart();
        ChangeTagCase("Lower");
        lower << ms(t);
        app.processEvents();
        t.restart();
        // Undo takes back only the lower pass.
        ed->undo();
        undo << ms(t);
    }
    // After that undo the text should be the upper-case page, so matching the original page draws
    // the warning.
    if (ed->Text() == page) std::printf("    WARNING: undo did not give the upper-case page\n");
    // Each figure is the median of the three runs.
    std::printf(
        "ChangeTagCase: upper %.1f ms, lower %.1f ms (with progress window); undo %.1f ms\n",
        median(upper), median(lower), median(undo));
    return 0;
}
