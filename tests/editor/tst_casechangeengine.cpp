// Tag case conversion on plain text.
#include "editor/engine/casechange.h"

#include <QtTest>

using namespace tf;

class TstCaseChangeEngine : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void conversion_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bare tag whole") << "<p>x</p>" << true << "<P>x</P>";
        QTest::newRow("value keeps case")
            << "<a href=\"Page.html\">Go</a>" << true << "<A HREF=\"Page.html\">Go</A>";
        QTest::newRow("several attributes")
            << "<td align=Left valign=Top>" << true << "<TD ALIGN=Left VALIGN=Top>";
        QTest::newRow("lower") << "<TD ALIGN=Left>Cell</TD>" << false << "<td align=Left>Cell</td>";
        QTest::newRow("space without = unchanged") << "<hr noshade>" << true << "<hr noshade>";
        QTest::newRow("flag after attribute")
            << "<input type=checkbox checked>" << true << "<INPUT TYPE=checkbox checked>";
        QTest::newRow("space inside value")
            << "<img alt=\"a b\" src=x>" << true << "<IMG ALT=\"a B\" SRC=x>";
        QTest::newRow("= inside last value")
            << "<a href=\"p.html?x=1\">" << true << "<A HREF=\"p.html?x=1\">";
        QTest::newRow("comment with space")
            << "<!-- Keep me=here -->" << true << "<!-- Keep me=here -->";
        QTest::newRow("comment without space") << "<!--note-->" << true << "<!--NOTE-->";
        QTest::newRow("text between tags")
            << "Hello <B>World</B> again" << false << "Hello <b>World</b> again";
        QTest::newRow("first script skipped")
            << "<SCRIPT LANGUAGE=\"JavaScript\">if (a<B) x=1;</SCRIPT><B>" << false
            << "<script language=\"JavaScript\">if (a<B) x=1;</script><b>";
        QTest::newRow("later script scanned") << "<script></script><script>a<B</script>" << false
                                              << "<script></script><script>a<b</script>";
        QTest::newRow("last > outside any tag") << "<B>a > b" << false << "<b>a > b";
        // The pass ends at the last ">" of the text.
        QTest::newRow("after the last >") << "<P>x<B CLASS=Y" << false << "<p>x<B CLASS=Y";
    }
    void conversion() {
        QFETCH(QString, text);
        QFETCH(bool, upper);
        QFETCH(QString, expected);
        const CaseChangeResult r = ChangeTagCaseText(text, upper);
        QCOMPARE(r.text, expected);
        // The runs cover every changed character and nothing outside tags.
        QString rebuilt = text;
        for (const CaseRange& c : r.changed)
            rebuilt.replace(c.start, c.length, r.text.mid(c.start, c.length));
        QCOMPARE(rebuilt, expected);
    }

    void modeAndStop() {
        QVERIFY(IsUpperCaseMode("Upper"));
        QVERIFY(IsUpperCaseMode("UPPER"));
        QVERIFY(!IsUpperCaseMode("Lower"));
        QVERIFY(!IsUpperCaseMode("up"));
        int polls = 0;
        const CaseChangeResult r =
            ChangeTagCaseText("<a><b><c>", true, [&](int) { return ++polls > 2; });
        QVERIFY(r.stopped);
        QCOMPARE(r.text, QString("<A><B><c>"));
    }
};

QTEST_MAIN(TstCaseChangeEngine)
#include "tst_casechangeengine.moc"
