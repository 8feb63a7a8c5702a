// Document files read and written whole: a save replaces the file in one step and keeps
// its permission bits, and its owner and group where the process may set them; a file
// the user may write in a folder that takes no new files is written in place; the
// system's reasons for a failed write and a failed read.
#include "core/engine/docfile.h"
#include "core/engine/failure.h"
#include "support/engine/ordinaryuser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace tf;

namespace {
void writeRaw(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
QByteArray readRaw(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
#ifdef Q_OS_UNIX
ino_t inodeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}
#endif
} // namespace

class TstDocFile : public QObject {
    Q_OBJECT
  private Q_SLOTS:
#ifdef Q_OS_UNIX
    void saveKeepsPermissionsAndOwner_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("read-only for all") << 0444;
        QTest::newRow("owner and group") << 0640;
        QTest::newRow("private") << 0600;
        QTest::newRow("executable script") << 0755;
    }
    void saveKeepsPermissionsAndOwner() {
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath("page.html");
        writeRaw(path, "old");
        const QByteArray name = QFile::encodeName(path);
        QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
        // As an administrator, the file belongs to somebody else, as when root saves a
        // user's page.
        const bool root = ::geteuid() == 0;
        if (root) QCOMPARE(::chown(name.constData(), 4321, 4322), 0);
        struct stat before {};
        QCOMPARE(::stat(name.constData(), &before), 0);
        if (!root && !(mode & 0200)) {
            // Nobody else may write over a read-only file.
            QVERIFY_THROWS_EXCEPTION(Failure, WriteDocumentFile(path, "new"));
            QCOMPARE(readRaw(path), QByteArray("old"));
            return;
        }
        WriteDocumentFile(path, "new");
        QCOMPARE(readRaw(path), QByteArray("new"));
        struct stat after {};
        QCOMPARE(::stat(name.constData(), &after), 0);
        QCOMPARE(int(after.st_mode & 07777), mode);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QVERIFY(after.st_ino != before.st_ino); // a new file took the old one's place
    }

    // A page the user may write, in a folder the user may not add files to: the save
    // writes the file itself (no temporary file can go beside it), longer or shorter
    // than before. A page the user may not write stays as it was.
    void readOnlyFolderWritableFile() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("shared");
        QVERIFY(QDir().mkdir(folder));
        const QString page = folder + "/page.html";
        const QString locked = folder + "/locked.html";
        writeRaw(page, "<p>the old text, longer than the new</p>");
        writeRaw(locked, "old");
        QVERIFY(QFile::setPermissions(page, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadOther | QFile::WriteOther));
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadOther | QFile::ExeOther));
        const ino_t inode = inodeOf(page);
        {
            test::AsOrdinaryUser user(dir.path());
            if (!user.active()) QSKIP(qPrintable(user.why()));
            WriteDocumentFile(page, "<p>new</p>");
            QCOMPARE(readRaw(page), QByteArray("<p>new</p>"));
            WriteDocumentFile(page, "<p>and now a longer text than before</p>");
            QCOMPARE(readRaw(page), QByteArray("<p>and now a longer text than before</p>"));
            try {
                WriteDocumentFile(locked, "new");
                QFAIL("no failure");
            } catch (const WriteFailure& f) {
                QCOMPARE(f.number, int(Err::PermissionDenied));
                QVERIFY(!f.mayBeIncomplete);
            }
            QCOMPARE(readRaw(locked), QByteArray("old"));
            // Nor may a new file be made there.
            QVERIFY_THROWS_EXCEPTION(WriteFailure, WriteDocumentFile(folder + "/new.html", "x"));
        }
        QCOMPARE(inodeOf(page), inode); // written in place
        QVERIFY(!QFile::exists(folder + "/new.html"));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A full disk, as the system says it ("No space left on device"). Written in place
    // (a device is never replaced by a file), the failure says the file may be incomplete.
    void fullDiskGivesTheSystemsReason() {
        if (!QFileInfo::exists("/dev/full")) QSKIP("no /dev/full here");
        try {
            WriteDocumentFile("/dev/full", "<p>text</p>");
            QFAIL("no failure");
        } catch (const WriteFailure& f) {
            QCOMPARE(f.number, int(Err::DiskFull));
            QCOMPARE(f.description, QString("No space left on device"));
            QVERIFY(f.mayBeIncomplete);
        }
        QVERIFY(QFileInfo("/dev/full").isWritable() && !QFileInfo("/dev/full").isFile());
    }

    // A write the system cuts short (here: a file size limit) fails with the system's
    // reason, and the page keeps its old text: the new one went to a temporary file.
    void cutShortWriteKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString page = dir.filePath("page.html");
        writeRaw(page, "old");
        const QByteArray text(100000, 'x');
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = 4096;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        QString reason;
        bool incomplete = true;
        try {
            WriteDocumentFile(page, text);
        } catch (const WriteFailure& f) {
            reason = f.description;
            incomplete = f.mayBeIncomplete;
        }
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
        QVERIFY(!incomplete);
        QCOMPARE(readRaw(page), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"page.html"});
    }
#endif

    void aNewFileIsWritten() {
        QTemporaryDir dir;
        const QString path = dir.filePath("new.html");
        WriteDocumentFile(path, "<p>");
        QCOMPARE(readRaw(path), QByteArray("<p>"));
        QVERIFY(QFileInfo(path).isWritable());
    }

    void failuresNameTheirCause() {
        QTemporaryDir dir;
        try {
            WriteDocumentFile(dir.filePath("missing/page.html"), "x");
            QFAIL("no failure");
        } catch (const Failure& f) {
            QCOMPARE(f.number, int(Err::PathNotFound));
        }
        try {
            WriteDocumentFile(dir.path(), "x");
            QFAIL("no failure");
        } catch (const Failure& f) {
            QCOMPARE(f.number, int(Err::PathFileAccess));
        }
        DecodedText d;
        QString reason;
        QVERIFY(!ReadDocumentFile(dir.filePath("gone.html"), d, reason));
        QCOMPARE(reason, QString("The file does not exist."));
        QVERIFY(!ReadDocumentFile(dir.path(), d, reason));
        QCOMPARE(reason, QString("The name is a folder, not a file."));
        writeRaw(dir.filePath("bin.dat"), QByteArray("a\0b", 3));
        QVERIFY(!ReadDocumentFile(dir.filePath("bin.dat"), d, reason));
        QVERIFY(reason.contains("NUL"));
        DocumentReader reader;
        reason.clear();
        QVERIFY(!reader.Open(dir.filePath("bin.dat"), reason));
        QVERIFY(reason.contains("NUL"));
        QVERIFY(!reader.Open(dir.filePath("gone.html"), reason));
        QCOMPARE(reason, QString("The file does not exist."));
        QVERIFY(!reader.Open(dir.path(), reason));
        QCOMPARE(reason, QString("The name is a folder, not a file."));
    }

    // A file read in pieces gives the characters and format a whole read gives, as
    // UTF-8, wherever the pieces cut it (a character, a CR LF, the byte order mark).
    void piecesAgreeWithAWholeRead_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("utf8, crlf") << QByteArray("<p>\r\nsch\xC3\xB6n \xF0\x9F\x98\x80\r\n");
        QTest::newRow("utf8, mixed") << QByteArray("a\r\nb\nc\rd\r");
        QTest::newRow("utf8, no line end") << QByteArray("<p>x</p>");
        QTest::newRow("utf8, lf") << QByteArray("<p>\na\xE2\x82\xAC\n</p>\n");
        QTest::newRow("utf8, cr") << QByteArray("a\rb\r");
        QTest::newRow("utf8 with bom") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\n");
        QTest::newRow("bom, then not utf8") << QByteArray("\xEF\xBB\xBFx\xe9\r\n");
        QTest::newRow("cp1252") << QByteArray("caf\xe9 \x80 \x81 \x9f \xff\r\n\x93q\x94\n");
        QTest::newRow("cp1252, lf") << QByteArray("caf\xe9\n\x80\n");
        QTest::newRow("utf8 cut at the end") << QByteArray("ab\xC3");
        QTest::newRow("utf16") << QByteArray("\xFF\xFE<\0\n\0\xE9\0", 8);
        QTest::newRow("empty") << QByteArray();
    }
    void piecesAgreeWithAWholeRead() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("page.html");
        writeRaw(path, bytes);
        const DecodedText whole = DecodeFileBytes(bytes);
        for (const qint64 piece : {1, 2, 3, 5, 4 << 20}) {
            DocumentReader reader(piece);
            QString reason;
            QVERIFY(reader.Open(path, reason));
            QByteArray text;
            int pieces = 0;
            QVERIFY(reader.ReadInto(
                [&](QByteArrayView p) {
                    text += p;
                    ++pieces;
                },
                reason));
            QCOMPARE(text, whole.text.toUtf8());
            QCOMPARE(int(reader.Format().encoding), int(whole.format.encoding));
            QCOMPARE(int(reader.Format().lineEnds), int(whole.format.lineEnds));
            QVERIFY(reader.SizeHint() >= text.size() - 3);
            if (piece == 1 && bytes.size() > 8) QVERIFY(pieces > 1);
        }
    }
};

QTEST_GUILESS_MAIN(TstDocFile)
#include "tst_docfile.moc"
