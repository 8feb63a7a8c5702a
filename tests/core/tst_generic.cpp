// Text, path and file-name helpers.
#include "core/engine/appglobals.h"
#include "core/engine/generic.h"
#include "support/engine/engineenv.h"

#include <QtTest>

using namespace tf;

class TstGeneric : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // FolderOf returns the whole input when it has no separator and an empty string for a file at
    // the root. StripExtension cuts off from the last dot and leaves text without a dot unchanged.
    void pathParts_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("full path") << "/home/ann/site/index.html"
                                   << "index.html"
                                   << "/home/ann/site"
                                   << "/home/ann/site/index";
        QTest::newRow("bare name") << "page.htm"
                                   << "page.htm"
                                   << "page.htm"
                                   << "page";
        QTest::newRow("no extension") << "/a/README"
                                      << "README"
                                      << "/a"
                                      << "/a/README";
        QTest::newRow("two dots") << "a.b.htm"
                                  << "a.b.htm"
                                  << "a.b.htm"
                                  << "a.b";
        // At the root the folder is empty rather than "/". ContainingFolder below gives "/" for
        // the same path.
        QTest::newRow("root") << "/x.htm"
                              << "x.htm"
                              << ""
                              << "/x";
        // With a trailing separator the file part is empty and the folder is the path without that
        // separator.
        QTest::newRow("trailing separator") << "/a/b/"
                                            << ""
                                            << "/a/b"
                                            << "/a/b/";
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << "";
    }
    void pathParts() {
        QFETCH(QString, path);
        QFETCH(QString, file);
        QFETCH(QString, folder);
        QFETCH(QString, stripped);
        // Converting to native separators makes the first two checks use the platform's own
        // separator.
        const QString native = QDir::toNativeSeparators(path);
        QCOMPARE(FileNameOf(native), QDir::toNativeSeparators(file));
        QCOMPARE(FolderOf(native), QDir::toNativeSeparators(folder));
        QCOMPARE(FolderOf(path), folder); // "/" always separates
        QCOMPARE(StripExtension(path), stripped);
    }

    // ContainingFolder differs from FolderOf at the edges: a file at the root gives "/", and a
    // bare name gives an empty string.
    void containingFolder_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::newRow("nested") << "/a/b/x.htm"
                                << "/a/b";
        QTest::newRow("root") << "/x.htm"
                              << "/";
        QTest::newRow("bare name") << "x.htm"
                                   << "";
    }
    void containingFolder() {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QCOMPARE(ContainingFolder(path), folder);
        // Every row ends in x.htm, so the file name is the same for all of them.
        QCOMPARE(FileNameOf(path), QString("x.htm"));
    }

    // UrlFileNameOf keeps what follows the last "/". An address ending in "/" gives an empty name,
    // and one without "/" is returned whole.
    void urlFileName_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name");
        QTest::newRow("page") << "http://example.org/a/b.html"
                              << "b.html";
        QTest::newRow("folder") << "http://example.org/"
                                << "";
        QTest::newRow("no slash") << "b.html"
                                  << "b.html";
    }
    void urlFileName() {
        QFETCH(QString, address);
        QFETCH(QString, name);
        QCOMPARE(UrlFileNameOf(address), name);
    }

    // ProgramFolder is a global set directly here. Whether or not it ends in a separator,
    // InAppFolder joins it to the name with exactly one separator, and a root folder gives
    // "/tips.txt".
    void inAppFolderNeverDoublesTheSeparator() {
        const QString sep = QDir::separator();
        ProgramFolder = sep + "opt" + sep + "tagforge";
        QCOMPARE(InAppFolder("tips.txt"), sep + "opt" + sep + "tagforge" + sep + "tips.txt");
        ProgramFolder = sep; // program at the root
        QCOMPARE(InAppFolder("tips.txt"), sep + "tips.txt");
        ProgramFolder = sep + "opt" + sep;
        QCOMPARE(InAppFolder("x"), sep + "opt" + sep + "x");
    }

    // A folder, a missing file, a name containing a NUL character and an empty path all give
    // false.
    void fileExists() {
        test::EngineEnv env;
        QFile f(env.dir() + "/a.htm");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(FileExists(env.dir() + "/a.htm"));
        QVERIFY(!FileExists(env.dir()));            // a folder is not a file
        QVERIFY(!FileExists(env.dir() + "/b.htm")); // absent
        QVERIFY(!FileExists(QString("a") + QChar(0) + "b"));
        QVERIFY(!FileExists(""));
    }

    // ReplaceChar acts only when c is exactly one character and r is at most one. Any other
    // lengths return the text unchanged, and matching is case sensitive.
    void characterEdits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("replaced");
        QTest::newRow("space to plus") << "a b c"
                                       << " "
                                       << "+"
                                       << "a+b+c";
        QTest::newRow("empty r removes") << "a-b-c"
                                         << "-"
                                         << ""
                                         << "abc";
        QTest::newRow("long c unchanged") << "a--b"
                                          << "--"
                                          << "-"
                                          << "a--b";
        QTest::newRow("long r unchanged") << "a-b"
                                          << "-"
                                          << "++"
                                          << "a-b";
        QTest::newRow("empty c unchanged") << "ab"
                                           << ""
                                           << "x"
                                           << "ab";
        QTest::newRow("case sensitive") << "aA"
                                        << "a"
                                        << "b"
                                        << "bA";
    }
    void characterEdits() {
        QFETCH(QString, text);
        QFETCH(QString, c);
        QFETCH(QString, r);
        QFETCH(QString, replaced);
        QCOMPARE(ReplaceChar(text, c, r), replaced);
        // For a single character, RemoveChar is ReplaceChar with an empty replacement.
        if (c.size() == 1) QCOMPARE(RemoveChar(text, c[0]), ReplaceChar(text, c, ""));
    }

    // CountOccurrences ignores case and counts overlapping matches. The optional position receives
    // the one-based start of the last match: "." in "a.b.c" sits at indexes 1 and 3, giving 4.
    // With no match, or an empty search text, the position is left as it was.
    void countOccurrences_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("last");
        QTest::newRow("ignores case") << "<TD><td>"
                                      << "<td>" << 2 << 5;
        // "aa" in "aaaa" starts at indexes 0, 1 and 2, which makes three matches, with the last
        // reported as 3.
        QTest::newRow("overlaps count") << "aaaa"
                                        << "aa" << 3 << 3;
        QTest::newRow("none keeps last") << "abc"
                                         << "x" << 0 << -7;
        QTest::newRow("empty find") << "abc"
                                    << "" << 0 << -7;
        QTest::newRow("dot") << "a.b.c"
                             << "." << 2 << 4;
    }
    void countOccurrences() {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(int, count);
        QFETCH(int, last);
        // The -7 shows whether the call wrote the position at all.
        int pos = -7;
        QCOMPARE(CountOccurrences(text, find, &pos), count);
        QCOMPARE(pos, last);
        // Leaving out the position argument gives the same count.
        QCOMPARE(CountOccurrences(text, find), count);
    }

    // IsInList's third argument is the first index searched, and the fourth turns on
    // case-insensitive comparison. A start past the end, or an empty list, finds nothing.
    void isInList() {
        const QStringList list = {"Left", "center", "RIGHT"};
        QVERIFY(IsInList(list, "center"));
        QVERIFY(!IsInList(list, "left"));
        QVERIFY(IsInList(list, "left", 0, true));
        // "Left" sits at index 0, before the start index 1, so it is not found.
        QVERIFY(!IsInList(list, "Left", 1));
        QVERIFY(IsInList(list, "right", 2, true));
        QVERIFY(!IsInList(list, "right", 3, true));
        QVERIFY(!IsInList({}, ""));
    }

    void fileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bad");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("ext");
        QTest::newRow("plain") << "index.html" << false << true << ".html";
        QTest::newRow("leading dot") << ".htaccess" << false << false << "";
        QTest::newRow("trailing dot") << "index." << false << false << "";
        QTest::newRow("two dots") << "a.b.htm" << false << false << "";
        QTest::newRow("no dot") << "index" << false << false << "";
        QTest::newRow("colon") << "a:b.htm" << true << false << "";
        QTest::newRow("semicolon") << "a;b.htm" << true << false << "";
        QTest::newRow("quote") << "a\"b.htm" << true << false << "";
        QTest::newRow("backslash") << "a\\b.htm" << true << false << "";
        QTest::newRow("slash") << "a/b.htm" << true << false << "";
        QTest::newRow("pipe") << "a|b.htm" << true << false << "";
        // 251 letters plus ".htm" make 255 characters, the longest valid name. One more letter
        // makes 256, which fails.
        QTest::newRow("255 long") << QString(251, 'a') + ".htm" << false << true << ".htm";
        QTest::newRow("256 long") << QString(252, 'a') + ".htm" << false << false << "";
    }
    void fileNames() {
        QFETCH(QString, name);
        QFETCH(bool, bad);
        QFETCH(bool, valid);
        QFETCH(QString, ext);
        QCOMPARE(HasBadFileChars(name), bad);
        QString out;
        QCOMPARE(IsValidFileName(name, &out), valid);
        QCOMPARE(out, ext);
        QCOMPARE(IsValidFileName(name), valid);
    }

    // An empty string passes, while é fails just as digits and spaces do.
    void letters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("letters");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("mixed case") << "TaBle" << true;
        QTest::newRow("digit") << "h1" << false;
        QTest::newRow("accented") << QString::fromUtf8("caf\u00e9") << false;
        QTest::newRow("space") << "a b" << false;
    }
    void letters() {
        QFETCH(QString, text);
        QFETCH(bool, letters);
        QCOMPARE(IsAllLetters(text), letters);
    }

    // IndentLines puts the indent before each non-empty line and ends every line with \r\n, the
    // last one included. Empty lines get no indent.
    void indentLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("indented");
        QTest::newRow("two lines") << "<li>a\r\n<li>b"
                                   << "   <li>a\r\n   <li>b\r\n";
        QTest::newRow("empty line kept bare") << "a\r\n\r\nb"
                                              << "   a\r\n\r\n   b\r\n";
        // A line end at the very end closes the last line rather than opening an empty one.
        QTest::newRow("final line end opens no empty line") << "a\r\nb\r\n"
                                                            << "   a\r\n   b\r\n";
        // Here the lines are "a" and two empty ones, each kept with its own line end.
        QTest::newRow("empty lines before the final line end stay") << "a\r\n\r\n\r\n"
                                                                    << "   a\r\n\r\n\r\n";
        QTest::newRow("only a line end") << "\r\n"
                                         << "\r\n";
        // Empty input counts as one empty line, so the result is a single line end.
        QTest::newRow("empty") << ""
                               << "\r\n";
    }
    void indentLines() {
        QFETCH(QString, text);
        QFETCH(QString, indented);
        QCOMPARE(IndentLines(text, "   "), indented);
    }

    // An accepted address has one @ that is not first and a name of letters, digits or hyphens; a
    // period or underscore in the name fails. It needs a dot after the @ that is neither right
    // after it nor at the end, and an ending in any letter case, where ".fr" passes but ".de" does
    // not.
    void email_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "ann@example.com" << true;
        QTest::newRow("sub domain") << "ann@mail.example.org" << true;
        QTest::newRow("upper ending") << "ann@example.COM" << true;
        QTest::newRow("hyphen and digits") << "ann-2@my-host.net" << true;
        QTest::newRow("country") << "ann@example.fr" << true;
        QTest::newRow("period in name") << "ann.lee@example.com" << false;
        QTest::newRow("unlisted country") << "ann@example.de" << false;
        QTest::newRow("two @") << "a@b@example.com" << false;
        QTest::newRow("no @") << "example.com" << false;
        QTest::newRow("@ first") << "@example.com" << false;
        QTest::newRow("dot right after @") << "ann@.com" << false;
        QTest::newRow("ends with dot") << "ann@example.com." << false;
        QTest::newRow("no dot") << "ann@example" << false;
        QTest::newRow("underscore") << "ann_lee@example.com" << false;
        QTest::newRow("space") << "ann @example.com" << false;
        QTest::newRow("empty") << "" << false;
    }
    void email() {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        QCOMPARE(IsValidEmail(address), valid);
    }

    // IsDottedNumber wants exactly three dot-separated parts, each of one to three digits.
    void dottedNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("dotted");
        QTest::newRow("version") << "4.0.1" << true;
        QTest::newRow("three digits") << "255.255.255" << true;
        QTest::newRow("four digits") << "1.2.1000" << false;
        QTest::newRow("empty part") << "1..2" << false;
        QTest::newRow("one dot") << "1.2" << false;
        QTest::newRow("three dots") << "1.2.3.4" << false;
        QTest::newRow("letter") << "1.a.3" << false;
    }
    void dottedNumber() {
        QFETCH(QString, text);
        QFETCH(bool, dotted);
        QCOMPARE(IsDottedNumber(text), dotted);
    }

    // DigitsOnlyKey returns the key for digits and backspace (8) and 0 for any other key, unless
    // allowAll is set, which passes that key through.
    void digitsOnlyKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("allowAll");
        QTest::addColumn<int>("result");
        QTest::newRow("digit") << int('7') << false << int('7');
        QTest::newRow("backspace") << 8 << false << 8;
        QTest::newRow("letter") << int('a') << false << 0;
        QTest::newRow("minus") << int('-') << false << 0;
        QTest::newRow("letter allowed") << int('a') << true << int('a');
    }
    void digitsOnlyKey() {
        QFETCH(int, key);
        QFETCH(bool, allowAll);
        QFETCH(int, result);
        QCOMPARE(DigitsOnlyKey(key, allowAll), result);
    }
};

QTEST_GUILESS_MAIN(TstGeneric)
#include "tst_generic.moc"
