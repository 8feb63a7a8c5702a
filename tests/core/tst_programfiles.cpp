// The program's data files found without regard to case, and the temp folder made on
// first use.
#include "core/engine/appglobals.h"
#include "core/engine/generic.h"
#include "core/engine/linkhistory.h"
#include "core/engine/programfiles.h"
#include "core/engine/registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tf;

namespace {
// On failure, QVERIFY returns only from this helper. The failure is still recorded, but the
// calling slot goes on.
void touch(const QString& path) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}
} // namespace

// These tests check case-insensitive lookup of data files and the placement of the writable
// folders through the globals that InitProgramFolders sets.
class TstProgramFiles : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void findsDataFilesIgnoringCase_data() {
        // In the present column, a trailing '/' makes a folder instead of an empty file.
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("found"); // empty: none
        QTest::newRow("exact") << QStringList{"TIPOFDAY.TXT"} << "TIPOFDAY.TXT"
                               << "TIPOFDAY.TXT";
        QTest::newRow("lower case on disk") << QStringList{"tipofday.txt"} << "TIPOFDAY.TXT"
                                            << "tipofday.txt";
        QTest::newRow("mixed case") << QStringList{"Script_Index.tagf"} << "SCRIPT_INDEX.TAGF"
                                    << "Script_Index.tagf";
        // When both spellings are present, the exactly spelled name is the one returned.
        QTest::newRow("exact preferred")
            << QStringList{"scr_001.tgfs", "SCR_001.TGFS"} << "SCR_001.TGFS"
            << "SCR_001.TGFS";
        QTest::newRow("missing") << QStringList{"other.txt"} << "TIPOFDAY.TXT"
                                 << "";
        // A folder whose name matches regardless of case is not returned as a data file.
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
        // A match is returned as the full path with the spelling found on disk. No match gives a
        // null QString.
        QCOMPARE(FindDataFile(d.path(), asked), found.isEmpty() ? QString() : d.filePath(found));
    }

    void missingFolderFindsNothing() {
        // A folder that does not exist and an empty folder path both find nothing.
        QCOMPARE(FindDataFile("/no/such/folder", "TIPOFDAY.TXT"), QString());
        QCOMPARE(FindDataFile(QString(), "TIPOFDAY.TXT"), QString());
    }

    void tempFolderIsMadeWhenMissing() {
        QTemporaryDir d;
        InitProgramFolders(d.path());
        // InitProgramFolders only sets TempFolder; it does not create it. The folder appears on
        // the first EnsureTempFolder call.
        QVERIFY(!QFileInfo(TempFolder).exists());
        QVERIFY(EnsureTempFolder());
        QVERIFY(QFileInfo(TempFolder).isDir());
        QVERIFY(EnsureTempFolder()); // already there
    }

    void tempFolderThatCannotBeMade() {
        QTemporaryDir d;
        touch(d.filePath("plain"));
        // Because the program folder is a plain file, the temp folder cannot be created beneath
        // it. EnsureTempFolder returns false and fills in error.
        InitProgramFolders(d.filePath("plain")); // the program folder is a file
        QString error;
        QVERIFY(!EnsureTempFolder(&error));
        QVERIFY(!error.isEmpty());
    }

    // An installed copy (marker beside the program) writes nothing into its folder: the
    // temp folder, error log, link history and scripts move to the user's data folder;
    // the shipped scripts are copied there once, and the user's edits are kept.
    void installedCopyWritesIntoTheUserDataFolder() {
        QTemporaryDir prog, user;
        // The marker file beside the program is what makes InitProgramFolders send writable files
        // to the second argument. In this test that is a "tagforge" folder that does not exist
        // yet.
        touch(prog.filePath(InstalledMarkerName));
        QVERIFY(QDir(prog.path()).mkpath("scripts/sub"));
        QFile index(prog.filePath("scripts/SCRIPT_INDEX.TAGF"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("shipped");
        index.close();
        touch(prog.filePath("scripts/sub/a.tgfs"));
        const QString data = user.filePath("tagforge");
        InitProgramFolders(prog.path(), data);

        const QString sep = QDir::separator();
        QCOMPARE(WritableFolder, QDir::toNativeSeparators(data));
        QCOMPARE(TempFolder, WritableFolder + sep + "temp");
        QCOMPARE(ErrorLogPath, WritableFolder + sep + "tagf_err.log");
        QCOMPARE(LinkHistoryPath(), WritableFolder + sep + "links.tagf");
        QCOMPARE(ScriptsFolder, WritableFolder + sep + "scripts");
        // Help still comes from the program folder; only the writable files move.
        QCOMPARE(HelpFolder, QDir::toNativeSeparators(prog.path()) + sep + "help");
        QVERIFY(DefaultDocumentFolder() != ProgramFolder);

        QVERIFY(EnsureUserScripts());
        QFile copy(QDir(ScriptsFolder).filePath("SCRIPT_INDEX.TAGF"));
        QVERIFY(copy.open(QIODevice::ReadWrite));
        QCOMPARE(copy.readAll(), QByteArray("shipped"));
        QVERIFY(QFileInfo::exists(QDir(ScriptsFolder).filePath("sub/a.tgfs")));
        // Truncating and rewriting the copy simulates a user editing their script index.
        copy.resize(0);
        copy.write("edited");
        copy.close();
        // The second call must leave an existing copy alone. It must also leave no
        // ScriptsFolder.partial behind, as the check below confirms.
        QVERIFY(EnsureUserScripts()); // a second start keeps the user's database
        QFile again(QDir(ScriptsFolder).filePath("SCRIPT_INDEX.TAGF"));
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), QByteArray("edited"));
        QVERIFY(!QFileInfo::exists(ScriptsFolder + ".partial"));

        QVERIFY(EnsureTempFolder());
        // After the scripts and the temp folder are made, the program folder must still hold only
        // its marker and shipped scripts.
        QStringList inProgram =
            QDir(prog.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        inProgram.sort();
        QCOMPARE(inProgram, QStringList({"scripts", InstalledMarkerName}));
    }

    // A program folder that takes files keeps everything beside the program.
    void writableProgramFolderKeepsItsFiles() {
        QTemporaryDir prog, user;
        // With no marker present, WritableFolder equals ProgramFolder, even though a user data
        // folder is passed.
        InitProgramFolders(prog.path(), user.path());
        QCOMPARE(WritableFolder, ProgramFolder);
        QCOMPARE(LinkHistoryPath(), InAppFolder("links.tagf"));
        QCOMPARE(DefaultDocumentFolder(), ProgramFolder);
        QVERIFY(EnsureUserScripts());
        // In this case no scripts are copied into the user data folder.
        QVERIFY(!QFileInfo::exists(user.filePath("scripts")));
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstProgramFiles)
#include "tst_programfiles.moc"
