// Typing before and after formatting the page: a generated page as sites serve it (many
// lines), the same page minified to one line, and that line after Format Page (the
// command, as the offer bar or the menu runs it). For each: open time, longest line,
// whether opening it offered to format it, the median cost of a typed key with the
// repaint after it (once deferred work has run), on the same character of the page; for
// the formatted one also the time the formatting took.
// Usage: bench_format [page.html | --size MB]   (default: a 1.9 MB page)
//        QT_QPA_PLATFORM=offscreen, or under X for a real window
#include "benchdoc.h"
#include "core/engine/appglobals.h"
#include "core/engine/settingsstore.h"
#include "editor/documents.h"
#include "editor/formatpage.h"
#include "editor/frmtemplate.h"
#include "editor/longlineoffer.h"
#include "editor/txtfile.h"
#include "mainwindow/formatpagecommand.h"
#include "mainwindow/mditagforge.h"
#include "startup/composition.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cstdio>

using namespace tf;
using bench::median;
using bench::ms;

namespace {

// Lets deferred work (the recovery copy of a modified page...) run before timing.
void settle() {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 2500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

double keyAndPaint(QWidget& main, TxtFile* ed) {
    settle();
    QVector<double> times;
    for (int i = 0; i < 15; ++i) {
        QElapsedTimer t;
        t.start();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QCoreApplication::sendEvent(ed, &key);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x");
        QCoreApplication::sendEvent(ed, &release);
        QCoreApplication::processEvents();
        ed->viewport()->repaint();
        main.repaint();
        times.append(ms(t));
    }
    return median(times);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    SetSettingsFile(dir.path() + "/settings.conf");
    InitProgramFolders(dir.path());
    QString page;
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == "--size")
        page = bench::RealisticPage(int(args[1].toDouble() * 1000000));
    else if (args.size() == 1)
        page = bench::BenchPage(argc, argv);
    else
        page = bench::RealisticPage();
    const QString minified = bench::Minified(page);

    WireProgram(); // the areas' commands and services, as at start-up

    MDITagforge main;
    main.resize(1200, 800);
    main.show();
    QCoreApplication::processEvents();
    std::printf("%-22s %9s %8s %9s %7s | %8s %9s | %s\n", "page", "MB", "lines", "longest",
                "offered", "open ms", "format ms", "key+paint ms (median of 15)");
    struct Variant {
        const char* name;
        const QString* text;
        bool format;
    };
    for (const Variant& v : {Variant{"as served (lines)", &page, false},
                             Variant{"minified (one line)", &minified, false},
                             Variant{"minified, formatted", &minified, true}}) {
        const QString path =
            dir.filePath(QString("page%1.html").arg(v.format ? 3 : v.text == &page));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return 2;
        const QByteArray bytes = v.text->toUtf8();
        f.write(bytes);
        f.close();
        QElapsedTimer t;
        t.start();
        frmTemplate* w = OpenDocument(path);
        if (!w) return 3;
        QCoreApplication::processEvents();
        main.repaint();
        const double openMs = ms(t);
        TxtFile* ed = w->txtFile;
        const bool offered = LongLineOfferOf(w) != nullptr;
        // The same character in every variant: the section nearest the middle.
        const int middle = int(ed->Text().indexOf("<section", ed->TextLength() / 2));
        ed->SetSelStart(middle);
        double formatMs = -1;
        if (v.format) {
            t.restart();
            FormatActivePage();
            QCoreApplication::processEvents();
            main.repaint();
            formatMs = ms(t);
        }
        const double key = keyAndPaint(main, ed);
        std::printf("%-22s %9.2f %8ld %9lld %7s | %8.1f %9s | %8.1f\n", v.name,
                    ed->Utf8Text().size() / 1e6,
                    ed->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT),
                    qlonglong(LongestLineLength(ed->Utf8Text())), offered ? "yes" : "no", openMs,
                    formatMs < 0 ? "" : qPrintable(QString::number(formatMs, 'f', 1)), key);
        std::fflush(stdout);
        w->SetModified(false);
        w->CloseWindow();
        QCoreApplication::processEvents();
    }
    return 0;
}
