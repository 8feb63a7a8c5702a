// The link history file: reading both header variants, appending, rewriting, failures.
#include "core/engine/appglobals.h"
#include "core/engine/linkhistory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace tf;

namespace {
// The two headers differ only in "these lines" against "this line" on the first line. Both end
// their lines with CRLF.
const QByteArray ToolHeader =
    "<!-- Leave these lines here - enter each url on a seperate line -->\r\n"
    "<!-- This file must be named 'links.tagf' and placed in this application's directory "
    "-->\r\n";
const QByteArray OptionsHeader =
    "<!-- Leave this line here - enter each url on a seperate line -->\r\n"
    "<!-- This file must be named 'links.tagf' and placed in this application's directory "
    "-->\r\n";

// Returns the "<missing>" marker when the file cannot be opened, so a test can tell a missing file
// from an empty one.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
// On an open failure, QVERIFY records the failure and returns from this helper only. The calling
// test then goes on, but it is already marked failed.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

class TstLinkHistory : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path;

  private Q_SLOTS:
    void init() {
        path = dir.filePath("links.tagf");
        QFile::remove(path);
    }

    // Once the program folder is set, the history file is links.tagf inside it.
    void pathIsInTheProgramFolder() {
        InitProgramFolders(dir.path());
        QCOMPARE(LinkHistoryPath(), QDir(dir.path()).filePath("links.tagf"));
    }

    // Lines wrapped in "<!-- -->" at the top are skipped whether they hold the tool header, the
    // options header or edited text, and a file without them reads the same way. Blank and
    // whitespace-only lines give no entries, and entries are trimmed. LF ends and a missing final
    // break are accepted, and byte 0xE9 is read as Windows-1252 "é".
    void reads_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("link tool header") << ToolHeader + "page2.html\r\nhttp://www.a.com\r\n"
                                          << QStringList{"page2.html", "http://www.a.com"};
        QTest::newRow("options header") << OptionsHeader + "page2.html\r\n"
                                        << QStringList{"page2.html"};
        QTest::newRow("header only") << ToolHeader << QStringList{};
        QTest::newRow("no final line break")
            << ToolHeader + "a.html\r\nb.html" << QStringList{"a.html", "b.html"};
        QTest::newRow("LF line ends")
            << QByteArray("<!-- a -->\n<!-- b -->\na.html\n") << QStringList{"a.html"};
        QTest::newRow("blank lines are no entries")
            << ToolHeader + "\r\na.html\r\n   \r\nb.html\r\n\r\n"
            << QStringList{"a.html", "b.html"};
        QTest::newRow("no header")
            << QByteArray("a.html\r\nb.html\r\n") << QStringList{"a.html", "b.html"};
        QTest::newRow("edited header")
            << QByteArray("<!-- my links -->\r\nx.html\r\n") << QStringList{"x.html"};
        QTest::newRow("entries trimmed") << ToolHeader + "  a.html \r\n" << QStringList{"a.html"};
        QTest::newRow("Windows-1252") << ToolHeader + "caf\xE9.html\r\n"
                                      << QStringList{QString::fromUtf8("café.html")};
    }
    void reads() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, entries);
        writeAll(path, content);
        const LinkHistoryResult r = ReadLinkHistory(path);
        QVERIFY(r.ok);
        QCOMPARE(r.entries, entries);
        // The file must read back byte for byte as written, and LastFilePath must name the file
        // read.
        QCOMPARE(readAll(path), content); // reading never rewrites a file with content
        QCOMPARE(LastFilePath, path);
    }

    // A missing, empty or blank-only file is written with the header chosen by variant: 0 gives
    // the link tool header and 1 the options header.
    void missingOrEmptyFileIsCreatedWithItsHeader_data() {
        QTest::addColumn<QByteArray>("content"); // "<missing>": no file
        QTest::addColumn<int>("variant");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("missing, link tool") << QByteArray("<missing>") << 0 << ToolHeader;
        QTest::newRow("missing, options") << QByteArray("<missing>") << 1 << OptionsHeader;
        QTest::newRow("empty") << QByteArray() << 0 << ToolHeader;
        QTest::newRow("blank") << QByteArray("\r\n") << 0 << ToolHeader;
    }
    void missingOrEmptyFileIsCreatedWithItsHeader() {
        QFETCH(QByteArray, content);
        QFETCH(int, variant);
        QFETCH(QByteArray, written);
        if (content != "<missing>") writeAll(path, content);
        const LinkHistoryResult r = ReadLinkHistory(path, LinkHistoryHeader(variant));
        QVERIFY(r.ok);
        QVERIFY(r.entries.isEmpty());
        QCOMPARE(readAll(path), written);
    }

    // Duplicates are compared after trimming and without regard to case. So " PAGE2.HTML " is not
    // added and leaves the file untouched. A missing or empty file first gets the tool header, and
    // a missing final line break is added before the new entry. The file's LF ends and its
    // single-byte encoding are kept, so "thé" is written with byte 0xE9.
    void appends_data() {
        QTest::addColumn<QByteArray>("content"); // "<missing>": no file
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("new address") << ToolHeader + "a.html\r\n"
                                     << "b.html" << true << ToolHeader + "a.html\r\nb.html\r\n";
        QTest::newRow("trimmed") << ToolHeader << "  b.html  " << true << ToolHeader + "b.html\r\n";
        QTest::newRow("file without final line break")
            << ToolHeader + "a.html"
            << "b.html" << true << ToolHeader + "a.html\r\nb.html\r\n";
        QTest::newRow("duplicate in other case with blanks")
            << ToolHeader + "Page2.html\r\n"
            << " PAGE2.HTML " << false << ToolHeader + "Page2.html\r\n";
        QTest::newRow("missing file")
            << QByteArray("<missing>") << "a.html" << true << ToolHeader + "a.html\r\n";
        QTest::newRow("empty file")
            << QByteArray() << "a.html" << true << ToolHeader + "a.html\r\n";
        QTest::newRow("empty address") << ToolHeader << "   " << false << ToolHeader;
        QTest::newRow("LF file stays LF") << QByteArray("<!-- a -->\n<!-- b -->\nx\n") << "y"
                                          << true << QByteArray("<!-- a -->\n<!-- b -->\nx\ny\n");
        QTest::newRow("Windows-1252 file stays so")
            << ToolHeader + "caf\xE9.html\r\n"
            << QString::fromUtf8("thé.html") << true
            << ToolHeader + "caf\xE9.html\r\nth\xE9.html\r\n";
    }
    void appends() {
        QFETCH(QByteArray, content);
        QFETCH(QString, address);
        QFETCH(bool, added);
        QFETCH(QByteArray, after);
        if (content != "<missing>") writeAll(path, content);
        const LinkHistoryResult r = AddToLinkHistory(address, path);
        QVERIFY(r.ok);
        QCOMPARE(r.added, added);
        QCOMPARE(readAll(path), after);
        // The returned entries must match a fresh read, so the result reflects what is actually on
        // disk.
        QCOMPARE(r.entries, ReadLinkHistory(path).entries);
    }

    void rewritesTheWholeList() {
        // Rewriting replaces the tool header with the options header, drops the blank entry and
        // trims " d.html ". So the list is "c.html" and "d.html", each followed by CRLF.
        writeAll(path, ToolHeader + "a.html\r\nb.html");
        LinkHistoryResult r =
            WriteLinkHistory({"c.html", " ", " d.html "}, LinkHistoryHeader::Options, path);
        QVERIFY(r.ok);
        QCOMPARE(r.entries, QStringList({"c.html", "d.html"}));
        QCOMPARE(readAll(path), OptionsHeader + "c.html\r\nd.html\r\n");

        // Clearing leaves exactly the two header lines.
        r = WriteLinkHistory({}, LinkHistoryHeader::Options, path);
        QVERIFY(r.ok);
        QCOMPARE(readAll(path), OptionsHeader);
        QVERIFY(ReadLinkHistory(path).entries.isEmpty());
    }

    void failuresAreAnswersNotExceptions() {
        // A regular file where the folder should be: nothing can be created below it.
        writeAll(dir.filePath("plain"), "x");
        // The folder part of this path is a regular file, so no file can be created there. Each
        // call answers with ok false and an error text, the add also reports added false, and
        // LastFilePath still records the path tried.
        const QString bad = dir.filePath("plain/links.tagf");
        LinkHistoryResult r = ReadLinkHistory(bad);
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
        r = AddToLinkHistory("a.html", bad);
        QVERIFY(!r.ok);
        QVERIFY(!r.added);
        QVERIFY(!r.error.isEmpty());
        r = WriteLinkHistory({"a.html"}, LinkHistoryHeader::Options, bad);
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
        QCOMPARE(LastFilePath, bad);
    }

    void unwritableFolderAndUnreadableFile() {
        // The folder is made read-and-enter only, so the missing file can be neither created nor
        // added to. Permissions are restored afterwards so QTemporaryDir can remove the folder.
        if (geteuid() == 0) QSKIP("root writes and reads everything");
        QTemporaryDir locked;
        const QString p = QDir(locked.path()).filePath("links.tagf");
        QVERIFY(
            QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        LinkHistoryResult r = ReadLinkHistory(p);
        QVERIFY(!r.ok);
        r = AddToLinkHistory("a.html", p);
        QVERIFY(!r.ok);
        QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);

        writeAll(path, ToolHeader + "a.html\r\n");
        // A write-only file cannot be opened for reading, so the read fails with an error text.
        // Read permission is then given back.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        r = ReadLinkHistory(path);
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
};

QTEST_GUILESS_MAIN(TstLinkHistory)
#include "tst_linkhistory.moc"
