// The file manager's rules: where a file opened from the list goes, the path of a
// listed file, the keys the lists refuse, the file types and the volumes offered.
#include "core/engine/settingsstore.h"
#include "mainwindow/engine/filemanager.h"
#include "support/engine/engineenv.h"

#include <QDir>
#include <QtTest>

using namespace tf;

// Needed so FileTarget can be a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(tf::FileTarget)

class TstFileManagerEngine : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Rows give the number of open documents, the folder, the file name, the expected target and
    // the expected tool text. Extensions match in any case; only the last one counts (a.b.png is
    // an image), a dot in the folder name counts for nothing, and a name with no extension goes to
    // the editor.
    void openingByExtension_data() {
        QTest::addColumn<int>("open");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<FileTarget>("target");
        QTest::addColumn<QString>("toolText"); // "@" stands for the full path
        const QString f = QDir::toNativeSeparators("/home/u/site");
        QTest::newRow("page") << 0 << f << "page.html" << FileTarget::Editor << "";
        QTest::newRow("text") << 3 << f << "notes.TXT" << FileTarget::Editor << "";
        QTest::newRow("no extension") << 3 << f << "README" << FileTarget::Editor << "";
        QTest::newRow("folder with a dot") << 1 << QDir::toNativeSeparators("/home/u/my.site")
                                           << "index.html" << FileTarget::Editor << "";
        QTest::newRow("gif") << 1 << f << "logo.gif" << FileTarget::ImageTool << "@";
        QTest::newRow("JPG upper case") << 1 << f << "Photo.JPG" << FileTarget::ImageTool << "@";
        QTest::newRow("png") << 1 << f << "a.b.png" << FileTarget::ImageTool << "@";
        QTest::newRow("bmp") << 1 << f << "x.bmp" << FileTarget::ImageTool << "@";
        // .jpeg is not among the image extensions, so the file goes to the editor.
        QTest::newRow("jpeg goes to the editor") << 1 << f << "x.jpeg" << FileTarget::Editor << "";
        // Sound and video tools get the bare file name, while the image tool gets the full path.
        QTest::newRow("midi") << 1 << f << "song.midi" << FileTarget::SoundTool << "song.midi";
        QTest::newRow("wav") << 1 << f << "ding.wav" << FileTarget::SoundTool << "ding.wav";
        QTest::newRow("au") << 1 << f << "a.au" << FileTarget::SoundTool << "a.au";
        QTest::newRow("rmi") << 1 << f << "a.rmi" << FileTarget::SoundTool << "a.rmi";
        QTest::newRow("mid") << 1 << f << "a.mid" << FileTarget::SoundTool << "a.mid";
        QTest::newRow("mpeg") << 1 << f << "clip.mpeg" << FileTarget::VideoTool << "clip.mpeg";
        QTest::newRow("mov") << 1 << f << "clip.MOV" << FileTarget::VideoTool << "clip.MOV";
        QTest::newRow("avi") << 1 << f << "clip.avi" << FileTarget::VideoTool << "clip.avi";
        QTest::newRow("mpg") << 1 << f << "clip.mpg" << FileTarget::VideoTool << "clip.mpg";
        QTest::newRow("exe") << 1 << f << "setup.exe" << FileTarget::Refused << "";
        QTest::newRow("dll") << 1 << f << "x.DLL" << FileTarget::Refused << "";
        QTest::newRow("zip") << 1 << f << "x.zip" << FileTarget::Refused << "";
        QTest::newRow("hlp") << 1 << f << "x.hlp" << FileTarget::Refused << "";
        QTest::newRow("sys") << 1 << f << "x.sys" << FileTarget::Refused << "";
        // The open-document check comes before the type check: with 49 open, the file is allowed;
        // with 50 open, even an executable gets TooMany rather than Refused.
        QTest::newRow("49 open: the 50th") << 49 << f << "page.html" << FileTarget::Editor << "";
        QTest::newRow("50 open: limit before the type")
            << 50 << f << "setup.exe" << FileTarget::TooMany << "";
        QTest::newRow("no file selected") << 0 << f << "" << FileTarget::Nothing << "";
    }
    void openingByExtension() {
        QFETCH(int, open);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(FileTarget, target);
        QFETCH(QString, toolText);
        const FileOpening o = DecideFileOpening(open, folder, name);
        QCOMPARE(o.target, target);
        // TooMany and Nothing carry no path, so the remaining checks do not apply to them.
        if (target == FileTarget::TooMany || target == FileTarget::Nothing) {
            QVERIFY(o.path.isEmpty());
            return;
        }
        // For every other target the path is the folder, one separator, then the name.
        QCOMPARE(o.path, folder + QDir::separator() + name);
        QCOMPARE(o.toolText, toolText == "@" ? o.path : toolText);
    }

    // A folder that already ends in a separator, such as the root, gets no second one; an empty
    // name gives an empty path. The extension is the last suffix in lower case, and empty when the
    // name has none.
    void pathOfAListedFile() {
        const QString sep = QDir::separator();
        QCOMPARE(ListedFilePath(sep, "a.htm"), sep + "a.htm");
        QCOMPARE(ListedFilePath(sep + "srv" + sep, "a.htm"), sep + "srv" + sep + "a.htm");
        QCOMPARE(ListedFilePath(sep + "srv", "a.htm"), sep + "srv" + sep + "a.htm");
        QCOMPARE(ListedFilePath(sep + "srv", ""), QString());
        QCOMPARE(ListedFileExtension("x.tar.GZ"), QString("gz"));
        QCOMPARE(ListedFileExtension("Makefile"), QString());
    }

    // Printable characters, space and digits included, are discarded. A carriage return with the
    // second argument true is kept, and so are empty text, which is what non-character keys give,
    // and DEL (0x7f).
    void listsRefuseCharacterKeys() {
        QVERIFY(FileListDiscardsKey("a", false));
        QVERIFY(FileListDiscardsKey(" ", false));
        QVERIFY(FileListDiscardsKey("7", false));
        QVERIFY(!FileListDiscardsKey("\r", true)); // Enter opens
        QVERIFY(!FileListDiscardsKey("", false));  // arrows, Home, Delete...
        QVERIFY(!FileListDiscardsKey(QString(QChar(0x7f)), false));
    }

    // Categories are sorted alphabetically, and the start category is the last of them. Category
    // names match in any case, and an unknown category has no patterns. A setting is split on
    // semicolons, spaces are trimmed and empty pieces dropped: "*.gif; *.png;;*.svg" gives three
    // patterns.
    void fileTypes() {
        test::EngineEnv env;
        const QStringList entries = FileCategoryEntries();
        QCOMPARE(entries, QStringList({"All Files", "Images", "Scripts", "Sounds", "Stylesheets",
                                       "Text Files", "Videos", "Web Pages"}));
        QCOMPARE(entries.indexOf(StartCategory), 7);
        QCOMPARE(FileCategoryPatterns("Text Files"), QStringList{"*.txt"});
        QCOMPARE(FileCategoryPatterns("all files"), QStringList{"*.*"});
        WriteSetting("Options", "ExtImages", "*.gif; *.png;;*.svg");
        QCOMPARE(FileCategoryPatterns("Images"), QStringList({"*.gif", "*.png", "*.svg"}));
        QCOMPARE(FileCategoryPatterns("Something else"), QStringList());
    }

    // Of the eleven mounts, five are offered: the root first, then the home folder, then the
    // removable and network mounts in the order given. System, runtime, loop and boot mounts are
    // dropped, and "/mnt/share/" with its trailing slash counts as a duplicate of "/mnt/share".
    void volumesOffered() {
        const QList<VolumeInfo> mounted = {
            {"/", "", "/dev/sda1", "ext4", true},
            {"/proc", "", "proc", "proc", true},
            {"/sys/fs/cgroup", "", "cgroup2", "cgroup2", true},
            {"/run/user/1000", "", "tmpfs", "tmpfs", true},
            {"/snap/core/1", "", "/dev/loop0", "squashfs", true},
            {"/boot/efi", "", "/dev/sda2", "vfat", true},
            {"/run/media/u/STICK", "STICK", "/dev/sdb1", "vfat", true},
            {"/media/u/CARD", "", "/dev/sdc1", "exfat", false},
            {"/mnt/share", "share", "//server/share", "cifs", true},
            {"/home/u", "", "/dev/sda3", "ext4", true},
            {"/mnt/share/", "share", "//server/share", "cifs", true},
        };
        const QList<VolumeEntry> v = VolumeEntries("/home/u", mounted);
        QStringList roots;
        for (const VolumeEntry& e : v)
            roots << QDir::fromNativeSeparators(e.root);
        QCOMPARE(roots, QStringList(
                            {"/", "/home/u", "/run/media/u/STICK", "/media/u/CARD", "/mnt/share"}));
        // The card is offered even though it is not ready, flagged with ready false.
        QVERIFY(!v[3].ready);
        QVERIFY(v[2].text.contains("STICK"));
        // A path maps to the volume whose root contains it. "/home/user2" is not under "/home/u",
        // because the match is on whole path parts, so it falls back to the root, entry 0.
        QCOMPARE(VolumeOfPath(v, "/home/u/site/x"), 1);
        QCOMPARE(VolumeOfPath(v, "/mnt/share/docs"), 4);
        QCOMPARE(VolumeOfPath(v, "/etc"), 0);
        QCOMPARE(VolumeOfPath(v, "/home/user2"), 0);
    }

    void messages() {
        QCOMPARE(FolderAccessText("/x"),
                 QString("Web_Tagforge could not access the directory \"/x\"."));
        QCOMPARE(FileNotFoundText("/x/a.htm"),
                 QString("The file \"/x/a.htm\" could not be found."));
        QCOMPARE(DeviceUnavailableText(),
                 QString("Device unavailable.  Make sure the device is on and working properly."));
    }
};

// No widgets are needed, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TstFileManagerEngine)
#include "tst_filemanagerengine.moc"
