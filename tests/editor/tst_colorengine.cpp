// Tag colouring on plain text: classification and the runs each pass colours.
#include "editor/engine/colorengine.h"

#include <QtTest>

using namespace tf;

namespace {
// Distinct colours per category, so a run's colour names its category.
TagColors testColors() {
    // Each category gets its own colour from 1 to 8, so the colour number in a run names the
    // category.
    TagColors c;
    c.link = 1;
    c.par = 2;
    c.img = 3;
    c.comment = 4;
    c.font = 5;
    c.table = 6;
    c.form = 7;
    c.other = 8;
    return c;
}

// The runs as "text:colour" for readable comparisons.
QStringList describe(const QString& text, const QVector<TagSpan>& spans) {
    // Each run is shown as its text, a colon and its colour, for example "<p>:2".
    QStringList out;
    for (const TagSpan& s : spans)
        out << text.mid(s.start, s.length) + ":" + QString::number(s.color);
    return out;
}
} // namespace

class TstColorEngine : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Several categories need attributes: bare "<a>", "<img>" and "<font>" are Other, while "<p>"
    // is a paragraph with or without them. End tags keep the category of their start tag, except
    // "</option>". "<formula>" counts as Form and "<thead>" as Other, and the row with a line
    // break after "table" is Other.
    void classification_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("category");
        const auto row = [](const char* tag, TagCategory c) {
            QTest::newRow(tag) << QString(tag) << int(c);
        };
        row("<a href=\"x.htm\">", TagCategory::Link);
        row("</A>", TagCategory::Link);
        row("<a>", TagCategory::Other);
        row("<b>", TagCategory::Other);
        row("<P ALIGN=center>", TagCategory::Paragraph);
        row("<p>", TagCategory::Paragraph);
        row("</P>", TagCategory::Paragraph);
        row("<BR clear=all>", TagCategory::Paragraph);
        row("<pre>", TagCategory::Other);
        row("<img src=x.gif>", TagCategory::Image);
        row("<img>", TagCategory::Other);
        row("<SCRIPT language=js>", TagCategory::Other);
        row("<!-- note -->", TagCategory::Comment);
        row("<!--x>", TagCategory::Comment);
        row("<comment>", TagCategory::Comment);
        row("<font size=2>", TagCategory::Font);
        row("</FONT>", TagCategory::Font);
        row("<font>", TagCategory::Other);
        row("<col span=2>", TagCategory::Table);
        row("<COL>", TagCategory::Table);
        row("</colgroup>", TagCategory::Table);
        row("<tfoot>", TagCategory::Table);
        row("<thead>", TagCategory::Other);
        row("<form action=x>", TagCategory::Form);
        row("<formula>", TagCategory::Form);
        row("<option selected>", TagCategory::Form);
        row("</option>", TagCategory::Other);
        row("<input type=text>", TagCategory::Form);
        row("</TEXTAREA>", TagCategory::Form);
        row("<table\r\nborder=1>", TagCategory::Other);
        row("<", TagCategory::Other);
    }
    void classification() {
        QFETCH(QString, tag);
        QFETCH(int, category);
        // The category is compared as its integer value, matching how the rows store it.
        QCOMPARE(int(ClassifyTag(tag)), category);
    }

    // The text is classified from its first "<". "text <img src=a>" gives Image (3). Text with no
    // "<" at all gets the Other colour (8).
    void tagColorOfTakesTheTextFromItsFirstLessThan() {
        const TagColors c = testColors();
        QCOMPARE(TagColorOfText(u"<P>", c), 2u);
        QCOMPARE(TagColorOfText(u"text <img src=a>", c), 3u);
        QCOMPARE(TagColorOfText(u"<script>", c), 8u);
        QCOMPARE(TagColorOfText(u"no tag", c), 8u);
        QCOMPARE(DefaultTagColor(TagCategory::Link), 16744576u);
        QCOMPARE(QString(TagColorKey(TagCategory::Paragraph)), QString("TagParColor"));
    }

    // Script contents get no runs. A tag broken over CR LF is one run. A comment ends at its first
    // ">", so " b -->" is left uncoloured. The two rows with an unclosed last tag differ: "<p>x<b"
    // drops "<b", while "x<p class=a" colours the tag up to the end of the text.
    void documentPass_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("runs");
        QTest::newRow("script block untouched")
            << "<p>a</p><script>if (a<b) x = 1;</script><B>"
            << QStringList{"<p>:2", "</p>:2", "<script>:8", "</script>:8", "<B>:8"};
        QTest::newRow("every script block skipped")
            << "<SCRIPT>a<b</SCRIPT>x<script>c<d</script>"
            << QStringList{"<SCRIPT>:8", "</SCRIPT>:8", "<script>:8", "</script>:8"};
        QTest::newRow("tag across a line break")
            << "x<a href=y\r\ntitle=z>link</a>" << QStringList{"<a href=y\r\ntitle=z>:1", "</a>:1"};
        QTest::newRow("comment up to its first >")
            << "<!-- a > b --><p>" << QStringList{"<!-- a >:4", "<p>:2"};
        QTest::newRow("no tags") << "plain text only" << QStringList{};
        QTest::newRow("only >") << "a > b" << QStringList{};
        QTest::newRow("< without >") << "<p>x<b" << QStringList{"<p>:2"};
        QTest::newRow("unclosed last tag runs to the end")
            << "x<p class=a" << QStringList{"<p class=a:2"};
        QTest::newRow("script without end")
            << "<script>a<b>c" << QStringList{"<script>:8", "<b>:8"};
    }
    void documentPass() {
        QFETCH(QString, text);
        QFETCH(QStringList, runs);
        const ColorPassResult r = DocumentColorSpans(text, testColors());
        QCOMPARE(describe(text, r.spans), runs);
        QVERIFY(!r.stopped);
    }

    void stopKeepsWhatWasColoured() {
        const QString text = "<p>1</p><p>2</p><p>3</p>";
        QList<int> positions;
        // The callback gets the start of each tag: 0, 3, 8 and 11. It answers true on its fourth
        // call, and the tag at 11 stays uncoloured, so the check comes before a tag is coloured.
        const ColorPassResult r = DocumentColorSpans(text, testColors(), [&](int pos) {
            positions << pos;
            return positions.size() > 3;
        });
        QVERIFY(r.stopped);
        QCOMPARE(describe(text, r.spans), (QStringList{"<p>:2", "</p>:2", "<p>:2"}));
        QCOMPARE(positions, (QList<int>{0, 3, 8, 11}));
    }

    // Colouring starts at start and ends after the tag that matches lastTag, and caret is the
    // position just past that tag. In doc, "</center>" starts at 18 and is 9 long, so caret is 27.
    // "none" colours a single tag, ending at 16. With no tag, caret is -1. If no tag matches,
    // colouring runs to the end of the text, and caret is its length, 7.
    void insertedPass_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("lastTag");
        QTest::addColumn<QStringList>("runs");
        QTest::addColumn<int>("caret");
        const QString doc = "<b>x</b><center>Hi</center><p>after</p>";
        QTest::newRow("up to the last tag")
            << doc << 8 << "</center>" << QStringList{"<center>:8", "</center>:8"} << 27;
        QTest::newRow("none colours one tag")
            << doc << 8 << "none" << QStringList{"<center>:8"} << 16;
        QTest::newRow("last tag in capitals") << "<CENTER>Hi</CENTER><p>" << 0 << "</center>"
                                              << QStringList{"<CENTER>:8", "</CENTER>:8"} << 19;
        QTest::newRow("first script skipped")
            << "x<script>a<b</script><p>y</p>" << 1 << "</p>"
            << QStringList{"<script>:8", "</script>:8", "<p>:2", "</p>:2"} << 29;
        QTest::newRow("no tag: caret stays") << "plain" << 2 << "none" << QStringList{} << -1;
        QTest::newRow("runs out of tags")
            << "<p>a<b>" << 0 << "</x>" << QStringList{"<p>:2", "<b>:8"} << 7;
    }
    void insertedPass() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(QString, lastTag);
        QFETCH(QStringList, runs);
        QFETCH(int, caret);
        // Both search modes must agree on every row of this table.
        for (bool byString : {true, false}) {
            const ColorPassResult r =
                InsertedColorSpans(text, start, lastTag, byString, testColors());
            QCOMPARE(describe(text, r.spans), runs);
            QCOMPARE(r.caret, caret);
        }
    }

    // Every "<" of a long run waits for the same ">": one search serves them all (a
    // search per "<" took time growing with the square of the run).
    void longLessThanRunByString() {
        // Each of the n "<" signs starts a span that ends at the one ">". The first span is n+1
        // long, and the last one starts at n-1 and is 2 long.
        const int n = 400000;
        const QString text = QString(n, u'<') + u'>';
        const ColorPassResult r = SpanColorSpans(text, 0, n, true, testColors());
        QCOMPARE(r.spans.size(), n);
        QCOMPARE(r.spans.first(), (TagSpan{0, n + 1, testColors().other}));
        QCOMPARE(r.spans.last(), (TagSpan{n - 1, 2, testColors().other}));
    }

    // With the caret search "<a <b>" is one run. The string search also colours the inner "<b>" as
    // a run of its own.
    void byStringAndByCaretDifferOnNestedLessThan() {
        const QString text = "<a <b>";
        QCOMPARE(describe(text, InsertedColorSpans(text, 0, "x", false, testColors()).spans),
                 (QStringList{"<a <b>:1"}));
        QCOMPARE(describe(text, InsertedColorSpans(text, 0, "x", true, testColors()).spans),
                 (QStringList{"<a <b>:1", "<b>:8"}));
    }

    void spanStopsAtTheLastTagStart() {
        const QString text = "<b>x</b><i>y</i><u>";
        for (bool byString : {true, false}) {
            // Position 9 lies inside "<i>", which covers 8 to 10. The pass ends with that tag and
            // caret 11 is just past it, in both modes.
            const ColorPassResult r = SpanColorSpans(text, 0, 9, byString, testColors());
            QCOMPARE(describe(text, r.spans), (QStringList{"<b>:8", "</b>:8", "<i>:8"}));
            QCOMPARE(r.caret, 11);
        }
        // A last-tag position inside a tag still ends the pass at the tag past it.
        const ColorPassResult r = SpanColorSpans(text, 0, 12, false, testColors());
        // Position 12 is where "</i>" starts, so that tag is coloured as well.
        QCOMPARE(describe(text, r.spans), (QStringList{"<b>:8", "</b>:8", "<i>:8", "</i>:8"}));
    }
};

QTEST_MAIN(TstColorEngine)
#include "tst_colorengine.moc"
