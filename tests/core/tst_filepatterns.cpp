// File-name patterns and the listing of a folder's files by pattern.
#include "core/engine/filepatterns.h"
#include "core/engine/registry.h"
#include "core/engine/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace tf;

namespace {
// Creates an empty file. QVERIFY in a void helper only leaves the helper, so a failed open is
// recorded but the caller keeps running.
void touch(const QString& path) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}
} // namespace

class TstFilePatterns : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

  private Q_SLOTS:
    // All test functions in this class share the settings file in dir. There is no per-test
    // environment, so stored values carry over from one test to the next.
    void initTestCase() {
        QVERIFY(dir.isValid());
        SetSettingsFile(dir.filePath("settings.conf"));
    }

    // The rows spell out the matching rules. Letter case is ignored, accented letters included. A
    // three-letter extension in the pattern also matches longer extensions that begin with it,
    // while two- and four-letter extensions must match exactly.
    void match_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same extension") << "page.htm"
                                        << "*.htm" << true;
        QTest::newRow("letter case ignored") << "PAGE.HTM"
                                             << "*.htm" << true;
        QTest::newRow("pattern in capitals") << "page.htm"
                                             << "*.HTM" << true;
        QTest::newRow("accented letters fold too") << "Ärger.HTM"
                                                   << "ärger.htm" << true;
        QTest::newRow("*.htm finds .html") << "page.html"
                                           << "*.htm" << true;
        QTest::newRow("*.mid finds .midi") << "song.MIDI"
                                           << "*.mid" << true;
        QTest::newRow("*.tif finds .tiff") << "scan.tiff"
                                           << "*.tif" << true;
        QTest::newRow("any longer extension") << "page.htmx"
                                              << "*.htm" << true;
        QTest::newRow("shorter extension no") << "song.mi"
                                              << "*.mid" << false;
        // The longer-extension rule needs the pattern's extension at the start: "xhtml" contains
        // "htm" but does not begin with it.
        QTest::newRow("prefix must be at the start") << "page.xhtml"
                                                     << "*.htm" << false;
        QTest::newRow("four-letter pattern is exact") << "page.htm"
                                                      << "*.html" << false;
        QTest::newRow("four-letter pattern finds itself") << "page.HTML"
                                                          << "*.html" << true;
        // "jpeg" does not begin with "jpg", so the prefix rule gives no match.
        QTest::newRow("jpg does not find jpeg") << "photo.jpeg"
                                                << "*.jpg" << false;
        QTest::newRow("two-letter pattern is exact") << "a.jsx"
                                                     << "*.js" << false;
        QTest::newRow("no extension") << "htm"
                                      << "*.htm" << false;
        QTest::newRow("two dots") << "a.b.htm"
                                  << "*.htm" << true;
        QTest::newRow("two dots, longer extension") << "a.b.html"
                                                    << "*.htm" << true;
        // The prefix rule also works alongside a name part, and that name part must still match:
        // "abxc" fits "a*c" but "abxd" does not.
        QTest::newRow("name part of the pattern counts") << "abxc.html"
                                                         << "a*c.htm" << true;
        QTest::newRow("name part refuses") << "abxd.html"
                                           << "a*c.htm" << false;
        QTest::newRow("question marks") << "pic12.gif"
                                        << "pic??.gif" << true;
        QTest::newRow("question marks need characters") << "pic1.gif"
                                                        << "pic??.gif" << false;
        // "*.*" also matches names that have no dot.
        QTest::newRow("star dot star finds everything") << "README"
                                                        << "*.*" << true;
        QTest::newRow("star finds everything") << "a.b"
                                               << "*" << true;
        QTest::newRow("name star") << "index.html"
                                   << "index.*" << true;
        // Blanks around a pattern are ignored, and an empty pattern matches nothing.
        QTest::newRow("blanks around the pattern") << "x.htm"
                                                   << "  *.htm " << true;
        QTest::newRow("empty pattern") << "x.htm"
                                       << "" << false;
        QTest::newRow("literal name") << "TIPOFDAY.TXT"
                                      << "tipofday.txt" << true;
        // The star must take exactly "aa" for the remaining "ab.htm" to line up, although "ab"
        // also appears inside the text the star covers.
        QTest::newRow("backtracking star") << "aaab.htm"
                                           << "*ab.htm" << true;
    }
    void match() {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(bool, matches);
        QCOMPARE(MatchesFilePattern(name, pattern), matches);
    }

    // With eleven patterns, the eleventh ("*.txt") lies beyond the ten that MatchesAnyPattern
    // consults, so "a.txt" matches none.
    void onlyTheFirstTenPatternsCount() {
        QStringList patterns;
        for (int i = 0; i < 10; ++i)
            patterns << QString("*.x%1").arg(i);
        patterns << "*.txt";
        QVERIFY(MatchesAnyPattern("a.x9", patterns));
        QVERIFY(!MatchesAnyPattern("a.txt", patterns));
    }

    // Blanks are trimmed and empty pieces dropped, so an empty string gives an empty list.
    void splitPatterns() {
        QCOMPARE(SplitPatterns("*.htm;*.html; *.asp ;;"),
                 QStringList({"*.htm", "*.html", "*.asp"}));
        QCOMPARE(SplitPatterns(""), QStringList());
    }

    void listingPatternsNeverFail_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("patterns");
        QTest::newRow("defaults drop the repeats")
            << "*.htm;*.html;*.shtml;*.asp;*.sml"
            << QStringList{"*.htm", "*.shtml", "*.asp", "*.sml"};
        QTest::newRow("absent") << QString() << QStringList();
        QTest::newRow("twelve distinct: the first ten")
            << "*.a1;*.a2;*.a3;*.a4;*.a5;*.a6;*.a7;*.a8;*.a9;*.b0;*.b1;*.b2"
            << QStringList{"*.a1", "*.a2", "*.a3", "*.a4", "*.a5",
                           "*.a6", "*.a7", "*.a8", "*.a9", "*.b0"};
    }
    // Settings persist across tests in this class, so the absent row must delete the key rather
    // than just skip writing. Unlike ExtensionPatterns, an absent key gives an empty list, and
    // twelve distinct patterns give the first ten without throwing.
    void listingPatternsNeverFail() {
        QFETCH(QString, stored);
        QFETCH(QStringList, patterns);
        if (stored.isNull())
            DeleteSetting(OptionsSection, "ExtWebPages");
        else
            WriteSetting(OptionsSection, "ExtWebPages", stored);
        QCOMPARE(ListingPatterns(key::ExtWebPages), patterns);
    }

    // Hidden files, the folder named folder.htm and names that match no pattern are left out. A
    // file matched by several patterns is listed once. The order ignores letter case, so "a.b.htm"
    // comes before "INDEX.HTML".
    void listsMatchingFilesOnceSortedWithoutHidden() {
        QTemporaryDir d;
        for (const char* n : {"index.htm", "INDEX.HTML", "b.shtml", "a.b.htm", ".hidden.htm",
                              "song.mid", "Song.MIDI", "notes.txt", "noext"})
            touch(d.filePath(n));
        QVERIFY(QDir(d.path()).mkdir("folder.htm"));

        // "*.htm" and "*.html" both find INDEX.HTML: it is listed once.
        const FileListing pages = ListMatchingFiles(d.path(), {"*.htm", "*.html", "*.shtml"});
        QVERIFY(pages.ok);
        QCOMPARE(pages.names, QStringList({"a.b.htm", "b.shtml", "index.htm", "INDEX.HTML"}));

        const FileListing sounds = ListMatchingFiles(d.path(), {"*.mid"});
        QCOMPARE(sounds.names, QStringList({"song.mid", "Song.MIDI"}));

        // "*.*" brings in "noext", but the hidden file and the folder stay out.
        const FileListing all = ListMatchingFiles(d.path(), {"*.*"});
        QCOMPARE(all.names, QStringList({"a.b.htm", "b.shtml", "index.htm", "INDEX.HTML", "noext",
                                         "notes.txt", "song.mid", "Song.MIDI"}));

        // An empty pattern list yields no names.
        QVERIFY(ListMatchingFiles(d.path(), {}).names.isEmpty());
    }

    // b.p12 matches only the twelfth pattern, which is past the first ten, so only a.p1 is listed
    // and ok stays true. "*.p1" does not pick up b.p12, because two-letter extensions must match
    // exactly.
    void moreThanTenPatternsListWithTheFirstTen() {
        QTemporaryDir d;
        touch(d.filePath("a.p1"));
        touch(d.filePath("b.p12"));
        QStringList patterns;
        for (int i = 1; i <= 12; ++i)
            patterns << QString("*.p%1").arg(i);
        const FileListing l = ListMatchingFiles(d.path(), patterns);
        QVERIFY(l.ok);
        QCOMPARE(l.names, QStringList({"a.p1"}));
    }

    // These are three kinds of path that are not a listable folder: a missing one, an empty one
    // and a regular file.
    void folderThatCannotBeListed_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("missing") << dir.filePath("no such folder");
        QTest::newRow("empty path") << QString();
        QTest::newRow("a file") << dir.filePath("settings.conf");
    }
    void folderThatCannotBeListed() {
        QFETCH(QString, folder);
        WriteSetting(OptionsSection, "Probe", "1"); // settings.conf exists
        // Each case must give ok false, a non-empty error and no names.
        const FileListing l = ListMatchingFiles(folder, {"*.*"});
        QVERIFY(!l.ok);
        QVERIFY(!l.error.isEmpty());
        QVERIFY(l.names.isEmpty());
    }

    void unreadableFolder() {
        if (geteuid() == 0) QSKIP("root reads every folder");
        QTemporaryDir d;
        touch(d.filePath("a.htm"));
        // With only write permission left for the owner, the folder cannot be read.
        QVERIFY(QFile::setPermissions(d.path(), QFileDevice::WriteOwner));
        const FileListing l = ListMatchingFiles(d.path(), {"*.htm"});
        // Permissions are restored before any check, because a failing QVERIFY returns at once.
        // This way the temporary folder can still be cleaned up when a check fails.
        QFile::setPermissions(d.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
        QVERIFY(!l.ok);
        // The error text for this case ends with a period.
        QCOMPARE(l.error, QString("Permission denied."));
        QVERIFY(l.names.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstFilePatterns)
#include "tst_filepatterns.moc"
