// The live preview's addresses (a path there and back, with the characters a file name
// may hold) and the pacing of its refreshes (one at a time, the newest text wins).
#include "preview/engine/livepreview.h"

#include <QDir>
#include <QtTest>

using namespace tf;

// Runs without a GUI and checks the address functions and RefreshGate on their own, with no
// browser or document.
class TstLivePreviewEngine : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void addressRoundTrip_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "/home/me/site/index.html";
        QTest::newRow("spaces") << "/home/me/my site/a page.htm";
        // The %, #, ?, &, = and ; would otherwise read as an escape, a fragment or a query; the
        // test checks that the address has neither a fragment nor a query.
        QTest::newRow("url characters") << "/home/me/50% #1?/a&b=c;d.html";
        QTest::newRow("non-ASCII") << "/home/me/sïte/页面.html";
    }
    void addressRoundTrip() {
        QFETCH(QString, path);
        const QUrl url = LivePreviewUrl(path);
        QCOMPARE(url.scheme(), QString(LivePreviewScheme));
        QVERIFY(url.isValid());
        QVERIFY(url.fragment().isEmpty() && url.query().isEmpty());
        QCOMPARE(LivePreviewPath(url), QDir::toNativeSeparators(path));
        // Through its text, as the browser hands it back.
        QCOMPARE(LivePreviewPath(QUrl(url.toString(QUrl::FullyEncoded))),
                 QDir::toNativeSeparators(path));
    }

    void relativeAddressesStayInTheFolder() {
        const QUrl page = LivePreviewUrl("/home/me/site/pages/index.html");
        // Resolving against the page's address keeps relative names in its folder: ".." climbs one
        // level and %20 comes back as a space.
        QCOMPARE(LivePreviewPath(page.resolved(QUrl("pic.png"))),
                 QDir::toNativeSeparators("/home/me/site/pages/pic.png"));
        QCOMPARE(LivePreviewPath(page.resolved(QUrl("../css/a%20b.css"))),
                 QDir::toNativeSeparators("/home/me/site/css/a b.css"));
    }

    void otherAddressesNameNoFile_data() {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("file") << QUrl::fromLocalFile("/home/me/a.html");
        QTest::newRow("web") << QUrl("https://example.com/a.html");
        // An address in the scheme without a leading slash, or with nothing after the colon, names
        // no file, and LivePreviewPath answers an empty string.
        QTest::newRow("relative path") << QUrl(QString(LivePreviewScheme) + ":a.html");
        QTest::newRow("empty") << QUrl(QString(LivePreviewScheme) + ":");
    }
    void otherAddressesNameNoFile() {
        QFETCH(QUrl, url);
        QCOMPARE(LivePreviewPath(url), QString());
    }

    void unsavedDocumentsLiveInTheFolder() {
        QCOMPARE(UnsavedPreviewPath("/home/me/docs", "Untitled3"),
                 QDir::toNativeSeparators("/home/me/docs/Untitled3.htm"));
        // A slash in the document's name becomes an underscore; "Untitled3" gains ".htm", while
        // "a/b.html" keeps its own ending.
        QCOMPARE(UnsavedPreviewPath("/home/me/docs", "a/b.html"),
                 QDir::toNativeSeparators("/home/me/docs/a_b.html"));
    }

    // Steps: "p" typing paused, "f" the refresh under way finished. Each answer: "1" a
    // refresh starts, "0" none.
    void refreshGate_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("answers");
        QTest::newRow("one pause") << "pf"
                                   << "10";
        QTest::newRow("pauses in turn") << "pfpf"
                                        << "1010";
        QTest::newRow("a pause while loading: once more after") << "ppff"
                                                                << "1010";
        QTest::newRow("many pauses while loading: once more, not many") << "ppppff"
                                                                        << "100010";
    }
    // Request() answers true when a refresh should start. Finished() answers true when a request
    // came in during the refresh, so one more starts. For "ppppff": 1, then 0 three times while
    // busy, then 1 for the one catch-up refresh, then 0.
    void refreshGate() {
        QFETCH(QString, steps);
        QFETCH(QString, answers);
        // Each row starts from a new gate, and by the end of every row the gate must be idle.
        RefreshGate gate;
        QString got;
        for (QChar s : steps)
            got += (s == 'p' ? gate.Request() : gate.Finished()) ? '1' : '0';
        QCOMPARE(got, answers);
        QVERIFY(!gate.Busy());
    }
};

QTEST_GUILESS_MAIN(TstLivePreviewEngine)
#include "tst_livepreviewengine.moc"
