// The session record: what survives writing and reading, what is refused as not a
// record, the plan a start makes of it (vanished files, a file named twice, the active
// document), the message naming vanished files and the option.
#include "core/engine/registry.h"
#include "core/engine/session.h"
#include "core/engine/settingsstore.h"
#include "support/engine/engineenv.h"

#include <QFile>
#include <QtTest>

using namespace tf;

// Tests the session record's write/read round trip, its JSON decoding, the reopen plan and the
// vanished-files text.
class TstSessionRecord : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The paths hold spaces, non-ASCII letters and quotes, and all of them must come back equal
    // under SessionRecord's ==.
    void recordSurvivesTheFile() {
        tf::test::EngineEnv env;
        SessionRecord r;
        r.documents = {{"/site/index.html", 120, 0},
                       {"/site/a b/ünï cödé.htm", 0, 45},
                       {"/site/\"quoted\".css", 7, 3}};
        r.active = 1;
        r.maximized = true;
        QVERIFY(WriteSessionFile(r));
        QCOMPARE(ReadSessionFile(), r);
        // A second record replaces the first whole.
        r.documents.removeLast();
        r.active = 0;
        r.maximized = false;
        QVERIFY(WriteSessionFile(r));
        QCOMPARE(ReadSessionFile(), r);
        // A missing file is an empty session.
        QFile::remove(SessionFile());
        QCOMPARE(ReadSessionFile(), SessionRecord());
    }

    void notARecord_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << QByteArray("{\"format\":1,\"documents\":[{\"path\":\"/a\"");
        QTest::newRow("other format") << QByteArray("{\"format\":2,\"documents\":[]}");
        QTest::newRow("no documents") << QByteArray("{\"format\":1}");
        QTest::newRow("document without path")
            << QByteArray("{\"format\":1,\"documents\":[{\"caret\":3}]}");
        QTest::newRow("array") << QByteArray("[1,2]");
    }
    // Presetting active to 5 and checking it afterwards shows that a refused decode leaves the
    // output untouched.
    void notARecord() {
        QFETCH(QByteArray, bytes);
        SessionRecord out;
        out.active = 5;
        QVERIFY(!DecodeSession(bytes, out));
        QCOMPARE(out.active, 5);
    }

    // An active index beyond the list, here 9 with one document, becomes -1. A negative caret or
    // first line becomes 0.
    void oddValuesAreMadeSafe() {
        SessionRecord out;
        QVERIFY(DecodeSession("{\"format\":1,\"active\":9,\"documents\":[{\"path\":\"/a\","
                              "\"caret\":-4,\"firstLine\":-1}]}",
                              out));
        QCOMPARE(out.active, -1);
        QCOMPARE(out.documents.value(0), (SessionDocument{"/a", 0, 0}));
    }

    // Trace of the second row: /a is missing, so /b and /c open, and the old active /c, which was
    // at 2, is now at 1. When the active entry is dropped, whether it vanished or repeats an
    // earlier path (/x/../a is /a), the planned active is -1.
    void plan_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<int>("active");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("vanished");
        QTest::addColumn<int>("plannedActive");
        QTest::newRow("all there") << QStringList{"/a", "/b", "/c"} << 2 << QStringList{}
                                   << QStringList{"/a", "/b", "/c"} << QStringList{} << 2;
        QTest::newRow("one vanished before the active")
            << QStringList{"/a", "/b", "/c"} << 2 << QStringList{"/a"} << QStringList{"/b", "/c"}
            << QStringList{"/a"} << 1;
        QTest::newRow("the active vanished") << QStringList{"/a", "/b"} << 1 << QStringList{"/b"}
                                             << QStringList{"/a"} << QStringList{"/b"} << -1;
        QTest::newRow("a file named twice opens once")
            << QStringList{"/a", "/b", "/x/../a"} << 2 << QStringList{} << QStringList{"/a", "/b"}
            << QStringList{} << -1;
        QTest::newRow("all vanished") << QStringList{"/a", "/b"} << 0 << QStringList{"/a", "/b"}
                                      << QStringList{} << QStringList{"/a", "/b"} << -1;
    }
    void plan() {
        QFETCH(QStringList, paths);
        QFETCH(int, active);
        QFETCH(QStringList, missing);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, vanished);
        QFETCH(int, plannedActive);
        SessionRecord r;
        // Each caret is the original index times 10, so an opened document's caret shows which
        // entry it came from.
        for (int i = 0; i < paths.size(); ++i)
            r.documents << SessionDocument{paths[i], i * 10, i};
        r.active = active;
        // The lambda stands for the existence check. A path listed in missing reports false.
        const SessionPlan p =
            PlanSessionReopen(r, [&](const QString& path) { return !missing.contains(path); });
        QStringList openPaths;
        for (const SessionDocument& d : p.open) {
            openPaths << d.path;
            // Each keeps its own caret and line.
            QCOMPARE(d.caret, paths.indexOf(d.path) * 10);
        }
        QCOMPARE(openPaths, opened);
        QCOMPARE(p.vanished, vanished);
        QCOMPARE(p.active, plannedActive);
    }

    // One file gets the singular sentence and several get the plural. The paths follow a blank
    // line and are joined with CRLF.
    void vanishedMessageNamesEveryFile() {
        const QString one = VanishedFilesText({"/site/gone.html"});
        QVERIFY(one.startsWith("This document of your last session no longer exists"));
        QVERIFY(one.endsWith("\r\n\r\n/site/gone.html"));
        const QString two = VanishedFilesText({"/site/a.html", "/site/b.css"});
        QVERIFY(two.startsWith("These documents"));
        QVERIFY(two.endsWith("\r\n\r\n/site/a.html\r\n/site/b.css"));
    }

    // In an empty store the option is on. Only "0" turns it off, and "1" turns it back on.
    void optionIsOnUnlessTurnedOff() {
        tf::test::EngineEnv env;
        QVERIFY(ReopenSessionOn());
        WriteKey(key::ReopenSession, "0");
        QVERIFY(!ReopenSessionOn());
        WriteKey(key::ReopenSession, "1");
        QVERIFY(ReopenSessionOn());
    }
};

QTEST_GUILESS_MAIN(TstSessionRecord)
#include "tst_sessionrecord.moc"
