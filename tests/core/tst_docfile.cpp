// Document files read and written whole: a save replaces the file in one step and keeps
// its permission bits, and its owner and group where the process may set them; the
// reasons a read fails.
#include "core/engine/docfile.h"
#include "core/engine/failure.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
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
    }
};

QTEST_GUILESS_MAIN(TstDocFile)
#include "tst_docfile.moc"
