// Huge and hostile pages in a real document window: open, colour (and stop colouring
// with Esc), show, type and save, with the time of each step and the peak memory of the
// process. Each page runs in a process of its own, so that its peak is its own.
// Usage: bench_hugefiles [page ...]   pages: huge10 huge100 longline lessthan tags, or
//        the path of a file of your own (measured on a copy: the file stays as it is)
//        (QT_QPA_PLATFORM=offscreen; without pages, all the named ones)
#include "benchdoc.h"
#include "core/engine/appglobals.h"
#include "core/engine/settingsstore.h"
#include "editor/coloring.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "editor/txtfile.h"
#include "mainwindow/mditagforge.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

using namespace tf;
using bench::ms;

namespace {

double peakMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

// Writes the named page, or copies the file a page names; answers its size in bytes.
qint64 writePage(const QString& name, const QString& path) {
    if (QFileInfo(name).isFile()) return QFile::copy(name, path) ? QFileInfo(path).size() : -1;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return -1;
    const qint64 mb = 1 << 20;
    if (name.startsWith("huge")) {
        const QByteArray block = bench::GeneratedPage(2 * int(mb)).toUtf8();
        const qint64 target = name.mid(4).toLongLong() * mb;
        while (f.size() < target)
            f.write(block);
    } else if (name == "longline") {
        // One line of 10 MB: tags and words, no line break.
        const QByteArray unit = "<b>word</b> <a href=\"x.html\">link</a> text ";
        QByteArray line;
        line.reserve(10 * mb + unit.size());
        while (line.size() < 10 * mb)
            line += unit;
        f.write(line);
    } else if (name == "lessthan") {
        f.write(QByteArray(10 * mb, '<'));
    } else if (name == "tags") {
        // 1,000,000 tags.
        for (int i = 0; i < 500000; ++i)
            f.write("<p>x</p>\r\n");
    } else {
        return -1;
    }
    return f.size();
}

int runPage(const QString& name) {
    QTemporaryDir dir;
    SetSettingsFile(dir.path() + "/settings.conf");
    InitProgramFolders(dir.path());
    const bool ownFile = QFileInfo(name).isFile();
    const QString path = dir.filePath(ownFile ? QFileInfo(name).fileName() : name + ".html");
    const qint64 bytes = writePage(name, path);
    if (bytes < 0) {
        std::fprintf(stderr, "%s %s\n", ownFile ? "cannot copy" : "unknown page", qPrintable(name));
        return 2;
    }
    MDITagforge main;
    main.show();
    QCoreApplication::processEvents();
    const double baseMb = peakMb();

    QElapsedTimer t;
    t.start();
    frmTemplate* w = LoadIntoEditor(path);
    if (!w) return 3;
    const double openMs = ms(t);
    TxtFile* ed = w->txtFile;

    t.restart();
    main.grab(); // the first paint of the page
    const double paintMs = ms(t);

    // Esc a moment into the colouring: how soon the pass lets go.
    QElapsedTimer sinceEsc;
    QTimer::singleShot(150, [&] {
        sinceEsc.start();
        QKeyEvent* esc = new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::postEvent(ed, esc);
    });
    t.restart();
    ColorizeDocument(true);
    const double stoppedMs = ms(t);
    const double escMs = sinceEsc.isValid() ? ms(sinceEsc) : -1;
    QCoreApplication::processEvents();

    t.restart();
    ColorizeDocument(false);
    const double colourMs = ms(t);

    // A keystroke at the end of the text (the end of the long line).
    ed->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    t.restart();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QCoreApplication::sendEvent(ed, &key);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x");
    QCoreApplication::sendEvent(ed, &release);
    QCoreApplication::processEvents();
    main.grab();
    const double keyMs = ms(t);

    t.restart();
    const bool saved = w->SaveFile(path, false);
    const double saveMs = ms(t);

    std::printf("%-9s %7.1f MB | open %8.1f ms | paint %7.1f ms | Esc %s after %.0f ms: "
                "let go in %6.1f ms | colour %8.1f ms (%6.1f ms/MB) | key+paint %7.1f ms | "
                "save %7.1f ms%s | peak %7.1f MB (%.1f x file over %.1f MB at start)\n",
                qPrintable(QFileInfo(path).fileName()), bytes / 1048576.0, openMs, paintMs,
                escMs >= 0 ? "stopped" : "missed ", stoppedMs - std::max(0.0, escMs), escMs,
                colourMs, colourMs / (bytes / 1048576.0), keyMs, saveMs, saved ? "" : " FAILED",
                peakMb(), (peakMb() - baseMb) / (bytes / 1048576.0), baseMb);
    std::fflush(stdout);
    w->SetModified(false);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList pages = app.arguments().mid(1);
    const bool child = pages.size() == 2 && pages.first() == "--page";
    if (child) return runPage(pages.last());
    if (pages.isEmpty()) pages = {"huge10", "huge100", "longline", "lessthan", "tags"};
    int rc = 0;
    for (const QString& page : pages) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QCoreApplication::applicationFilePath(), {"--page", page});
        p.waitForFinished(-1);
        if (p.exitCode() != 0 || p.exitStatus() != QProcess::NormalExit) {
            std::printf("%s: FAILED (exit %d)\n", qPrintable(page), p.exitCode());
            rc = 1;
        }
    }
    return rc;
}
