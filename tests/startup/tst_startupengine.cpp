// The start-up dialog's rules (tips, their turn, the recent files, the choice handed
// over), the gallery's listing and the about box's rules, without windows.
#include "core/engine/filepatterns.h"
#include "startup/engine/about.h"
#include "startup/engine/gallery.h"
#include "startup/engine/startupchoices.h"
#include "support/engine/engineenv.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace tf;

namespace {
// On a failed open, QVERIFY returns only from this helper, so the calling test goes on. The bytes
// are written unchanged, and the file is closed when f goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

// Tests the start-up rules as plain functions, with only a temporary folder and no windows.
class TstStartupEngine : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Tips are split at CRLF or LF. A final break adds no tip, while an empty line inside the text
    // does. A lone break gives one empty tip, and empty text gives none.
    void tipsAreTheLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("tips");
        QTest::newRow("final break adds none") << "one\r\ntwo\r\n" << QStringList{"one", "two"};
        QTest::newRow("no final break") << "one\r\ntwo" << QStringList{"one", "two"};
        QTest::newRow("empty lines count") << "one\n\nthree\n" << QStringList{"one", "", "three"};
        QTest::newRow("one empty line") << "\r\n" << QStringList{""};
        QTest::newRow("empty file") << "" << QStringList{};
    }
    void tipsAreTheLines() {
        QFETCH(QString, text);
        QFETCH(QStringList, tips);
        QCOMPARE(ParseTips(text), tips);
    }

    // All Tips shows every tip as a paragraph of its own, so that two never run together.
    void allTipsStandApart() {
        // Each tip is followed by a blank line, except the last, which ends with a single break.
        QCOMPARE(AllTipsText({"one", "two", "three"}), QString("one\n\ntwo\n\nthree\n"));
        // Empty and blank-only tips are dropped, so "one" and "two" do not end up two paragraphs
        // apart.
        QCOMPARE(AllTipsText({"one", "", "  ", "two"}), QString("one\n\ntwo\n"));
        QCOMPARE(AllTipsText({"only"}), QString("only\n"));
        QCOMPARE(AllTipsText({}), QString());
    }

    // The file is found although its name is lower case. Its bytes are read as UTF-8, and its LF
    // breaks come back as CRLF in the text. An empty path counts as not found.
    void tipsFileFoundWhateverItsCase() {
        test::EngineEnv env;
        QVERIFY(!ReadTipsFile(env.dir()).found);
        writeFile(QDir(env.dir()).filePath("tipofday.txt"), "caf\xc3\xa9\nsecond\n");
        const TipsFile file = ReadTipsFile(env.dir());
        QVERIFY(file.found);
        QCOMPARE(file.tips, QStringList({QString::fromUtf8("caf\xc3\xa9"), "second"}));
        QCOMPARE(file.text, QString::fromUtf8("caf\xc3\xa9\r\nsecond\r\n"));
        QVERIFY(!ReadTipsFileAt(QString()).found);
    }

    // The next tip is the current number (or the stored one when current is 0) plus 1, wrapping
    // past count to 1. For example, current 2 gives 3, and current 3 with a count of 3 gives 4,
    // which wraps to 1. A stored value that is not a whole number from 0 to count is read as 0,
    // and a count of 0 always gives 1.
    void tipTurn_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("next");
        QTest::newRow("last of three: the first") << 0 << "3" << 3 << 1;
        QTest::newRow("absent: the first") << 0 << "" << 3 << 1;
        QTest::newRow("stored 1: the second") << 0 << "1" << 3 << 2;
        QTest::newRow("in a showing: from the current") << 2 << "1" << 3 << 3;
        QTest::newRow("current last: the first") << 3 << "0" << 3 << 1;
        QTest::newRow("negative read as 0") << 0 << "-5" << 3 << 1;
        QTest::newRow("garbage read as 0") << 0 << "2x" << 3 << 1;
        QTest::newRow("beyond the count read as 0") << 0 << "9" << 3 << 1;
        QTest::newRow("no tips file: 1") << 0 << "7" << 0 << 1;
    }
    void tipTurn() {
        QFETCH(int, current);
        QFETCH(QString, stored);
        QFETCH(int, count);
        QFETCH(int, next);
        QCOMPARE(NextTipNumber(current, stored, count), next);
    }

    // The exact text is compared, including its CRLFs and trailing space.
    void missingTipsText() {
        QCOMPARE(MissingTipsText(),
                 QString("That the TIPOFDAY.TXT file was not found? \r\n\r\nCreate a text file "
                         "named TIPOFDAY.TXT using NotePad with 1 tip per line. Then place it in "
                         "the same directory as the application. "));
    }

    // Eight entries are stored and the second is empty. That empty entry is skipped and only six
    // are kept, in stored order: p1 and p3 to p7, so p8 is dropped. The name is the file-name part
    // of the path.
    void recentFilesFirstSixInOrder() {
        QList<QPair<QString, QString>> stored;
        for (int i = 1; i <= 8; ++i)
            stored.append({"RecentFile" + QString::number(i),
                           i == 2 ? QString() : "/w/p" + QString::number(i) + ".html"});
        const QList<RecentEntry> r = StartupRecentEntries(stored);
        QCOMPARE(r.size(), 6);
        QCOMPARE(r.first().path, QString("/w/p1.html"));
        QCOMPARE(r.first().name, QString("p1.html"));
        QCOMPARE(r.last().path, QString("/w/p7.html"));
    }

    // Each option maps to a fixed choice word, and an existing recent file maps to its own path. A
    // recent file that no longer exists falls back to "New Blank" with a message that names the
    // file and its folder separately.
    void startupChoice_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("message");
        QTest::newRow("blank") << int(StartupOption::Blank) << false << "New Blank" << false;
        QTest::newRow("template") << int(StartupOption::DefaultTemplate) << false << "New Default"
                                  << false;
        QTest::newRow("open") << int(StartupOption::Open) << false << "Open" << false;
        QTest::newRow("recent") << int(StartupOption::Recent) << true << "/w/site/a.html" << false;
        QTest::newRow("recent deleted")
            << int(StartupOption::Recent) << false << "New Blank" << true;
    }
    void startupChoice() {
        QFETCH(int, option);
        QFETCH(bool, exists);
        QFETCH(QString, choice);
        QFETCH(bool, message);
        const StartupDecision d =
            DecideStartupChoice(StartupOption(option), "/w/site/a.html", exists);
        QCOMPARE(d.choice, choice);
        QCOMPARE(!d.message.isEmpty(), message);
        if (message)
            QCOMPARE(d.message, QString("Could not find the file 'a.html' in directory '/w/site'."
                                        "\r\n\r\nMake sure that the file exists, is in the correct "
                                        "location, and is not in use."));
        // For Recent, lastFilePath holds the path whether or not the file exists.
        if (StartupOption(option) == StartupOption::Recent)
            QCOMPARE(d.lastFilePath, QString("/w/site/a.html"));
    }

    // The stored value is the reverse of the tick: ticked stores "0" and unticked stores "1".
    void tickStoresWhatItSays() {
        QCOMPARE(StartupWithForTick(true), QString("0"));
        QCOMPARE(StartupWithForTick(false), QString("1"));
    }

    // Patterns match without regard to case (Zeta.HTML matches "*.html"). Hidden files and other
    // extensions are left out. index.htm and index.html are both listed with the same text, and
    // each file appears once. An empty folder lists nothing but still reports ok, and a missing
    // folder does not.
    void galleryListsEachPageOnce() {
        test::EngineEnv env;
        const QDir dir(env.dir());
        QVERIFY(dir.mkpath("samples"));
        for (const char* name :
             {"index.htm", "index.html", "a.b.htm", "notes.txt", ".hidden.htm", "Zeta.HTML"})
            writeFile(dir.filePath(QString("samples/") + name), "<p>");
        const GalleryListing g = ListGallery(dir.filePath("samples"), {"*.htm", "*.html"});
        QVERIFY(g.ok);
        QStringList texts, files;
        for (const GalleryItem& i : g.items) {
            texts << i.text;
            files << i.file;
        }
        QCOMPARE(files, QStringList({"a.b.htm", "index.htm", "index.html", "Zeta.HTML"}));
        QCOMPARE(texts, QStringList({"a.b", "index", "index", "Zeta"}));

        QVERIFY(dir.mkpath("empty"));
        QVERIFY(ListGallery(dir.filePath("empty"), {"*.htm"}).items.isEmpty());
        QVERIFY(!ListGallery(dir.filePath("missing"), {"*.htm"}).ok);
    }

    // With no program found the answer is empty. When both xfce4-taskmanager and ksysguard are
    // found, ksysguard is chosen, so it is asked for first.
    void systemInfoProgram() {
        QCOMPARE(FindSystemInfoProgram([](const QString&) { return QString(); }), QString());
        const QString found = FindSystemInfoProgram([](const QString& name) {
            return name == "xfce4-taskmanager" || name == "ksysguard" ? "/usr/bin/" + name
                                                                      : QString();
        });
        QCOMPARE(found, QString("/usr/bin/ksysguard"));
    }

    // From CreditsStartTop each step lowers the top by 1 until it would pass -(height + 160) / 2,
    // and then it starts again at CreditsStartTop. With a height of 402 the lowest top is -562 / 2
    // + 1 = -280. The cap of 10000 ticks makes a top that never comes back fail the test instead
    // of hanging it.
    void creditsRollAndStartAgain() {
        const int height = 402;
        int top = CreditsStartTop;
        int ticks = 0;
        int lowest = top;
        do {
            top = NextCreditsTop(top, height);
            lowest = qMin(lowest, top);
            ++ticks;
        } while (top != CreditsStartTop && ticks < 10000);
        QCOMPARE(top, CreditsStartTop);
        QCOMPARE(lowest, -(height + 160) / 2 + 1);
        // From the click position the credits also move up by one pixel per step.
        QCOMPARE(NextCreditsTop(CreditsClickTop, height), CreditsClickTop - 1);
        QVERIFY(CreditsNamesText().endsWith("\r\n\r\n" + CreditsClosingLine()));
    }
};

// No GUI application object is created, since these tests open no windows.
QTEST_GUILESS_MAIN(TstStartupEngine)
#include "tst_startupengine.moc"
