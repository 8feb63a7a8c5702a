// Tag colouring on a large page: the floor (text into the editor plus one styling
// pass over precomputed runs), the whole ColorizeDocument, and one typed ">".
// Usage: bench_colorize [page.html]   (QT_QPA_PLATFORM=offscreen)
#include "benchdoc.h"
#include "core/engine/settingsstore.h"
#include "editor/coloring.h"
#include "editor/documents.h"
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
    SetSettingsFile(dir.path() + "/settings.conf");
    const QString page = bench::BenchPage(argc, argv);
    const int runs = 7;

    const ColorPassResult pre = DocumentColorSpans(page, ReadTagColors());
    QVector<ColorSpan> spans;
    for (const TagSpan& s : pre.spans)
        spans.append(ColorSpan{s.start, s.length, s.color});
    std::printf("page: %lld characters, %lld tags coloured\n", qlonglong(page.size()),
                qlonglong(spans.size()));

    // (a) Floor: the text into an editor, then one styling pass over precomputed runs.
    QVector<double> setText, styling, engine;
    for (int i = 0; i < runs; ++i) {
        TxtFile ed;
        QElapsedTimer t;
        t.start();
        ed.SetText(page);
        setText << ms(t);
        t.restart();
        ed.ApplyColorSpans(spans);
        styling << ms(t);
        t.restart();
        const ColorPassResult r = DocumentColorSpans(page, TagColors{});
        engine << ms(t);
        if (r.spans.size() != spans.size()) return 1;
    }
    const double floor = median(setText) + median(styling);
    std::printf("(a) floor: SetText %.1f ms + ApplyColorSpans %.1f ms = %.1f ms\n", median(setText),
                median(styling), floor);
    std::printf("    engine alone (DocumentColorSpans on the text): %.1f ms\n", median(engine));

    // (b) The whole ColorizeDocument on the active document.
    WireProgram(); // the areas' commands and services, as at start-up
    MDITagforge main;
    main.show();
    NewDocument();
    TxtFile* ed = ActiveEditor();
    QVector<double> withProgress, without, setAndColor;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        ed->SetText(page);
        const double set = ms(t);
        t.restart();
        ColorizeDocument(false);
        without << ms(t);
        setAndColor << set + without.last();
        ed->SetText(page);
        app.processEvents();
        t.restart();
        ColorizeDocument(true);
        withProgress << ms(t);
        app.processEvents();
    }
    std::printf("(b) ColorizeDocument: %.1f ms without progress, %.1f ms with progress window"
                " (SetText + ColorizeDocument: %.1f ms = %.2f x floor)\n",
                median(without), median(withProgress), median(setAndColor),
                median(setAndColor) / floor);
    if (ed->CharColor(int(page.indexOf("<table"))) != 255)
        std::printf("    WARNING: table tag not coloured\n");

    // (c) One typed ">" completing a tag near the middle: the tag's colour through
    // TagColorOf and SetRangeColor (with and without inserting the ">" itself).
    QVector<double> colourOnly, typed;
    int pos = int(page.indexOf("\r\n", page.size() / 2)) + 2;
    for (int i = 0; i < 50; ++i) {
        ed->SetSelStart(pos);
        ed->SetSelText("<p class=x");
        pos = ed->SelStart();
        QElapsedTimer t;
        t.start();
        ed->SetSelText(">");
        const int end = ed->SelStart();
        // The tag from its "<" through the ">" just typed, taken from the caret's line.
        const int line = ed->GetLineFromChar(end);
        const int lineStart = ed->CharFromLine(line);
        const QString lineText = ed->text(line);
        const int lt = int(lineText.lastIndexOf('<', end - lineStart - 1));
        const QString tag = lineText.mid(lt, end - lineStart - lt);
        ed->SetRangeColor(lineStart + lt, int(tag.size()), TagColorOf(tag));
        typed << ms(t);
        t.restart();
        ed->SetRangeColor(lineStart + lt, int(tag.size()), TagColorOf(tag));
        colourOnly << ms(t);
        pos = end;
    }
    if (ed->CharColor(pos - 1) != 65408) std::printf("    WARNING: typed tag not coloured\n");
    std::printf("(c) one \">\": TagColorOf + SetRangeColor %.3f ms; with inserting the \">\" and "
                "reading the tag"
                " %.3f ms\n",
                median(colourOnly), median(typed));

    // A tool's insertion near the middle: a small table, then ColorizeInserted by string.
    QVector<double> inserted;
    const QString table = "<table>\r\n<tr>\r\n   <td></td>\r\n   <td></td>\r\n</tr>\r\n</table>";
    for (int i = 0; i < 10; ++i) {
        ed->SetSelStart(pos);
        const int start = ed->SelStart();
        ed->SetSelText(table);
        QElapsedTimer t;
        t.start();
        ColorizeInserted(start, "</table>", true);
        inserted << ms(t);
        pos = ed->SelStart();
    }
    std::printf("    ColorizeInserted of a small table near the middle: %.2f ms\n",
                median(inserted));
    return 0;
}
