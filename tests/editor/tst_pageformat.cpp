// Page formatting on plain text: small pages and their exact formatted text, generated
// pages checked for changed whitespace only, and the long-line check.
#include "editor/engine/pageformat.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>
#include <functional>

using namespace tf;

namespace {

// These options differ from the defaults only in the LF line end. Every other field keeps its
// default.
PageFormatOptions lf() {
    PageFormatOptions o;
    o.lineEnd = "\n";
    return o;
}

// Removes space, tab, CR, LF and form feed. Equal results before and after formatting mean only
// whitespace changed.
QString withoutWhitespace(QString s) {
    s.remove(QRegularExpression("[ \\t\\r\\n\\f]"));
    return s;
}

// A random page with what a page holds, minified or not; `kept` collects the stretches
// the formatter must leave as they are, in text order.
QString generatedPage(QRandomGenerator& rng, QStringList* kept) {
    static const char* blocks[] = {"div", "p", "ul", "li", "section", "h2", "form", "blockquote"};
    // The link's title holds a quoted '>', so a scanner that ends a tag at any '>' would break the
    // page.
    static const char* inlines[] = {"b", "a href=\"x.html\" title=\"a > b\"", "span", "i", "em"};
    // The words include non-ASCII letters, an entity and a stray '<', so byte and character
    // positions differ and a bare '<' appears in text.
    static const char* words[] = {"lorem", "ipsum", "dolor", "übel", "a&amp;b", "x<3", "€5"};
    QString out;
    // Each gap is one of four equally likely forms: nothing, a space, a line break, or blank lines
    // holding spaces.
    auto gap = [&] {
        switch (rng.bounded(4)) {
        case 0:
            return QString();
        case 1:
            return QString(" ");
        case 2:
            return QString("\n");
        default:
            return QString("\n   \n ");
        }
    };
    // A std::function captured by reference lets the lambda call itself for nested blocks.
    std::function<void(int)> content = [&](int depth) {
        // bounded(1, 5) gives 1 to 4 items per level.
        const int n = int(rng.bounded(1, 5));
        for (int k = 0; k < n; ++k) {
            out += gap();
            // Below depth 4 choices 0..7 are open. At depth 4 only 0..3 (words and inline tags)
            // remain, so generated blocks nest at most four deep.
            const int what = int(rng.bounded(depth > 3 ? 4 : 8));
            if (what < 2) {
                out += words[rng.bounded(7)];
                if (rng.bounded(2)) out += ' ';
                out += words[rng.bounded(7)];
            } else if (what < 4) {
                const QString tag = inlines[rng.bounded(5)];
                // section(' ', 0, 0) keeps only the tag name for the end tag, so "a href=..."
                // closes as "</a>".
                out +=
                    "<" + tag + ">" + words[rng.bounded(7)] + "</" + tag.section(' ', 0, 0) + ">";
            } else if (what == 4) {
                // Stretches whose inner whitespace must survive are appended to kept in the order
                // they appear in the page.
                const QString s = rng.bounded(2) ? "<pre> keep\n  <div>this</div>  </pre>"
                                                 : "<!-- note <div> -->";
                out += s;
                *kept << s;
            } else if (what == 5) {
                const QString s = rng.bounded(2) ? "<script>if (a<b) { x = '</div>'; }</script>"
                                                 : "<textarea>\n  <p>t</p> </textarea>";
                out += s;
                *kept << s;
            } else {
                const QString tag = blocks[rng.bounded(8)];
                // Half of the block start tags get a class value holding a quoted '>'.
                out += "<" + tag + (rng.bounded(2) ? " class=\"c>d\"" : "") + ">";
                content(depth + 1);
                out += gap() + "</" + tag + ">";
            }
        }
    };
    // The title is kept as well, because its two spaces in a row must survive formatting.
    out += "<!DOCTYPE html>" + gap() + "<html>" + gap() + "<head>" + gap() + "<title>T  t</title>" +
           gap() + "</head>" + gap() + "<body>";
    *kept << "<title>T  t</title>";
    content(0);
    out += gap() + "</body>" + gap() + "</html>";
    return out;
}

} // namespace

class TstPageFormat : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void pages_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("formatted");
        // Head's children are indented three spaces, but html's and body's direct children are
        // not. Each block level below that adds three spaces.
        QTest::newRow("blocks on their own lines, nested ones indented")
            << "<html><head><title>T</title></head><body><div><p>Hello <b>world</b></p>"
               "<div>x</div></div></body></html>"
            << "<html>\n<head>\n   <title>T</title>\n</head>\n<body>\n<div>\n"
               "   <p>Hello <b>world</b></p>\n   <div>x</div>\n</div>\n</body>\n</html>";
        QTest::newRow("lists and tables")
            << "<ul><li>One</li><li>Two</li></ul><table><tr><td>a</td><td>b</td></tr></table>"
            << "<ul>\n   <li>One</li>\n   <li>Two</li>\n</ul>\n<table>\n   <tr>\n"
               "      <td>a</td>\n      <td>b</td>\n   </tr>\n</table>";
        QTest::newRow("implied ends")
            << "<ul><li><p>a</p><li><p>b</p></ul>"
            << "<ul>\n   <li>\n      <p>a</p>\n   <li>\n      <p>b</p>\n</ul>";
        QTest::newRow("inline flow stays") << "<div><span>a</span><span>b</span> c<br>d</div>"
                                           << "<div><span>a</span><span>b</span> c<br>d</div>";
        QTest::newRow("text beside a block keeps its whitespace")
            << "<div>\n  text\n</div><div> <p>x</p></div>"
            << "<div>\n  text\n</div>\n<div>\n   <p>x</p>\n</div>";
        QTest::newRow("empty element stays on its line") << "<div><td></td><div></div></div>"
                                                         << "<div><td></td><div></div>\n</div>";
        QTest::newRow("pre untouched")
            << "<div><pre>\n  a  <b>b</b>\n<div>c</div></pre><div>x</div></div>"
            << "<div>\n   <pre>\n  a  <b>b</b>\n<div>c</div></pre>\n   <div>x</div>\n</div>";
        QTest::newRow("script, style and textarea untouched")
            << "<head><script>if (a<b) {}</script><style>p{}</style></head><body><textarea>"
               "  <div></div> </textarea><div></div></body>"
            << "<head>\n   <script>if (a<b) {}</script>\n   <style>p{}</style>\n</head>\n"
               "<body><textarea>  <div></div> </textarea><div></div>\n</body>";
        QTest::newRow("comments go with the blocks around them")
            << "<div><!-- a --><div>x</div><!-- <p> --></div><p>y <!-- c -->z</p>"
            << "<div>\n   <!-- a -->\n   <div>x</div>\n   <!-- <p> -->\n</div>\n"
               "<p>y <!-- c -->z</p>";
        QTest::newRow("doctype and xml declaration")
            << "<?xml version=\"1.0\"?><!DOCTYPE html><html><body><p>x</p></body></html>"
            << "<?xml version=\"1.0\"?>\n<!DOCTYPE html>\n<html>\n<body>\n<p>x</p>\n</body>\n"
               "</html>";
        QTest::newRow("\">\" inside quoted attribute values")
            << "<div title=\"a>b\"><p class='x>y' data-x=\"<div>\">t</p></div>"
            << "<div title=\"a>b\">\n   <p class='x>y' data-x=\"<div>\">t</p>\n</div>";
        // Four line breaks between blocks collapse to a single blank line.
        QTest::newRow("blank lines between blocks: one kept") << "<div>\n\n\n\n<p>a</p>   </div>"
                                                              << "<div>\n\n   <p>a</p>\n</div>";
        QTest::newRow("svg untouched") << "<div><svg><g><rect/></g><title>x</title></svg></div>"
                                          "<div><div></div></div>"
                                       << "<div><svg><g><rect/></g><title>x</title></svg></div>\n"
                                          "<div>\n   <div></div>\n</div>";
        QTest::newRow("server code kept as text")
            << "<div><?php if ($a > 1) { ?><div></div><?php } ?></div><% if x %><p></p>"
            << "<div><?php if ($a > 1) { ?><div></div>\n   <?php } ?>\n</div><% if x %>"
               "<p></p>";
        QTest::newRow("table parts outside a table are text flow")
            << "<div><td>x</td><tr></tr></div>"
            << "<div><td>x</td><tr></tr></div>";
        // From here on the rows hold broken or ambiguous markup. Formatting stops where the markup
        // becomes uncertain, and everything after that point is left exactly as it was.
        QTest::newRow("unclosed tag: formatted up to it")
            << "<div><p>a</p><div class=\"x><div></div>"
            << "<div>\n   <p>a</p><div class=\"x><div></div>";
        QTest::newRow("unterminated comment") << "<div><p>a</p><!-- x <div><div>"
                                              << "<div>\n   <p>a</p><!-- x <div><div>";
        QTest::newRow("comment ends browsers disagree on") << "<div><p>a</p><!--><div></div>"
                                                           << "<div>\n   <p>a</p><!--><div></div>";
        QTest::newRow("unterminated script") << "<div></div><div></div><script>x<div></div>"
                                             << "<div></div>\n<div></div><script>x<div></div>";
        QTest::newRow("script escapes that hide its end")
            << "<div></div><div><script><!--<script>a</script></div>--></script></div>"
            << "<div></div>\n<div><script><!--<script>a</script></div>--></script></div>";
        QTest::newRow("stray \"<\"") << "<div>a < b</div><div>c</div><</div>"
                                     << "<div>a < b</div>\n<div>c</div><</div>";
        QTest::newRow("plaintext") << "<div></div><plaintext><div></div>"
                                   << "<div></div><plaintext><div></div>";
        QTest::newRow("html breaking out of svg")
            << "<div><div></div></div><svg><p>x</svg><div></div>"
            << "<div>\n   <div></div>\n</div><svg><p>x</svg><div></div>";
    }
    // Each row is checked four ways: with LF ends, a second pass changing nothing, the CR LF
    // version under default options, and the edit list applied to UTF-8 bytes.
    void pages() {
        QFETCH(QString, page);
        QFETCH(QString, formatted);
        QCOMPARE(FormatPage(page, lf()), formatted);
        QCOMPARE(FormatPage(formatted, lf()), formatted);
        // The same with the document's CR LF line ends, and on UTF-8 bytes.
        QString crlfPage = page, crlfFormatted = formatted;
        crlfPage.replace("\n", "\r\n");
        crlfFormatted.replace("\n", "\r\n");
        QCOMPARE(FormatPage(crlfPage), crlfFormatted);
        const QByteArray bytes = crlfPage.toUtf8();
        QCOMPARE(ApplyFormatEdits(bytes, PageFormatEdits(bytes).edits, "\r\n"),
                 crlfFormatted.toUtf8());
    }

    // Generated pages: only whitespace changes, raw stretches stay, a second pass
    // changes nothing, and bytes and characters give the same page.
    void generatedPages() {
        // The fixed seed makes all 400 pages the same on every run, so a failure can be
        // reproduced.
        QRandomGenerator rng(2024);
        for (int round = 0; round < 400; ++round) {
            QStringList kept;
            const QString page = generatedPage(rng, &kept);
            const QString once = FormatPage(page, lf());
            QCOMPARE(withoutWhitespace(once), withoutWhitespace(page));
            // Each kept stretch is searched for from the end of the previous one. So the stretches
            // must appear whole and in their original order.
            qsizetype at = 0;
            for (const QString& k : kept) {
                at = once.indexOf(k, at);
                QVERIFY2(at >= 0, qPrintable(k + " lost in\n" + once));
                at += k.size();
            }
            QCOMPARE(FormatPage(once, lf()), once);
            const QByteArray bytes = page.toUtf8();
            // The byte path needs the same LF options as the character path for the two results to
            // be compared.
            QCOMPARE(ApplyFormatEdits(bytes, PageFormatEdits(bytes, lf()).edits, "\n"),
                     once.toUtf8());
        }
    }

    // A minified page with a long stretch of text: its spaces become line breaks so
    // that no line outgrows the wrap width; short stretches keep their spaces.
    void longInlineRunsAreWrapped() {
        QString words;
        for (int i = 0; i < 1500; ++i)
            words += (i ? " " : "") + QString(i % 7 != 3 ? "word" : "<b>bold</b>");
        const QString page = "<div><p>" + words + "</p><p>short one</p></div>";
        const QString once = FormatPage(page, lf());
        QCOMPARE(withoutWhitespace(once), withoutWhitespace(page));
        QCOMPARE(FormatPage(once, lf()), once);
        const QStringList lines = once.split('\n');
        QVERIFY(lines.size() > 50);
        for (const QString& line : lines)
            QVERIFY2(line.size() <= lf().wrapWidth, qPrintable(line));
        QVERIFY(lines.contains("   <p>short one</p>"));
        // The indentation of a line break made in the first pass is no "spaces in a
        // row" to the second: it breaks nothing more.
        const QString tabbed =
            "<div><p>x <b>" + QString("ab\tcd ").repeated(800) + "</b></p></div>";
        PageFormatOptions narrow = lf();
        // A longLine below wrapWidth makes the wrapped lines count as long again on the second
        // pass. The check that follows shows the second pass still changes nothing.
        narrow.longLine = 60; // wrapped lines are long again
        narrow.wrapWidth = 80;
        const QString tabbedOnce = FormatPage(tabbed, narrow);
        QVERIFY(tabbedOnce.count('\n') > 40);
        QCOMPARE(FormatPage(tabbedOnce, narrow), tabbedOnce);
        // Text with spaces in a row may be laid out as it stands: it keeps them all.
        const QString spaced = QString("w  x ").repeated(600);
        // The double spaces in "w  x " keep this paragraph unwrapped, so it stays on one line
        // however long.
        QCOMPARE(FormatPage("<div><p>" + spaced + "</p></div>", lf()),
                 "<div>\n   <p>" + spaced + "</p>\n</div>");
        QVERIFY(once.startsWith("<div>\n   <p>word word "));
        QVERIFY(lines.at(2).startsWith("      ") && !lines.at(2).startsWith("       "));
    }

    // The callback asks to stop once pos passes half of total. A stopped run returns no edits at
    // all, and the callback must have been asked more than once.
    void stopping() {
        const QString page = QString("<div><p>x</p></div>").repeated(20000);
        int asked = 0;
        const FormatResult r = PageFormatEdits(page, {}, [&](qsizetype pos, qsizetype total) {
            ++asked;
            return pos > total / 2;
        });
        QVERIFY(r.stopped);
        QVERIFY(r.edits.isEmpty());
        QVERIFY(asked > 1);
    }

    void positions() {
        // "<div><p>a</p></div>" -> "<div>\r\n   <p>a</p>\r\n</div>"
        const QString page = "<div><p>a</p>  </div>";
        // Two edits come out: "\r\n   " inserted at 5 (+5) and the two spaces at 13..15 replaced
        // by "\r\n" (+0).
        const QVector<FormatEdit> edits = PageFormatEdits(page).edits;
        QCOMPARE(edits.size(), qsizetype(2));
        QCOMPARE(MapFormattedPosition(edits, 0, 2), qsizetype(0));
        // 5 + 5 = 10, after the inserted break and indent. Positions before 5 are unchanged.
        QCOMPARE(MapFormattedPosition(edits, 5, 2), qsizetype(10)); // before "<p>"
        QCOMPARE(MapFormattedPosition(edits, 8, 2), qsizetype(13)); // before "a"
        QCOMPARE(MapFormattedPosition(edits, 13, 2),
                 qsizetype(18)); // after "</p>", before the spaces
        // A position inside replaced text maps to the end of its replacement. So both 14 and 15
        // give 13 + 5 + 2 = 20.
        QCOMPARE(MapFormattedPosition(edits, 14, 2), qsizetype(20)); // inside them: before "</div>"
        QCOMPARE(MapFormattedPosition(edits, 15, 2), qsizetype(20));
        QCOMPARE(MapFormattedPosition(edits, 21, 2), qsizetype(26)); // the end
    }

    void longLines() {
        // The lines are "ab", "cde", "f" and "ghij", so CR LF, LF and a lone CR each end a line.
        // The longest is 4.
        QCOMPARE(LongestLineLength(u"ab\r\ncde\nf\rghij"), qsizetype(4));
        // The eight bytes before the LF make three characters, so bytes and QString both give 3.
        QCOMPARE(LongestLineLength(QByteArray("\xC3\xBC\xC3\xBC\xF0\x9F\x98\x80\nab")),
                 qsizetype(3));
        QCOMPARE(LongestLineLength(QString::fromUtf8("\xC3\xBC\xC3\xBC\xF0\x9F\x98\x80\nab")),
                 qsizetype(3));
        // 10000 characters is the limit: a line of exactly 10000 passes and one of 10001 counts as
        // very long.
        const QString line = QString(10000, 'x');
        QVERIFY(!HasVeryLongLine(line + "\r\n" + line));
        QVERIFY(HasVeryLongLine(line + "x\r\n"));
        QVERIFY(HasVeryLongLine(QByteArray(10001, '<')));
        QVERIFY(!HasVeryLongLine(QByteArray(10000, '<')));
        // UTF-8: characters count, not bytes; CR alone ends a line too.
        const QByteArray u = QString(10000, u'\u00FC').toUtf8();
        QVERIFY(!HasVeryLongLine(u + "\r\n" + u + "\n" + u));
        QVERIFY(HasVeryLongLine(u + "\n" + u + "x\n"));
        const QByteArray x = QByteArray(10000, 'x');
        QVERIFY(!HasVeryLongLine(x + "\r" + x + "\r" + x));
        QVERIFY(HasVeryLongLine(x + "\r" + x + "x\r" + x));
        // The first line end in the text is returned. Text with no line end gives CR LF.
        QCOMPARE(FirstLineEnd(u"a\nb\r\n"), "\n");
        QCOMPARE(FirstLineEnd(u"ab"), "\r\n");
        QCOMPARE(FirstLineEnd(QByteArray("a\r\nb\n")), QByteArray("\r\n"));
    }
};

QTEST_MAIN(TstPageFormat)
#include "tst_pageformat.moc"
