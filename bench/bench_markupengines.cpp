// The engines behind completion and the matching tag on a large page: what one
// keystroke costs the completion engine (context and entries) and what one caret move
// costs the matching tag, at ordinary places and at the worst ones (the partner at the
// other end of the page, an end tag typed at the end of the page).
// Usage: bench_markupengines [page.html]
#include "benchdoc.h"
#include "editor/engine/markupscan.h"
#include "editor/engine/tagmatch.h"
#include "tagmanager/engine/completion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

using namespace tf;

using bench::median;
using bench::ms;

namespace {

struct Figures {
    double median = 0;
    double worst = 0;
};

// Runs f at each position and times it.
Figures timeAt(const QVector<int>& positions, const std::function<void(int)>& f) {
    QVector<double> times;
    for (const int p : positions) {
        QElapsedTimer t;
        t.start();
        f(p);
        times << ms(t);
    }
    Figures out;
    out.median = median(times);
    out.worst = *std::max_element(times.begin(), times.end());
    return out;
}

double timeOnce(const std::function<void()>& f, int runs = 5) {
    QVector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        times << ms(t);
    }
    return median(times);
}

// The "<" of every n-th tag of the page.
QVector<int> tagStarts(const QString& page, int every) {
    QVector<int> out;
    ForwardTagScan scan(page, 0, int(page.size()));
    int n = 0;
    for (MarkupTag t = scan.Next(); t.valid(); t = scan.Next())
        if (n++ % every == 0) out << t.start;
    return out;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString page = bench::BenchPage(argc, argv);
    const int size = int(page.size());
    std::printf("page: %d characters\n", size);

    // A caret move: the caret lands on a tag (one caret inside each of 2,000 tags).
    const QVector<int> tags = tagStarts(page, 25);
    QVector<int> inTags;
    for (const int s : tags)
        inTags << s + 1;
    int paired = 0;
    const Figures moves =
        timeAt(inTags, [&](int p) { paired += MatchTagAt(page, p).kind == TagMatch::Paired; });
    std::printf("matching tag, caret in %lld tags: median %.3f ms, worst %.2f ms (%d paired)\n",
                qlonglong(inTags.size()), moves.median, moves.worst, paired);
    const int html = int(page.indexOf("<html>"));
    const int endHtml = int(page.lastIndexOf("</html>"));
    std::printf("matching tag, <html> to the end of the page: %.2f ms\n",
                timeOnce([&] { MatchTagAt(page, html + 1); }));
    std::printf("matching tag, </html> back to the start: %.2f ms\n",
                timeOnce([&] { MatchTagAt(page, endHtml + 2); }));
    const QString unclosed = "<html><div>" + page.mid(6);
    std::printf("matching tag, an unclosed element near the start (no partner): %.2f ms\n",
                timeOnce([&] { MatchTagAt(unclosed, 8); }));
    std::printf("matching tag, caret in text: %.3f ms\n",
                timeOnce([&] { MatchTagAt(page, size / 2 - 3); }));

    // A keystroke: the context at the caret and the entries offered there (the lists
    // are built once, before the first keystroke counted).
    CompletionItems(CompletionContextAt(u"<", 1), {});
    QVector<int> everywhere;
    for (int i = 0; i < 2000; ++i)
        everywhere << int(qint64(size) * i / 2000);
    int offered = 0;
    const Figures keys = timeAt(everywhere, [&](int p) {
        const CompletionContext c = CompletionContextAt(page, p);
        offered += int(CompletionItems(c, {}).size());
    });
    std::printf("completion at 2,000 places: median %.3f ms, worst %.3f ms\n", keys.median,
                keys.worst);

    const auto typed = [&](const QString& text, const char* what) {
        const QString edited = page.left(endHtml) + text + page.mid(endHtml);
        const int caret = endHtml + int(text.size());
        const double t = timeOnce([&] {
            const CompletionContext c = CompletionContextAt(edited, caret);
            offered += int(CompletionItems(c, {}).size());
        });
        std::printf("completion, %s at the end of the page: %.3f ms\n", what, t);
    };
    typed("<d", "tag name");
    typed("</", "end tag (open elements scanned back)");
    typed("<a href=\"x\" ", "attribute");
    typed("<div align=\"", "value");
    typed("<body bgcolor=\"", "colour value");

    // The region look-back at its longest: a page without comments or scripts.
    QString plain = page;
    plain.replace("<!--", "<b>-").replace("<script", "<samp").replace("</script", "</samp");
    const int mid = int(plain.size()) / 2;
    std::printf("completion in a page with no comment or script (full look-back): %.3f ms\n",
                timeOnce([&] { CompletionContextAt(plain, mid); }));
    return offered == -1;
}
