// The command line: files made absolute, help and version, and what is refused.
#include "startup/engine/commandline.h"

#include <QDir>
#include <QtTest>

using namespace tf;

// Checks ParseCommandLine against a fixed working folder, "/work/site". parses_data lists the
// argument rows, and parses runs each one. Every row gives the expected absolute files and the
// help, version and error flags. When a row expects an error, only a non-empty error text is
// checked. helpNamesTheOptions checks the usage text that CommandLineHelp builds from the program
// name.
class TstCommandLine : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void parses_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("version");
        QTest::addColumn<bool>("error");
        const QStringList none;
        QTest::newRow("nothing") << none << none << false << false << false;
        // Relative names resolve against "/work/site", so "../up/a b.htm" climbs to "/work/up/a
        // b.htm" with its space kept, and an absolute path passes through unchanged.
        QTest::newRow("relative and absolute")
            << QStringList{"page.html", "../up/a b.htm", "/tmp/x.html"}
            << QStringList{"/work/site/page.html", "/work/up/a b.htm", "/tmp/x.html"} << false
            << false << false;
        // A local file address is turned into a path, with "%20" decoded to a space.
        QTest::newRow("file address") << QStringList{"file:///tmp/a%20b.html"}
                                      << QStringList{"/tmp/a b.html"} << false << false << false;
        // A file address that names a host is an error, not a file.
        QTest::newRow("remote address refused")
            << QStringList{"file://host/x.html"} << none << false << false << true;
        QTest::newRow("help") << QStringList{"--help"} << none << true << false << false;
        QTest::newRow("short help") << QStringList{"-h"} << none << true << false << false;
        QTest::newRow("version") << QStringList{"--version"} << none << false << true << false;
        // One unknown option fails the whole line, even with a valid file beside it.
        QTest::newRow("unknown option")
            << QStringList{"--frobnicate", "a.html"} << none << false << false << true;
        // "--" ends the options, so "-odd.html" after it is taken as a relative file name.
        QTest::newRow("after -- a dash is a file")
            << QStringList{"--", "-odd.html"} << QStringList{"/work/site/-odd.html"} << false
            << false << false;
        QTest::newRow("lone dash is a file")
            << QStringList{"-"} << QStringList{"/work/site/-"} << false << false << false;
    }
    void parses() {
        QFETCH(QStringList, args);
        QFETCH(QStringList, files);
        QFETCH(bool, help);
        QFETCH(bool, version);
        QFETCH(bool, error);
        const CommandLine line = ParseCommandLine(args, "/work/site");
        QCOMPARE(!line.error.isEmpty(), error);
        // Files, help and version are left unchecked on error rows, because those rows expect none
        // of them.
        if (error) return;
        QStringList expected;
        // The expected paths go through toNativeSeparators, so the same rows hold on platforms
        // that use backslashes.
        for (const QString& f : files)
            expected << QDir::toNativeSeparators(f);
        QCOMPARE(line.files, expected);
        QCOMPARE(line.help, help);
        QCOMPARE(line.version, version);
    }

    void helpNamesTheOptions() {
        const QString help = CommandLineHelp("tagforge");
        QVERIFY(help.startsWith("Usage: tagforge [options] [file...]"));
        QVERIFY(help.contains("--help"));
        QVERIFY(help.contains("--version"));
    }
};

// QTEST_GUILESS_MAIN is enough here because no widget is created.
QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_commandline.moc"
