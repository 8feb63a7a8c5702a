// Typing with completion in a 2 MB page: the time of one keystroke (key press and
// release through a real document window's editor, with the events it leaves: the
// repaint, the list, the matching-tag marks) with completion off and on, at the same
// places of the same page:
//  - words in the middle of the page (no list);
//  - a tag name after "<" in the middle (the list opens and narrows);
//  - an attribute name in a tag in the middle;
//  - "</" typed at the end of the page (the open elements are looked for far back);
// and a caret move into a tag whose partner is at the other end of the page.
// Usage: bench_completion [page.html]   (QT_QPA_PLATFORM=offscreen)
#include "benchdoc.h"
#include "core/engine/appglobals.h"
#include "core/engine/settingsstore.h"
#include "editor/caretwindow.h"
#include "editor/documents.h"
#include "editor/engine/markupscan.h"
#include "editor/frmtemplate.h"
#include "editor/tagmatching.h"
#include "editor/txtfile.h"
#include "mainwindow/mditagforge.h"
#include "tagmanager/tagcompletion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

using namespace tf;

using bench::median;
using bench::ms;

namespace {

double p99(QVector<double> v) {
    std::sort(v.begin(), v.end());
    return v[int((v.size() - 1) * 0.99)];
}

// One keystroke with the events it leaves.
double keystroke(TxtFile* ed, int key, const QString& text) {
    QElapsedTimer t;
    t.start();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(ed, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(ed, &release);
    QCoreApplication::processEvents();
    return ms(t);
}

double typeChar(TxtFile* ed, QChar c) {
    const char l = c.toLatin1();
    int key = Qt::Key_unknown;
    if (l >= 'a' && l <= 'z') key = Qt::Key_A + (l - 'a');
    if (l == '<') key = Qt::Key_Less;
    if (l == '/') key = Qt::Key_Slash;
    if (l == ' ') key = Qt::Key_Space;
    return keystroke(ed, key, QString(c));
}

struct Scenario {
    const char* name;
    int caret; // -1: the end of the page
    QString keys;
};

// Types the keys at the caret, then takes them away again (Esc, undo), `rounds` times.
QVector<double> run(TxtFile* ed, TagCompletion* completion, const Scenario& s, int rounds,
                    int* listsShown) {
    QVector<double> times;
    for (int r = 0; r < rounds; ++r) {
        ed->SetSelStart(s.caret < 0 ? ed->TextLength() : s.caret);
        QCoreApplication::processEvents();
        for (const QChar c : s.keys) {
            times << typeChar(ed, c);
            if (completion->ListShown()) ++*listsShown;
        }
        keystroke(ed, Qt::Key_Escape, QString());
        ed->Select(ed->SelStart() - int(s.keys.size()), int(s.keys.size()));
        ed->SetSelText(QString());
        QCoreApplication::processEvents();
    }
    return times;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    SetSettingsFile(dir.path() + "/settings.conf");
    InitProgramFolders(dir.path());
    const QString page = bench::BenchPage(argc, argv);
    MDITagforge main;
    main.resize(1000, 700);
    main.show();
    frmTemplate* w = NewDocument();
    TxtFile* ed = w->txtFile;
    ed->SetText(page);
    ed->setFocus();
    auto* completion = ed->findChild<TagCompletion*>();
    if (!completion) return 1;
    QCoreApplication::processEvents();
    const int mid = ed->Text().indexOf("\r\n", ed->TextLength() / 2) + 2;
    const int inTag = ed->Text().indexOf("<td", mid) + 3;
    std::printf("page: %.1f MB, %d characters\n", page.toUtf8().size() / 1048576.0,
                ed->TextLength());

    const Scenario scenarios[] = {
        {"words in the middle", mid, "lorem ipsum dolor sit amet web page "},
        {"a tag name in the middle", mid, "<tabl"},
        {"an attribute in a tag in the middle", inTag, " bgcolo"},
        {"an end tag at the end of the page", -1, "</"},
    };
    constexpr int Rounds = 20;
    for (const Scenario& s : scenarios) {
        std::printf("%s (%d keystrokes):\n", s.name, int(s.keys.size()) * Rounds);
        for (const bool on : {false, true}) {
            WriteSetting("Options", "CompleteWhileTyping", on ? "1" : "0");
            int lists = 0;
            const QVector<double> t = run(ed, completion, s, Rounds, &lists);
            std::printf("  completion %-3s median %7.3f ms, p99 %7.3f ms (list shown after %d)\n",
                        on ? "on" : "off", median(t), p99(t), lists);
        }
    }

    // The caret moves into the page's first tag (its partner ends the page) and away.
    QVector<double> moves;
    const int html = ed->Text().indexOf("<html>") + 1;
    for (int i = 0; i < 40; ++i) {
        QElapsedTimer t;
        t.start();
        ed->SetSelStart(i % 2 ? mid : html);
        QCoreApplication::processEvents();
        moves << ms(t);
    }
    std::printf("caret moves into <html> and back to text: median %.3f ms, p99 %.3f ms\n",
                median(moves), p99(moves));

    // The look-ups alone, without the key's handling and repaint.
    auto alone = [&](int caret, const std::function<void()>& f) {
        ed->SetSelStart(caret);
        QVector<double> t;
        for (int i = 0; i < 20; ++i) {
            QElapsedTimer e;
            e.start();
            f();
            t << ms(e);
        }
        return median(t);
    };
    const auto match = [&] { MatchingTagAtCaret(ed); };
    const auto complete = [&] {
        const CaretWindow w = TextAroundCaret(ed, 330 * 1024, 66 * 1024);
        CompletionItems(CompletionContextAt(w.text, w.caret), {});
    };
    std::printf("look-ups alone (median): matching tag in <html> %.3f ms, in text %.3f ms; "
                "completion in a tag %.3f ms, in text %.3f ms\n",
                alone(html, match), alone(mid, match), alone(inTag, complete),
                alone(mid, complete));
    w->SetModified(false);
    return 0;
}
