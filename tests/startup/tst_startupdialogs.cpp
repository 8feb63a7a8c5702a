// The start-up dialog, All Tips, the samples gallery, the about box and the credits on
// real widgets.
#include "editor/docfixture.h"

#include "core/commandnames.h"
#include "core/engine/settingsstore.h"
#include "mainwindow/commandrules.h"
#include "startup/engine/about.h"
#include "startup/frmabout.h"
#include "startup/frmstartup.h"
#include "startup/frmtemplates.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

using namespace tf;
using tf::test::DocFixture;

namespace {
// Writes the tips file into the fixture's folder under a mixed-case name; the engine tests show
// the lookup ignores the case of the file name.
void writeTips(const DocFixture& fx, const QByteArray& text) {
    fx.writeFile("TipOfDay.txt", text);
}
} // namespace

// Each test builds its own DocFixture first, and then works the dialogs through clicks and key
// presses on real widgets.
class TstStartupDialogs : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The stored LastTip is the number of the last tip shown. With three tips a stored 3 wraps
    // round to tip 1, and the dialog writes the number it shows back at once. Next moves on and
    // stores again, and a later dialog carries on from the stored number.
    void tipOfTheDayTakesItsTurn() {
        DocFixture fx;
        writeTips(fx, "first\r\nsecond\r\nthird\r\n");
        WriteSetting("Misc", "LastTip", "3");
        {
            frmStartup dlg;
            QCOMPARE(dlg.TipCount(), 3);
            QCOMPARE(dlg.lblTipText->text(), QString("first"));
            // The number is stored as soon as the dialog is built, before any button is pressed.
            QCOMPARE(ReadSetting("Misc", "LastTip"), QString("1"));
            QTest::mouseClick(dlg.cmdNextTip, Qt::LeftButton);
            QCOMPARE(dlg.lblTipText->text(), QString("second"));
            QCOMPARE(ReadSetting("Misc", "LastTip"), QString("2"));
        }
        // The inner block destroyed the first dialog after it stored 2, so this one shows tip 3.
        frmStartup next;
        QCOMPARE(next.lblTipText->text(), QString("third"));

        // A negative stored number is read as 0, which gives tip 1.
        WriteSetting("Misc", "LastTip", "-4");
        frmStartup fromGarbage;
        QCOMPARE(fromGarbage.lblTipText->text(), QString("first"));
    }

    // No tips file is written, so the tip count is 0. Both the first tip and Next show the
    // missing-file text, and the stored 5 becomes 1.
    void missingTipsFile() {
        DocFixture fx;
        WriteSetting("Misc", "LastTip", "5");
        frmStartup dlg;
        QCOMPARE(dlg.lblTipText->text(), MissingTipsText());
        QTest::mouseClick(dlg.cmdNextTip, Qt::LeftButton);
        QCOMPARE(dlg.lblTipText->text(), MissingTipsText());
        QCOMPARE(ReadSetting("Misc", "LastTip"), QString("1"));

        // All Tips without the file: an empty box.
        frmAllTips all;
        // Without the file, All Tips shows an empty box.
        QCOMPARE(all.RichTextBox1->toPlainText(), QString());
    }

    // With no recent files the Recent option and its list are disabled, and the default template
    // is chosen. The dialog then gets seven recent entries, and its choice is checked for a
    // missing file, an existing file and Cancel.
    void choicesAtStart() {
        DocFixture fx;
        frmStartup none;
        QVERIFY(!none.optRecent->isEnabled());
        QVERIFY(!none.cboRecent->isEnabled());
        QVERIFY(none.optDefaultTemplate->isChecked());
        QVERIFY(none.chkLoadTipsAtStartup->isChecked());
        QVERIFY(none.btnOkay->isDefault());

        // Only kept.html is written; gone.html is named in the settings but never created.
        const QString kept = fx.writeFile("kept.html", "<p>kept</p>");
        WriteSetting("RecentFiles", "RecentFile1", fx.path("gone.html"));
        WriteSetting("RecentFiles", "RecentFile2", kept);
        // RecentFile3 to RecentFile7 bring the count to seven, and only the first six are listed.
        for (int i = 3; i <= 7; ++i)
            WriteSetting("RecentFiles", "RecentFile" + QString::number(i),
                         fx.path(QString("p%1.html").arg(i)));
        frmStartup dlg;
        dlg.show();
        QVERIFY(dlg.optRecent->isEnabled());
        QCOMPARE(dlg.cboRecent->count(), 6);
        // The list shows only the file name, while RecentPaths keeps the full path at the same
        // index.
        QCOMPARE(dlg.cboRecent->itemText(0), QString("gone.html"));
        QCOMPARE(dlg.RecentPaths().at(1), kept);
        // Picking Recent enables the list and selects its first entry. Picking another option
        // clears the selection to -1 and disables the list again.
        QTest::mouseClick(dlg.optRecent, Qt::LeftButton);
        QVERIFY(dlg.cboRecent->isEnabled());
        QCOMPARE(dlg.cboRecent->currentIndex(), 0);
        QTest::mouseClick(dlg.optBlank, Qt::LeftButton);
        QVERIFY(!dlg.cboRecent->isEnabled());
        QCOMPARE(dlg.cboRecent->currentIndex(), -1);
        QVERIFY(!dlg.optRecent->isChecked());

        // A recent file deleted meanwhile: the message, and a blank page.
        QTest::mouseClick(dlg.optRecent, Qt::LeftButton);
        // Set beforehand so the check below shows that accepting the choice resets it.
        AllDocumentsClosed = true;
        // Entry 0 is gone.html, which does not exist. The choice falls back to "New Blank" and one
        // File Not Found message names the file, while LastFilePath still records the missing
        // path.
        QTest::mouseClick(dlg.btnOkay, Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.Choice(), QString("New Blank"));
        QCOMPARE(StartupChoice, QString("New Blank"));
        QVERIFY(!AllDocumentsClosed);
        QCOMPARE(LastFilePath, fx.path("gone.html"));
        QCOMPARE(fx.env.messages.size(), 1);
        QCOMPARE(fx.env.messages.first().title, QString("File Not Found"));
        QVERIFY(fx.env.lastMessage().startsWith("Could not find the file 'gone.html'"));

        // One that exists is handed over by its path.
        frmStartup again;
        again.show();
        QTest::mouseClick(again.optRecent, Qt::LeftButton);
        // Index 1 is kept.html, which exists, so its full path becomes the choice.
        again.cboRecent->setCurrentIndex(1);
        QTest::mouseClick(again.btnOkay, Qt::LeftButton);
        QCOMPARE(again.Choice(), kept);

        // Cancel hands nothing over and ends the hand-over.
        StartupChoiceDone = false;
        frmStartup cancelled;
        cancelled.show();
        QTest::mouseClick(cancelled.btnCancel, Qt::LeftButton);
        QCOMPARE(cancelled.Choice(), QString());
        QVERIFY(StartupChoiceDone);
    }

    // Unticking the box stores StartupWith "1" and shows the Note once. Ticking it again stores
    // "0" and shows no further message.
    void showThisScreenNextTime() {
        DocFixture fx;
        WriteSetting("Options", "StartupWith", "0");
        frmStartup dlg;
        dlg.show();
        QTest::mouseClick(dlg.chkLoadTipsAtStartup, Qt::LeftButton);
        QVERIFY(!dlg.chkLoadTipsAtStartup->isChecked());
        QCOMPARE(ReadSetting("Options", "StartupWith"), QString("1"));
        QCOMPARE(fx.env.messages.size(), 1);
        QCOMPARE(fx.env.messages.first().title, QString("Note"));
        QVERIFY(fx.env.lastMessage().startsWith("If you change your mind"));
        QTest::mouseClick(dlg.chkLoadTipsAtStartup, Qt::LeftButton);
        QCOMPARE(ReadSetting("Options", "StartupWith"), QString("0"));
        // The message count is still 1, because ticking the box again shows no note.
        QCOMPARE(fx.env.messages.size(), 1);
    }

    // All Tips shows the tips as paragraphs separated by a blank line, and Copy puts that same
    // text on the clipboard. Copy also enables both paste menu items and the Paste button, which
    // are disabled first so that the change can be seen.
    void allTipsCopyEnablesBothPasteItems() {
        DocFixture fx;
        writeTips(fx, "first\r\nsecond\r\n");
        NewDocument();
        // Cleared so that any text found afterwards can only come from Copy.
        QGuiApplication::clipboard()->clear();
        fx.main->action(cmd::mnuPasteItem)->setEnabled(false);
        fx.main->action(cmd::mnuPaste2Item)->setEnabled(false);
        fx.main->button(btn::Paste)->setEnabled(false);
        frmAllTips all;
        QCOMPARE(all.RichTextBox1->toPlainText(), QString("first\n\nsecond\n"));
        QTest::mouseClick(all.btnCopyAllTips, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("first\n\nsecond\n"));
        QVERIFY(fx.main->action(cmd::mnuPasteItem)->isEnabled());
        QVERIFY(fx.main->action(cmd::mnuPaste2Item)->isEnabled());
        QVERIFY(fx.main->button(btn::Paste)->isEnabled());
        QCOMPARE(fx.env.lastMessage(), QString("All tips copied to the clipboard."));
    }

    // ExtWebPages supplies the page patterns, so readme.txt is left out. The items come sorted
    // without regard to case, and each item text drops only the last extension ("a.b.htm" becomes
    // "a.b"). Opening a sample opens that file's own path, not a new document built from it.
    void galleryOpensTheSampleItself() {
        DocFixture fx;
        WriteSetting("Options", "ExtWebPages", "*.htm;*.html");
        const QString sample = fx.writeFile("samples/Home page.html", "<p>home</p>");
        fx.writeFile("samples/index.htm", "<p>index</p>");
        fx.writeFile("samples/a.b.htm", "<p>ab</p>");
        fx.writeFile("samples/readme.txt", "not a page");
        frmTemplates dlg;
        QCOMPARE(dlg.windowTitle(), QString("Samples/Templates"));
        QCOMPARE(dlg.ItemFiles(), QStringList({"a.b.htm", "Home page.html", "index.htm"}));
        QCOMPARE(dlg.ListViewTemplate->item(0)->text(), QString("a.b"));
        QVERIFY(dlg.lblCustomize->text().endsWith(SamplesFolder));
        dlg.show();

        // Nothing selected: Open does nothing.
        QTest::mouseClick(dlg.btnOkay, Qt::LeftButton);
        // With nothing selected, Open leaves the dialog up and opens nothing.
        QVERIFY(dlg.isVisible());
        QCOMPARE(OpenDocumentCount, 0);

        // Row 1 is "Home page.html".
        dlg.ListViewTemplate->setCurrentRow(1);
        QTest::mouseClick(dlg.btnOkay, Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(OpenDocumentCount, 1);
        QCOMPARE(ActiveDocumentWindow()->FullPath(), sample);
        QCOMPARE(LastFilePath, sample);
        QCOMPARE(ActiveEditor()->Text(), QString("<p>home</p>"));

        // At the limit of open documents: the message, nothing opened.
        while (OpenDocumentCount < 50)
            NewDocument();
        // With 50 documents open, Return in the list tries to open row 2, but only the limit
        // message appears and the count stays at 50.
        frmTemplates full;
        full.show();
        full.ListViewTemplate->setCurrentRow(2);
        QTest::keyClick(full.ListViewTemplate, Qt::Key_Return);
        QCOMPARE(OpenDocumentCount, 50);
        QCOMPARE(fx.env.lastMessage(), QString("Please limit yourself to 50 open documents."));
    }

    // The program starter and finder are replaced so that no real program runs. When the finder
    // returns nothing, a message appears and the starter is never called. A found program is
    // started without any message, and a failed start adds one message.
    void aboutBox() {
        DocFixture fx;
        QStringList started;
        // Records each path it is asked to start and reports success.
        frmAbout::SetProgramStarter([&](const QString& p) {
            started << p;
            return true;
        });
        frmAbout::SetProgramFinder([](const QString&) { return QString(); });
        frmAbout about;
        QCOMPARE(about.windowTitle(), QString("About Web_Tagforge"));
        QCOMPARE(about.lblVersion->text(), "Version: " + VersionText());
        QVERIFY(about.btnCredits->isDefault());
        QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
        QCOMPARE(fx.env.lastMessage(), QString("System Information Is Unavailable At This Time"));
        QVERIFY(started.isEmpty());

        frmAbout::SetProgramFinder([](const QString& n) {
            return n == "gnome-system-monitor" ? "/usr/bin/" + n : QString();
        });
        QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
        QCOMPARE(started, QStringList{"/usr/bin/gnome-system-monitor"});
        // Still one message: a successful start adds none.
        QCOMPARE(fx.env.messages.size(), 1);

        // A program that will not start: the note.
        frmAbout::SetProgramStarter([](const QString&) { return false; });
        QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
        QCOMPARE(fx.env.messages.size(), 2);
        // The hooks are set on the class, not on this about box, so they are cleared here to keep
        // later tests unaffected.
        frmAbout::SetProgramStarter(nullptr);
        frmAbout::SetProgramFinder(nullptr);
    }

    // The timer fires every 5 ms, and each Tick raises p1 by one pixel. A click on Picture1 moves
    // p1 to CreditsClickTop and keeps the timer running, and after many ticks p1 stays within the
    // range that the engine's wrap-round allows.
    void creditsRoll() {
        DocFixture fx;
        frmScroll credits;
        QCOMPARE(credits.windowTitle(), QString("Credits"));
        QCOMPARE(credits.Label4->text(), QString("Web_Tagforge ") + VersionText());
        QCOMPARE(credits.p1->y(), CreditsStartTop);
        QVERIFY(credits.Timer1->isActive());
        QCOMPARE(credits.Timer1->interval(), 5);
        // Stopped so that only the explicit Tick calls move p1.
        credits.Timer1->stop();
        credits.Tick();
        QCOMPARE(credits.p1->y(), CreditsStartTop - 1);
        credits.show();
        QTest::mouseClick(credits.Picture1, Qt::LeftButton);
        QCOMPARE(credits.p1->y(), CreditsClickTop);
        QVERIFY(credits.Timer1->isActive());
        // Round and round.
        credits.Timer1->stop();
        for (int i = 0; i < 1000; ++i)
            credits.Tick();
        QVERIFY(credits.p1->y() <= CreditsStartTop);
        // This is the engine's lower bound, -(height + 160) / 2. The engine test shows the lowest
        // top reached is one above it.
        QVERIFY(credits.p1->y() > -(credits.p1->height() + 160) / 2);
    }
};

// QTEST_MAIN builds a full application object, which the widgets need.
QTEST_MAIN(TstStartupDialogs)
#include "tst_startupdialogs.moc"
