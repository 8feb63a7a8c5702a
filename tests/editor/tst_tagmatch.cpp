// The matching tag and the markup scan under it: which tag the caret is in, its
// partner by nesting, and what is no tag (comments, script and style contents,
// declarations). Texts mark the caret with "^", the tag at the caret with "[ ]" and
// its partner with "{ }".
#include "editor/engine/markupscan.h"
#include "editor/engine/tagmatch.h"
#include "support/engine/markuptext.h"

#include <QtTest>

using namespace tf;

namespace {

// Text holds the marked string with all markers removed. A value of -1 means that marker was
// absent.
struct Marked {
    QString text;
    int caret = -1;
    TextRange tag{-1, -1};
    TextRange partner{-1, -1};
};

// Each marker records the current length of the stripped text, so it points at the next real
// character. For example, "[<d^iv>]x{</div>}" gives caret 2, tag 0..5 and partner 6..12.
Marked parse(const QString& marked) {
    Marked m;
    for (const QChar c : marked) {
        const int at = int(m.text.size());
        if (c == u'^')
            m.caret = at;
        else if (c == u'[')
            m.tag.start = at;
        else if (c == u']')
            m.tag.end = at;
        else if (c == u'{')
            m.partner.start = at;
        else if (c == u'}')
            m.partner.end = at;
        else
            m.text += c;
    }
    return m;
}

} // namespace

class TstTagMatch : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // A start tag whose open quote runs over the end tag is no partner of it (found by
    // fuzzing: the partner ended after the end tag began).
    void partnerOfAnEndTagLiesBeforeIt() {
        const QString text = QStringLiteral("<script <script \t x=\"<\t/</script>pt \r><script>kf");
        // The caret goes four characters into "</script>", inside the end tag.
        const int caret = int(text.indexOf("</script>")) + 4;
        const TagMatch m = MatchTagAt(text, caret);
        QCOMPARE(m.tag.start, int(text.indexOf("</script>")));
        // The partner is checked only when one is found. It must then end no later than the end
        // tag begins.
        if (m.kind == TagMatch::Paired) QVERIFY(m.partner.end <= m.tag.start);
    }

    // Each row gives the marked text and the expected kind. Paired rows also give the partner,
    // while Alone and Unmatched rows give only the tag.
    void matches_data() {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<int>("kind");
        const int paired = TagMatch::Paired, unmatched = TagMatch::Unmatched,
                  alone = TagMatch::Alone, none = TagMatch::NoTag;

        QTest::newRow("start tag") << "[<d^iv>]x{</div>}" << paired;
        QTest::newRow("end tag") << "{<div>}x[</di^v>]" << paired;
        QTest::newRow("nested same name, outer")
            << "[<d^iv>]<div>a</div>b<div></div>{</div>}" << paired;
        QTest::newRow("nested same name, inner") << "<div>{<div>}a[</^div>]b</div>" << paired;
        QTest::newRow("other tags between") << "[<ul^>]<li>a<li>b<p>c{</ul>}x</ul>" << paired;
        QTest::newRow("case does not matter") << "[<TaBle ^border=1>]<tr></tr>{</tABLE>}" << paired;
        QTest::newRow("caret just before the tag") << "ab^[<b>]c{</b>}" << paired;
        QTest::newRow("caret just after the tag") << "{<b>}c[</b>]^d" << paired;
        // Here the caret touches both "</i>" before it and "<b>" after it, and "<b>" is chosen.
        QTest::newRow("a tag after the caret wins over one before")
            << "<i>x</i>^[<b>]y{</b>}" << paired;
        QTest::newRow("quoted > in a value") << "[<a title=\"x>y\" ^href=\"#\">]z{</a>}" << paired;
        QTest::newRow("> in text before the start tag") << "a > b {<b>}x > y[</b^>]" << paired;
        QTest::newRow("< in text") << "[<p^>]1 < 2 and 3 <4{</p>}" << paired;
        QTest::newRow("comment holds no tags")
            << "[<div^>]<!-- </div> <div> -->x{</div>}" << paired;
        QTest::newRow("comment skipped backward")
            << "{<div>}<!-- <div> </div> -->x[</div>]^" << paired;
        QTest::newRow("script contents skipped")
            << "[<div^>]<script>if (a<b) document.write(\"</div>\");</script>{</div>}" << paired;
        QTest::newRow("script contents skipped backward")
            << "{<div>}<script>x = \"<div>\";</script>[<^/div>]" << paired;
        QTest::newRow("script pairs with its end")
            << "[<scr^ipt type=\"text/javascript\">]if (a</b) x();{</script>}" << paired;
        QTest::newRow("script end pairs backward")
            << "{<script>}a = \"<script>\" > 1;[</script>]^" << paired;
        QTest::newRow("style pairs") << "{<style>}p > a ( color: red )[</st^yle>]" << paired;
        QTest::newRow("doctype and processing instruction skipped")
            << "{<html>}<!DOCTYPE html><?xml version=\"1.0\"?>[</html^>]" << paired;
        // "<x/>" is self-closed, so it opens nothing and the outer <x> pairs with </x>.
        QTest::newRow("self-closed same name nests nothing") << "[<x^>]<x/>{</x>}" << paired;

        QTest::newRow("void element") << "<p>[<b^r>]</p>" << alone;
        QTest::newRow("old void element") << "[<BASEFONT size=3^>]" << alone;
        QTest::newRow("self-closed") << "[<div ^/>]</div>" << alone;
        QTest::newRow("end tag of a void element") << "<br>[</b^r>]" << unmatched;

        QTest::newRow("unclosed li") << "<ul>[<l^i>]a<li>b</li></ul>" << unmatched;
        QTest::newRow("unclosed p before its parent ends")
            << "<div>[<^p>]a</div><div><p>b</p></div>" << unmatched;
        QTest::newRow("stray end tag") << "a[</sp^an>]" << unmatched;
        QTest::newRow("start tag without end") << "[<div ^class=x>]text" << unmatched;
        QTest::newRow("end only in a comment") << "[<^b>]x<!-- </b> -->" << unmatched;
        QTest::newRow("unclosed comment hides the end") << "[<^b>]x<!-- </b>" << unmatched;
        // An unfinished tag runs from '<' to the end of "<div", before the line break.
        QTest::newRow("unfinished tag being typed") << "[<di^v]\r\n<p>x</p>" << unmatched;

        QTest::newRow("in text") << "<b>x^y</b>" << none;
        QTest::newRow("in a comment") << "<!-- <b^> -->" << none;
        QTest::newRow("commented-out start tag") << "<!-- [<b^>] --></b>" << none;
        QTest::newRow("in script contents") << "<script>if (a <b^) x();</script>" << none;
        QTest::newRow("in a declaration") << "<!DOC^TYPE html>" << none;
        QTest::newRow("less-than in text") << "1 <^ 2" << none;
        QTest::newRow("empty text") << "^" << none;
    }
    // For NoTag only the kind is compared. Other kinds also compare the tag range, and Paired ones
    // compare the partner.
    void matches() {
        QFETCH(QString, marked);
        QFETCH(int, kind);
        const Marked m = parse(marked);
        const TagMatch r = MatchTagAt(m.text, m.caret);
        QCOMPARE(int(r.kind), kind);
        if (kind == TagMatch::NoTag) return;
        QCOMPARE(r.tag, m.tag);
        if (kind == TagMatch::Paired) QCOMPARE(r.partner, m.partner);
    }

    // The partner is looked for MatchScanLimit characters away at most.
    void partnerBeyondTheBoundIsNotFound() {
        const QString near = test::RepeatedMarkup(1000);
        const QString far = test::RepeatedMarkup(MatchScanLimit + 10);
        TagMatch r = MatchTagAt("<div>" + near + "</div>", 2);
        QCOMPARE(r.kind, TagMatch::Paired);
        // The same nesting as the near case, but with filler beyond MatchScanLimit, gives
        // Unmatched going forward.
        r = MatchTagAt("<div>" + far + "</div>", 2);
        QCOMPARE(r.kind, TagMatch::Unmatched);
        const QString back = "<div>" + far + "</div>";
        // Two characters before the end puts the caret inside the final "</div>", so this tests
        // the backward search.
        r = MatchTagAt(back, int(back.size()) - 2);
        QCOMPARE(r.kind, TagMatch::Unmatched);
    }

    // Each row names the region at the caret: ordinary markup, comment, or the raw contents of
    // script and style.
    void regions_data() {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<int>("region");
        const int markup = int(MarkupRegion::Markup), comment = int(MarkupRegion::Comment),
                  raw = int(MarkupRegion::RawText);
        QTest::newRow("text") << "<b>a^</b>" << markup;
        QTest::newRow("comment") << "<!-- a ^ b -->" << comment;
        QTest::newRow("after a comment") << "<!-- a -->^" << markup;
        QTest::newRow("script") << "<script>x^</script>" << raw;
        QTest::newRow("script start tag itself") << "<script ^src=x></script>" << markup;
        QTest::newRow("after a script") << "<script>x</script>^" << markup;
        QTest::newRow("style") << "<STYLE type=\"text/css\">p ( )^" << raw;
        // "<!--" inside a script does not open a comment. The text stays RawText until
        // "</script>".
        QTest::newRow("hidden script text") << "<script><!--\r\nx = 1;^\r\n//--></script>" << raw;
        QTest::newRow("after hidden script text") << "<script><!-- x //-->^</script>" << raw;
        // A "<!--" inside a script's string opens no comment, so the text after "</script>" is
        // markup again.
        QTest::newRow("comment opener in a script string")
            << "<script>s = \"<!--\";</script>^" << markup;
        QTest::newRow("commented-out script") << "<!-- <script> -->^" << markup;
        QTest::newRow("script inside a comment") << "<!-- <script> ^" << comment;
        QTest::newRow("comment after a script") << "<script></script><!-- ^" << comment;
    }
    void regions() {
        QFETCH(QString, marked);
        const Marked m = parse(marked);
        QTEST(int(RegionAt(m.text, m.caret)), "region");
    }

    // A comment opened further back than the bound is not seen.
    void regionLooksBackABoundedWay() {
        // The comment opener lies 100 characters inside the look-back bound, so it is seen. In the
        // next case it lies 100 characters beyond and is missed.
        const QString inside = "<!-- " + QString(RegionScanLimit - 100, u'x');
        QCOMPARE(RegionAt(inside, int(inside.size())), MarkupRegion::Comment);
        const QString beyond = "<!-- " + QString(RegionScanLimit + 100, u'x');
        QCOMPARE(RegionAt(beyond, int(beyond.size())), MarkupRegion::Markup);
    }

    void tagParts() {
        // Tag end 29 is one past the final '>'. The '>' inside the quoted SRC value is skipped,
        // and the name is lower-cased.
        MarkupTag t = TagAt(u"<IMG SRC=\"a>b.gif\" alt='x' />rest", 0);
        QVERIFY(t.valid());
        QCOMPARE(t.name, QString("img"));
        QCOMPARE(t.end, 29);
        QCOMPARE(t.nameEnd, 4);
        QVERIFY(t.finished && t.selfClosing && !t.closing);
        t = TagAt(u"</td  >", 0);
        QVERIFY(t.closing && t.finished);
        QCOMPARE(t.name, QString("td"));
        t = TagAt(u"<a href=\"x\"<b>", 0); // a "<" outside quotes stops an unfinished tag
        QVERIFY(t.valid() && !t.finished);
        // The tag stops at the second '<', index 11, and is marked unfinished.
        QCOMPARE(t.end, 11);
        // Not tags: a space or digit after '<', comments, declarations, processing instructions
        // and a quote inside the name.
        for (const char* no : {"< b>", "<1>", "<!-- x -->", "<!DOCTYPE html>", "<?xml?>", "<a\">"})
            QVERIFY2(!TagAt(QString(no), 0).valid(), no);
    }

    // Both scans give the same tags, in opposite orders, over a page with every kind of
    // thing that is not a tag.
    void scansAgree() {
        const QString page = "<!DOCTYPE html><html><head><title>T</title>"
                             "<script>if (a<b && c>d) x = \"</p>\";</script>"
                             "<style>p > a {}</style></head><body bgcolor=\"#FFFFFF\">"
                             "<!-- <p> --> 1 < 2 > 0 <p align=\"x>y\">a<br>b</p>"
                             "<img src=x /></body></html>";
        QStringList forward, backward;
        // The forward scan runs from 0 to the end, and the backward one from the end to 0.
        // Prepending puts the backward results in text order.
        ForwardTagScan f(page, 0, int(page.size()));
        for (MarkupTag t = f.Next(); t.valid(); t = f.Next())
            forward << QString::number(t.start) + (t.closing ? "/" : "") + t.name;
        BackwardTagScan b(page, int(page.size()), 0);
        for (MarkupTag t = b.Previous(); t.valid(); t = b.Previous())
            backward.prepend(QString::number(t.start) + (t.closing ? "/" : "") + t.name);
        QCOMPARE(backward.join(' '), forward.join(' '));
        QStringList names;
        for (const QString& s : forward)
            names << s.mid(s.indexOf(QRegularExpression("[a-z/]")));
        // The script's "</p>", the commented "<p>", the DOCTYPE and the bare "<" and ">" in "1 < 2
        // > 0" must not appear.
        QCOMPARE(names, (QStringList{"html", "head", "title", "/title", "script", "/script",
                                     "style", "/style", "/head", "body", "p", "br", "/p", "img",
                                     "/body", "/html"}));
    }
};

QTEST_GUILESS_MAIN(TstTagMatch)
#include "tst_tagmatch.moc"
