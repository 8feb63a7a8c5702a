// Huge and hostile pages in a real document window: open, colour (and stop colouring
// with Esc), show, type and save, with the time of each step and the peak memory of the
// process. Beside each, the floor: the same bytes handed to a bare editor widget once
// with one styling call and shown, and a plain copy of the file (cp) beside the unedited
// save. Each page and each floor runs in a process of its own, so that its peak is its own.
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
#include "startup/composition.h"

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

// What a page is called in the temporary folder and the figures: a file of the user's
// by its own name without the extension.
QString stemOf(const QString& name) {
    return QFileInfo(name).isFile() ? QFileInfo(name).completeBaseName() : name;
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

// The widget's own floor for a page: its bytes read and handed once (undo off) to the
// editor widget as the program sets it up (UTF-8, the line index of character
// positions), one styling call over the whole text, and the first paint.
int runFloor(const QString& page) {
    const QString name = stemOf(page);
    QTemporaryDir dir;
    const QString path = dir.filePath(name + ".html");
    const qint64 bytes = writePage(page, path);
    if (bytes < 0) return 2;
    TxtFile ed;
    ed.resize(1000, 700);
    ed.show();
    QCoreApplication::processEvents();
    const double baseMb = peakMb();
    QElapsedTimer t;
    t.start();
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return 3;
        const QByteArray text = f.readAll();
        ed.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0L);
        ed.SendScintilla(QsciScintillaBase::SCI_SETTEXT, text.constData());
        ed.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1L);
    }
    const long length = ed.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    {
        const QByteArray styles(length, '\1');
        ed.SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0L, 0L);
        ed.SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, uintptr_t(length),
                         styles.constData());
    }
    const double openMs = ms(t);
    t.restart();
    ed.grab();
    const double paintMs = ms(t);
    std::printf("%-9s %7.1f MB | floor: bytes to a bare widget, one styling call: open %8.1f ms | "
                "paint %7.1f ms | peak %7.1f MB (%.1f x file over %.1f MB at start)\n",
                qPrintable(name), bytes / 1048576.0, openMs, paintMs, peakMb(),
                (peakMb() - baseMb) / (bytes / 1048576.0), baseMb);
    std::fflush(stdout);
    return 0;
}

int runPage(const QString& page) {
    const QString name = stemOf(page);
    QTemporaryDir dir;
    SetSettingsFile(dir.path() + "/settings.conf");
    InitProgramFolders(dir.path());
    const QString path = dir.filePath(name + ".html");
    const qint64 bytes = writePage(page, path);
    if (bytes < 0) {
        std::fprintf(stderr, "%s %s\n", QFileInfo(page).isFile() ? "cannot copy" : "unknown page",
                     qPrintable(page));
        return 2;
    }
    WireProgram(); // the areas' commands and services, as at start-up
    MDITagforge main;
    main.show();
    QCoreApplication::processEvents();
    const double baseMb = peakMb();

    QElapsedTimer t;
    t.start();
    frmTemplate* w = OpenDocument(path);
    if (!w) return 3;
    const double openMs = ms(t);
    TxtFile* ed = w->txtFile;

    t.restart();
    main.grab(); // the first paint of the page
    const double paintMs = ms(t);
    const double openPeakMb = peakMb();

    // An unedited save beside a plain copy of the file.
    const QString copyPath = dir.filePath(name + "-cp.html");
    t.restart();
    QProcess::execute("cp", {path, copyPath});
    const double copyMs = ms(t);
    // A save flushes the file to the disk before it takes the old one's place; so here.
    // (Each step starts with nothing left to write: a flush may write out other files'
    // data as well.)
    QProcess::execute("sync", {});
    t.restart();
    QProcess::execute("cp", {path, copyPath + "2"});
    QProcess::execute("sync", {copyPath + "2"});
    const double copySyncMs = ms(t);
    QProcess::execute("sync", {});
    const QString savedPath = dir.filePath(name + "-saved.html");
    t.restart();
    const bool uneditedSaved = w->SaveFile(savedPath, false);
    const double uneditedMs = ms(t);
    const bool identical = QProcess::execute("cmp", {"-s", path, savedPath}) == 0;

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

    std::printf("%-9s %7.1f MB | open %8.1f ms | paint %7.1f ms | peak after open %7.1f MB (%.1f x "
                "file over %.1f MB at start) | unedited save %7.1f ms (%s; cp %.1f ms, cp and sync "
                "%.1f ms) | Esc %s "
                "after %.0f ms: let go in %6.1f ms | colour %8.1f ms (%6.1f ms/MB) | key+paint "
                "%7.1f ms | edited save %7.1f ms%s | peak %7.1f MB\n",
                qPrintable(name), bytes / 1048576.0, openMs, paintMs, openPeakMb,
                (openPeakMb - baseMb) / (bytes / 1048576.0), baseMb, uneditedMs,
                !uneditedSaved ? "FAILED"
                : identical    ? "byte-identical"
                               : "DIFFERS",
                copyMs, copySyncMs, escMs >= 0 ? "stopped" : "missed ",
                stoppedMs - std::max(0.0, escMs), escMs, colourMs, colourMs / (bytes / 1048576.0),
                keyMs, saveMs, saved ? "" : " FAILED", peakMb());
    std::fflush(stdout);
    w->SetModified(false);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList pages = app.arguments().mid(1);
    if (pages.size() == 2 && pages.first() == "--page") return runPage(pages.last());
    if (pages.size() == 2 && pages.first() == "--floor") return runFloor(pages.last());
    if (pages.isEmpty()) pages = {"huge10", "huge100", "longline", "lessthan", "tags"};
    int rc = 0;
    for (const QString& page : pages) {
        for (const char* mode : {"--floor", "--page"}) {
            QProcess p;
            p.setProcessChannelMode(QProcess::ForwardedChannels);
            p.start(QCoreApplication::applicationFilePath(), {mode, page});
            p.waitForFinished(-1);
            if (p.exitCode() != 0 || p.exitStatus() != QProcess::NormalExit) {
                std::printf("%s %s: FAILED (exit %d)\n", mode, qPrintable(page), p.exitCode());
                rc = 1;
            }
        }
    }
    return rc;
}
