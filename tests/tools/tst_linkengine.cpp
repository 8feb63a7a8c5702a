// Link tool engine: address normalisation, the address checks and the question each
// leads to, and the link text in both cases.
#include "tools/engine/linkbuilder.h"

#include <QtTest>

using namespace tf;

// Registering Kind as a metatype lets it be a QTest data column and go through QFETCH.
Q_DECLARE_METATYPE(tf::LinkAddressCheck::Kind)

class TstLinkEngine : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each of the 9 entries is a prefix, two tabs and a description in parentheses.
    // LinkProtocolPrefixes gives just the prefixes, in the same order.
    void protocolTable() {
        const QStringList t = LinkProtocolTable();
        QCOMPARE(t.size(), 9);
        QCOMPARE(t.first(), "http://\t\t(World Wide Web)");
        QCOMPARE(t[3], "mailto:\t\t(Email)");
        QCOMPARE(t.last(), "wais://\t\t(WAIS index server)");
        QCOMPARE(LinkProtocolPrefixes(),
                 QStringList({"http://", "ftp://", "gopher://",
                              "mailto:", "news:", "newsrc:", "nntp://", "telnet://", "wais://"}));
    }

    void addresses_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("normalised");
        QTest::addColumn<LinkAddressCheck::Kind>("kind");
        using K = LinkAddressCheck;
        QTest::newRow("empty") << ""
                               << "" << K::Missing;
        QTest::newRow("spaces") << "   "
                                << "" << K::Missing;
        QTest::newRow("www") << " www.example.com "
                             << "http://www.example.com" << K::Accepted;
        QTest::newRow("WWW any case") << "WwW.Example.org/x"
                                      << "http://WwW.Example.org/x" << K::Accepted;
        QTest::newRow("ftp.") << "FTP.example.org"
                              << "ftp://FTP.example.org" << K::Accepted;
        QTest::newRow("file with one dot") << "page2.html"
                                           << "page2.html" << K::Accepted;
        QTest::newRow("capital suffix without slash is a file name") << "PAGE.COM"
                                                                     << "PAGE.COM" << K::Accepted;
        QTest::newRow("no dot") << "page"
                                << "page" << K::FileNameQuestion;
        QTest::newRow("three number groups") << "192.168.1"
                                             << "192.168.1" << K::Accepted;
        QTest::newRow("four number groups") << "192.168.1.1"
                                            << "192.168.1.1" << K::FileNameQuestion;
        QTest::newRow("suffix without prefix") << "example.com"
                                               << "example.com" << K::PrefixQuestion;
        QTest::newRow("host and path without prefix")
            << "example.org/page.html"
            << "example.org/page.html" << K::PrefixQuestion;
        QTest::newRow("prefix is case-sensitive") << "Http://www.example.com"
                                                  << "Http://www.example.com" << K::PrefixQuestion;
        QTest::newRow("mail to .com") << "mailto:me@example.com"
                                      << "mailto:me@example.com" << K::Accepted;
        QTest::newRow("folder and file") << "docs/page.html"
                                         << "docs/page.html" << K::Accepted;
        QTest::newRow("folder and bad file") << "docs/page"
                                             << "docs/page" << K::FileNameQuestion;
        QTest::newRow("colon in a file name") << "news:comp.lang"
                                              << "news:comp.lang" << K::FileNameQuestion;
    }
    void addresses() {
        QFETCH(QString, typed);
        QFETCH(QString, normalised);
        QFETCH(LinkAddressCheck::Kind, kind);
        QCOMPARE(NormaliseLinkAddress(typed), normalised);
        QCOMPARE(CheckLinkAddress(normalised).kind, kind);
    }

    // Missing text points at the "address" field. The prefix question is built from the protocol
    // table, with CRLF line ends and a mark set before it. The file-name question quotes the
    // trimmed text, so " index " appears as "index", and sets no mark.
    void questionTexts() {
        const LinkAddressCheck missing = CheckLinkAddress("");
        QCOMPARE(missing.message,
                 "The address specifies the location of the document being linked to.");
        QCOMPARE(missing.field, "address");

        const LinkAddressCheck prefix = CheckLinkAddress("example.com");
        QVERIFY(prefix.markBeforeQuestion);
        QCOMPARE(prefix.message,
                 "This does not appear to be a valid address.\r\n"
                 "An address must start with one of the following prefixes:\r\n\r\n"
                 "http://\t\t(World Wide Web)\r\nftp://\t\t(File Transfer Protocol)\r\n"
                 "gopher://\t\t(Gopher server)\r\nmailto:\t\t(Email)\r\n"
                 "news:\t\t(Usenet newsgroup)\r\nnewsrc:\t\t(Specific newsrc file)\r\n"
                 "nntp://\t\t(Specific news server)\r\ntelnet://\t\t(Telnet session)\r\n"
                 "wais://\t\t(WAIS index server)\r\n\r\n\r\nProceed anyway?");

        const LinkAddressCheck file = CheckLinkAddress(" index ");
        QVERIFY(!file.markBeforeQuestion);
        QCOMPARE(file.message,
                 "\"index\" does not appear to be a valid filename.\r\n\r\nProceed anyway?");
    }

    // A target of only spaces drops the target attribute. With an empty description, caretBack is
    // 4, the length of "</a>", so the caret can be placed between the tags. Uppercase output
    // changes only tag and attribute names, not their values.
    void link_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caretBack");
        QTest::newRow("example") << "page2.html"
                                 << "_top"
                                 << "Home" << false
                                 << "<a href=\"page2.html\" target=\"_top\">Home</a>" << 0;
        QTest::newRow("trimmed, no target") << " a.htm "
                                            << "  "
                                            << " Go " << false << "<a href=\"a.htm\">Go</a>" << 0;
        QTest::newRow("empty description") << "a.htm"
                                           << ""
                                           << " " << false << "<a href=\"a.htm\"></a>" << 4;
        QTest::newRow("upper keeps values")
            << "Page.html?x=Y"
            << "_Top"
            << "Home" << true << "<A HREF=\"Page.html?x=Y\" TARGET=\"_Top\">Home</A>" << 0;
        QTest::newRow("upper empty") << "a.htm"
                                     << ""
                                     << "" << true << "<A HREF=\"a.htm\"></A>" << 4;
    }
    // lastTag stays lowercase "</a>" even in the uppercase rows.
    void link() {
        QFETCH(QString, address);
        QFETCH(QString, target);
        QFETCH(QString, description);
        QFETCH(bool, upper);
        QFETCH(QString, text);
        QFETCH(int, caretBack);
        const LinkResult r = BuildLink({address, target, description, upper});
        QCOMPARE(r.text, text);
        QCOMPARE(r.caretBack, caretBack);
        QCOMPARE(r.lastTag, "</a>");
    }
};

QTEST_GUILESS_MAIN(TstLinkEngine)
#include "tst_linkengine.moc"
