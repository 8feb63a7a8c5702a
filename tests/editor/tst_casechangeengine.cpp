// Tag case conversion on plain text.
#include "editor/engine/casechange.h"

#include <QtTest>

using namespace tf;

// Each row gives the text, the direction and the expected result. Only tag and attribute names
// change; values, comments, declarations, text and the first script block keep their case.
class TstCaseChangeEngine : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The quoted-value rows check that spaces, "=" and ">" inside a value neither end the tag nor
    // start a new attribute name.
    void conversion_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bare tag") << "<p>x</p>" << true << "<P>x</P>";
        QTest::newRow("value keeps case")
            << "<a href=\"Page.html\">Go</a>" << true << "<A HREF=\"Page.html\">Go</A>";
        QTest::newRow("several attributes")
            << "<td align=Left valign=Top>" << true << "<TD ALIGN=Left VALIGN=Top>";
        QTest::newRow("lower") << "<TD ALIGN=Left>Cell</TD>" << false << "<td align=Left>Cell</td>";
        QTest::newRow("bare attribute") << "<hr noshade>" << true << "<HR NOSHADE>";
        QTest::newRow("flag after attribute")
            << "<input type=checkbox checked>" << true << "<INPUT TYPE=checkbox CHECKED>";
        QTest::newRow("space inside value")
            << "<img alt=\"a b\" src=x>" << true << "<IMG ALT=\"a b\" SRC=x>";
        QTest::newRow("space and = inside value")
            << "<p title=\"a b=c\">" << true << "<P TITLE=\"a b=c\">";
        QTest::newRow("meta content")
            << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=x\">" << true
            << "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=x\">";
        QTest::newRow("> inside value")
            << "<img alt=\"a > b\" src=\"x.png\">" << true << "<IMG ALT=\"a > b\" SRC=\"x.png\">";
        QTest::newRow("single quotes")
            << "<a title='Say \"Hi\" b=c' href=x>" << true << "<A TITLE='Say \"Hi\" b=c' HREF=x>";
        QTest::newRow("= inside last value")
            << "<a href=\"p.html?x=1\">" << true << "<A HREF=\"p.html?x=1\">";
        QTest::newRow("spaces around =")
            << "<A HREF = \"X\" NAME = Top>" << false << "<a href = \"X\" name = Top>";
        QTest::newRow("line break between attributes")
            << "<body\r\nbgcolor=\"#FFFFFF\"\ttext=\"Black\">" << true
            << "<BODY\r\nBGCOLOR=\"#FFFFFF\"\tTEXT=\"Black\">";
        QTest::newRow("empty element slash")
            << "<br/><img src=\"A\" />" << true << "<BR/><IMG SRC=\"A\" />";
        // Comment bodies are left untouched, even when they hold "name=value" pairs or whole tags.
        QTest::newRow("comment with space")
            << "<!-- Keep me=here -->" << true << "<!-- Keep me=here -->";
        QTest::newRow("comment without space") << "<!--note-->" << true << "<!--note-->";
        QTest::newRow("tags inside a comment") << "<tr><!--    <th>Gesch.</th> --><td>" << true
                                               << "<TR><!--    <th>Gesch.</th> --><TD>";
        QTest::newRow("comment over lines")
            << "<!--\r\n<p class=x>\r\n--><P>" << false << "<!--\r\n<p class=x>\r\n--><p>";
        QTest::newRow("unclosed comment") << "<b><!-- <i> <u>" << true << "<B><!-- <i> <u>";
        QTest::newRow("declaration") << "<!DOCTYPE html><html>" << true << "<!DOCTYPE html><HTML>";
        QTest::newRow("less-than in text")
            << "a < b and c <= d <B>x</B>" << false << "a < b and c <= d <b>x</b>";
        QTest::newRow("text between tags")
            << "Hello <B>World</B> again" << false << "Hello <b>World</b> again";
        // The inside of the first script is skipped, so "a<B" keeps its capital.
        QTest::newRow("first script skipped")
            << "<SCRIPT LANGUAGE=\"JavaScript\">if (a<B) x=1;</SCRIPT><B>" << false
            << "<script language=\"JavaScript\">if (a<B) x=1;</script><b>";
        // In a second script block the text is scanned, so "<B" counts as a tag and becomes "<b".
        QTest::newRow("later script scanned") << "<script></script><script>a<B</script>" << false
                                              << "<script></script><script>a<b</script>";
        // The last ">" lies in text after "<B>", so "a > b" is not treated as part of a tag.
        QTest::newRow("last > outside any tag") << "<B>a > b" << false << "<b>a > b";
        // The pass ends at the last ">" of the text: a tag still being typed stays.
        QTest::newRow("after the last >") << "<P>x<B CLASS=Y" << false << "<p>x<B CLASS=Y";
        // A quote left open runs to the end of the text, as a browser reads it.
        QTest::newRow("unclosed quote")
            << "<P>x<A HREF=\"Y>Z</A>" << false << "<p>x<A HREF=\"Y>Z</A>";
        // The accented tag name follows Unicode case mapping, while the quoted value keeps its
        // case.
        QTest::newRow("accented names")
            << QString::fromUtf8("<é title=\"é\">") << true << QString::fromUtf8("<É TITLE=\"é\">");
    }
    void conversion() {
        QFETCH(QString, text);
        QFETCH(bool, upper);
        QFETCH(QString, expected);
        // r.changed lists the runs that were altered. Copying only those runs from the result into
        // the original must rebuild the expected text, which shows that the runs cover every
        // change.
        const CaseChangeResult r = ChangeTagCaseText(text, upper);
        QCOMPARE(r.text, expected);
        // The runs cover every changed character and nothing outside tags.
        QString rebuilt = text;
        for (const CaseRange& c : r.changed)
            rebuilt.replace(c.start, c.length, r.text.mid(c.start, c.length));
        QCOMPARE(rebuilt, expected);
    }

    // The mode word is compared with "upper" ignoring case. "up" is not enough, and any other word
    // means lower case.
    void modeAndStop() {
        QVERIFY(IsUpperCaseMode("Upper"));
        QVERIFY(IsUpperCaseMode("UPPER"));
        QVERIFY(!IsUpperCaseMode("Lower"));
        QVERIFY(!IsUpperCaseMode("up"));
        int polls = 0;
        // The stop callback answers true on its third call. The first two tags are in capitals,
        // "<c>" is untouched and stopped is set.
        const CaseChangeResult r =
            ChangeTagCaseText("<a><b><c>", true, [&](int) { return ++polls > 2; });
        QVERIFY(r.stopped);
        QCOMPARE(r.text, QString("<A><B><c>"));
    }
};

QTEST_MAIN(TstCaseChangeEngine)
#include "tst_casechangeengine.moc"
