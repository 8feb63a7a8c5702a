// The program's data files found without regard to case, and the temp folder made on
// first use.
#include "core/engine/appglobals.h"
#include "core/engine/programfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tf;

namespace {
void touch(const QString& path) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}
} // namespace

class TstProgramFiles : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void findsDataFilesIgnoringCase_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("found"); // empty: none
        QTest::newRow("exact") << QStringList{"TIPOFDAY.TXT"} << "TIPOFDAY.TXT"
                               << "TIPOFDAY.TXT";
        QTest::newRow("lower case on disk") << QStringList{"tipofday.txt"} << "TIPOFDAY.TXT"
                                            << "tipofday.txt";
        QTest::newRow("mixed case") << QStringList{"Script_Index.tagf"} << "SCRIPT_INDEX.TAGF"
                                    << "Script_Index.tagf";
        QTest::newRow("exact preferred")
            << QStringList{"scr_001.tgfs", "SCR_001.TGFS"} << "SCR_001.TGFS"
            << "SCR_001.TGFS";
        QTest::newRow("missing") << QStringList{"other.txt"} << "TIPOFDAY.TXT"
                                 << "";
        QTest::newRow("a folder is no file") << QStringList{"samples/"} << "SAMPLES"
                                             << "";
    }
    void findsDataFilesIgnoringCase() {
        QFETCH(QStringList, present);
        QFETCH(QString, asked);
        QFETCH(QString, found);
        QTemporaryDir d;
        for (const QString& p : present) {
            if (p.endsWith('/'))
                QDir(d.path()).mkdir(p.chopped(1));
            else
                touch(d.filePath(p));
        }
        QCOMPARE(FindDataFile(d.path(), asked), found.isEmpty() ? QString() : d.filePath(found));
    }

    void missingFolderFindsNothing() {
        QCOMPARE(FindDataFile("/no/such/folder", "TIPOFDAY.TXT"), QString());
        QCOMPARE(FindDataFile(QString(), "TIPOFDAY.TXT"), QString());
    }

    void tempFolderIsMadeWhenMissing() {
        QTemporaryDir d;
        InitProgramFolders(d.path());
        QVERIFY(!QFileInfo(TempFolder).exists());
        QVERIFY(EnsureTempFolder());
        QVERIFY(QFileInfo(TempFolder).isDir());
        QVERIFY(EnsureTempFolder()); // already there
    }

    void tempFolderThatCannotBeMade() {
        QTemporaryDir d;
        touch(d.filePath("plain"));
        InitProgramFolders(d.filePath("plain")); // the program folder is a file
        QString error;
        QVERIFY(!EnsureTempFolder(&error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstProgramFiles)
#include "tst_programfiles.moc"
