// The script database dialog driven as a user would: moving between records, adding,
// saving, renaming and deleting, with the index and the files checked afterwards.
#include "core/engine/appglobals.h"
#include "sitetools/frmscriptdbase.h"
#include "support/testenv.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace tf;
using namespace tf::test;

namespace {

// A non-null but empty contents still writes an empty file, because makeDatabase tests isNull and
// not isEmpty.
struct Script {
    QString file;
    QString title;
    QByteArray contents; // null: the file is missing
};

// One index record: the Latin-1 file name padded with spaces to 20 bytes and the title padded to
// 40, 60 bytes in all. For example, rec("CLOCK.TGFS", "Clock") is "CLOCK.TGFS", 10 spaces, "Clock"
// and 35 spaces. leftJustified does not truncate, so longer names would shift every record after
// them. This layout is why mid(120) is the third record and 120 bytes means two records.
QByteArray rec(const QString& file, const QString& title) {
    return file.toLatin1().leftJustified(20, ' ') + title.toLatin1().leftJustified(40, ' ');
}

// A missing file reads as "<missing>", so it never equals expected contents, not even empty ones.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString scriptPath(const QString& name) {
    return QDir(ScriptsFolder).filePath(name);
}

QByteArray indexBytes() {
    return fileBytes(scriptPath("SCRIPT_INDEX.TAGF"));
}

// Writes each script file and then the index, in list order. A Script with null contents still
// gets its index record, which gives a record whose file is missing. WriteOnly truncates any
// earlier file.
void makeDatabase(const QList<Script>& scripts) {
    QDir().mkpath(ScriptsFolder);
    QByteArray index;
    for (const Script& s : scripts) {
        index += rec(s.file, s.title);
        if (s.contents.isNull()) continue;
        QFile f(scriptPath(s.file));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(s.contents);
    }
    QFile f(scriptPath("SCRIPT_INDEX.TAGF"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(index);
}

// The stored contents end in \r\n, while the dialog shows them with \n, as shows() compares.
const QList<Script> TwoScripts = {{"CLOCK.TGFS", "Clock", "<script>clock();</script>\r\n"},
                                  {"CALC.TGFS", "Calculator", "<script>calc();</script>\r\n"}};

// The same red background that the dialog uses to mark the field it complains about.
bool isMarked(QWidget* box) {
    return box->palette().color(QPalette::Base) == QColor(192, 0, 0);
}

} // namespace

// env is reset after dlg in cleanup, so the dialog is always destroyed while its test environment
// still exists.
class TstFrmScriptDbase : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<frmScriptDbase> dlg;

    // Opens the dialog on the database; the messages of opening are dropped.
    void open(const QList<Script>& scripts) {
        makeDatabase(scripts);
        dlg = std::make_unique<frmScriptDbase>();
        // Load must succeed before the dialog is shown. Waiting for exposure lets the mouse clicks
        // reach its buttons.
        QVERIFY(dlg->Load());
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    }
    void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Clears the box with key events, as a user would, before typing. An empty text leaves the box
    // empty.
    void retype(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    // Titles of all messages shown since messages was last cleared, in order.
    QStringList titles() const {
        QStringList t;
        for (const MsgRequest& m : env->messages)
            t << m.title;
        return t;
    }
    // Checks the record number, file name, title and contents together. Contents are compared as
    // plain text with \n line ends.
    void shows(int number, const QString& file, const QString& title, const QString& contents) {
        QCOMPARE(dlg->lblScriptNum->text(), QString::number(number));
        QCOMPARE(dlg->txtScriptFilename->text(), file);
        QCOMPARE(dlg->txtScriptTitle->text(), title);
        QCOMPARE(dlg->txtScriptContents->toPlainText(), contents);
    }

  private Q_SLOTS:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() {
        dlg.reset();
        env.reset();
    }

    // With 2 records, Add offers record 3 as SCR_003.TGFS with only "SCR_003" selected, so typing
    // replaces the name and keeps the extension. The Add button turns into Cancel Add. Return in
    // the contents is written to the file as \r\n.
    void addSaveRenameDelete() {
        open(TwoScripts);
        QVERIFY(env->messages.isEmpty());
        shows(1, "CLOCK.TGFS", "Clock", "<script>clock();</script>\n");
        QCOMPARE(dlg->lblNumberRecords->text(), QString("2 scripts currently in database."));

        // Add: the offered name with its number selected.
        click(dlg->btnAdd);
        QCOMPARE(dlg->lblScriptNum->text(), QString("3"));
        QCOMPARE(dlg->txtScriptFilename->text(), QString("SCR_003.TGFS"));
        QCOMPARE(dlg->txtScriptFilename->selectedText(), QString("SCR_003"));
        QCOMPARE(dlg->btnAdd->text(), QString("Cancel Add"));
        QTest::keyClicks(dlg->txtScriptTitle, "Message box");
        dlg->txtScriptContents->setFocus();
        QTest::keyClicks(dlg->txtScriptContents, "<script>");
        QTest::keyClick(dlg->txtScriptContents, Qt::Key_Return);
        QTest::keyClicks(dlg->txtScriptContents, "alert(1);</script>");

        // Saving a new file first asks to create it, then confirms with a Note. The index gains
        // one 60-byte record at its end.
        env->msgAnswers = {Msg::Yes};
        click(dlg->btnSave);
        QCOMPARE(titles(), (QStringList{"Confirm New File", "Note"}));
        QCOMPARE(env->messages[0].text,
                 QString("The file \"SCR_003.TGFS\" does not exist.\r\n\r\nWould you like to "
                         "create it?"));
        QCOMPARE(env->lastMessage(), QString("New script successfully added."));
        QCOMPARE(indexBytes(), rec("CLOCK.TGFS", "Clock") + rec("CALC.TGFS", "Calculator") +
                                   rec("SCR_003.TGFS", "Message box"));
        QCOMPARE(fileBytes(scriptPath("SCR_003.TGFS")),
                 QByteArray("<script>\r\nalert(1);</script>\r\n"));
        QCOMPARE(dlg->lblNumberRecords->text(), QString("3 scripts currently in database."));
        QCOMPARE(dlg->btnAdd->text(), QString("Add..."));

        // Rename the new script's file.
        env->messages.clear();
        // Retyping the file name of a saved record is a rename. After it is confirmed, the index's
        // third record and the file change and the old file is gone.
        retype(dlg->txtScriptFilename, "ALERT.TGFS");
        env->msgAnswers = {Msg::Yes};
        click(dlg->btnSave);
        QCOMPARE(titles(), (QStringList{"Confirm File Rename", "Note"}));
        QCOMPARE(env->messages[0].text,
                 QString("Rename this script file from \"SCR_003.TGFS\" to \"ALERT.TGFS\"?"));
        QCOMPARE(env->lastMessage(), QString("Change(s) to script saved successfully."));
        QCOMPARE(indexBytes().mid(120), rec("ALERT.TGFS", "Message box"));
        QCOMPARE(fileBytes(scriptPath("ALERT.TGFS")),
                 QByteArray("<script>\r\nalert(1);</script>\r\n"));
        QVERIFY(!QFileInfo::exists(scriptPath("SCR_003.TGFS")));

        // Delete it: the record goes, the file stays, the last record is shown.
        env->messages.clear();
        // Deletion asks a Yes/No question that defaults to No. Yes removes only the index record,
        // keeps the script file and then shows the new last record, number 2.
        env->msgAnswers = {Msg::Yes};
        click(dlg->btnDelete);
        QCOMPARE(titles(), QStringList{"Confirm Script Deletion"});
        QCOMPARE(env->messages[0].style, int(Msg::YesNo | Msg::Question | Msg::DefaultButton2));
        QVERIFY(env->messages[0].text.contains("it just removes Web_Tagforge's reference"));
        QCOMPARE(indexBytes(), rec("CLOCK.TGFS", "Clock") + rec("CALC.TGFS", "Calculator"));
        QVERIFY(QFileInfo::exists(scriptPath("ALERT.TGFS")));
        QCOMPARE(dlg->lblNumberRecords->text(), QString("2 scripts currently in database."));
        shows(2, "CALC.TGFS", "Calculator", "<script>calc();</script>\n");
    }

    void deleteAnswerNoKeepsTheRecord() {
        open(TwoScripts);
        // No message answer is queued, so the default No applies and the index must stay byte for
        // byte the same.
        click(dlg->btnDelete); // the default answer is No
        QCOMPARE(indexBytes(), rec("CLOCK.TGFS", "Clock") + rec("CALC.TGFS", "Calculator"));
    }

    // Save checks the fields in a fixed order and stops at the first failure: empty file name,
    // then an invalid name ("a.TGFS" is refused as Invalid Data with an exclamation icon), then an
    // empty title, then title length ("Tick" has 4 characters, "Ticks" reaches the minimum of 5),
    // then empty contents.
    void validationMarksTheBoxInOrder() {
        open(TwoScripts);
        click(dlg->btnAdd);
        retype(dlg->txtScriptFilename, "");
        click(dlg->btnSave);
        QCOMPARE(env->messages.last().title, QString("Missing Data"));
        QVERIFY(env->lastMessage().endsWith("Enter required data in the SCRIPT FILENAME field."));
        QVERIFY(isMarked(dlg->txtScriptFilename));
        QCOMPARE(QApplication::focusWidget(), dlg->txtScriptFilename);
        QTest::keyClicks(dlg->txtScriptFilename, "a.TGFS");
        QVERIFY(!isMarked(dlg->txtScriptFilename));

        click(dlg->btnSave);
        QCOMPARE(env->messages.last().title, QString("Invalid Data"));
        QCOMPARE(env->messages.last().icon(), int(Msg::Exclamation));
        retype(dlg->txtScriptFilename, "ALERT.TGFS");
        click(dlg->btnSave);
        QVERIFY(env->lastMessage().endsWith("SCRIPT TITLE field."));
        QVERIFY(isMarked(dlg->txtScriptTitle));
        QTest::keyClicks(dlg->txtScriptTitle, "Tick");
        click(dlg->btnSave);
        QCOMPARE(env->lastMessage(),
                 QString("The script title must between 5 and 40 characters in length."));
        QTest::keyClicks(dlg->txtScriptTitle, "s");
        click(dlg->btnSave);
        QVERIFY(env->lastMessage().endsWith("SCRIPT CONTENTS field."));
        QVERIFY(isMarked(dlg->txtScriptContents));
        // Nothing was written.
        QCOMPARE(indexBytes(), rec("CLOCK.TGFS", "Clock") + rec("CALC.TGFS", "Calculator"));
        QVERIFY(!QFileInfo::exists(scriptPath("ALERT.TGFS")));
    }

    // Renaming onto the file of another record would overwrite that script.
    void renameOntoAnotherScriptIsRefused() {
        open(TwoScripts);
        // "calc.tgfs" collides with CALC.TGFS although the case differs. The refusal is the only
        // message, no rename is asked, and neither the file nor the index changes.
        retype(dlg->txtScriptFilename, "calc.tgfs");
        click(dlg->btnSave);
        QCOMPARE(env->lastMessage(),
                 QString("This filename has already been used.  Choose another."));
        QCOMPARE(env->messages.size(), 1);
        QCOMPARE(fileBytes(scriptPath("CALC.TGFS")), QByteArray("<script>calc();</script>\r\n"));
        QCOMPARE(indexBytes(), rec("CLOCK.TGFS", "Clock") + rec("CALC.TGFS", "Calculator"));
    }

    void loadingIsNoEditAndLeavingAsks() {
        open(TwoScripts);
        // Loading a record does not count as an edit, so Save at once has nothing to save.
        click(dlg->btnSave);
        QCOMPARE(env->lastMessage(), QString("There is nothing to save.  You must first either add "
                                             "a script to the\r\ndatabase or revise an existing "
                                             "script."));
        // Next moves without any question, and Next on the last record only reports that it is
        // last.
        click(dlg->btnNext);
        QCOMPARE(env->messages.size(), 1);
        shows(2, "CALC.TGFS", "Calculator", "<script>calc();</script>\n");
        click(dlg->btnNext);
        QCOMPARE(env->lastMessage(), QString("The last script is currently displayed."));

        // After an edit, moving away asks a Confirm Cancel question that defaults to No and keeps
        // record 2. Yes discards the edit, moves back and clears the changed flag.
        QTest::keyClicks(dlg->txtScriptTitle, "!");
        click(dlg->btnPrevious); // default answer: No
        QCOMPARE(env->messages.last().title, QString("Confirm Cancel"));
        QVERIFY(env->lastMessage().startsWith(
            "You have made changes to this script's title.  To save these changes,"));
        QCOMPARE(dlg->lblScriptNum->text(), QString("2"));
        env->msgAnswers = {Msg::Yes};
        click(dlg->btnPrevious);
        shows(1, "CLOCK.TGFS", "Clock", "<script>clock();</script>\n");
        QCOMPARE(dlg->Flags().changed(), false);
    }

    void goTo() {
        open(TwoScripts);
        // The answers are consumed one per Go To click. An empty answer and "0" leave no message
        // and the record unchanged. "7" lies outside 1 to 2 and is refused with a message. "2"
        // jumps there. The prompt's range comes from the record count.
        env->inputAnswers = {"", "0", "7", "2"};
        click(dlg->btnGoTo);
        click(dlg->btnGoTo);
        QVERIFY(env->messages.isEmpty());
        QCOMPARE(env->inputs[0].prompt,
                 QString("Enter the number of the script to display (1 - 2)"));
        QCOMPARE(env->inputs[0].title, QString("Go To Script Number..."));
        click(dlg->btnGoTo);
        QCOMPARE(env->lastMessage(), QString("You must enter a script number between 1 and 2"));
        click(dlg->btnGoTo);
        QCOMPARE(dlg->lblScriptNum->text(), QString("2"));
    }

    void cancelAddShowsTheFormerRecord() {
        open(TwoScripts);
        click(dlg->btnNext);
        // With record 2 shown, the second click on Add, now Cancel Add, drops the half-typed
        // record without asking and shows record 2 again.
        click(dlg->btnAdd);
        QTest::keyClicks(dlg->txtScriptTitle, "Half done");
        click(dlg->btnAdd);
        shows(2, "CALC.TGFS", "Calculator", "<script>calc();</script>\n");
        QCOMPARE(dlg->btnAdd->text(), QString("Add..."));
        QVERIFY(env->messages.isEmpty());
    }

    void doneWhileAddingAsks() {
        open(TwoScripts);
        // Done during an Add asks, and the default No keeps the dialog open. Yes closes it with
        // nothing saved, so the index is still 120 bytes, two records.
        click(dlg->btnAdd);
        click(dlg->btnDone); // default answer: No
        QCOMPARE(env->messages.last().title, QString("Cancel Script Addition"));
        QVERIFY(dlg->isVisible());
        env->msgAnswers = {Msg::Yes};
        click(dlg->btnDone);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(indexBytes().size(), 120);
    }

    // A missing file of the first record used to close the dialog, so that the record
    // could never be repaired or deleted.
    void missingFirstFileIsShownEmpty() {
        // Load still succeeds when the first record's file is missing. It gives exactly one
        // critical message naming the file and the folder in native separators, and shows the
        // record with empty contents so it can be deleted. The remaining record then becomes
        // number 1.
        makeDatabase({{"GONE.TGFS", "Gone script", QByteArray()}, TwoScripts[1]});
        dlg = std::make_unique<frmScriptDbase>();
        QVERIFY(dlg->Load());
        QCOMPARE(env->messages.size(), 1);
        QCOMPARE(env->messages[0].title, QString("Script File Not Found"));
        QCOMPARE(env->messages[0].style, int(Msg::Critical | Msg::HelpButton));
        QCOMPARE(env->messages[0].text,
                 "Web_Tagforge could not find the file \"GONE.TGFS\"\r\nin directory \"" +
                     QDir::toNativeSeparators(ScriptsFolder) +
                     "\".\r\n\r\nThis file is needed in order to insert the script you selected.");
        dlg->show();
        shows(1, "GONE.TGFS", "Gone script", "");
        env->msgAnswers = {Msg::Yes};
        click(dlg->btnDelete);
        QCOMPARE(indexBytes(), rec("CALC.TGFS", "Calculator"));
        shows(1, "CALC.TGFS", "Calculator", "<script>calc();</script>\n");
    }

    // With no record at all, Save used to end the program.
    void emptyIndex() {
        // An empty index loads with 0 records and reports that the last script is displayed. Save
        // is refused even after typing, and the index stays empty.
        open({});
        QCOMPARE(env->lastMessage(), QString("The last script is currently displayed."));
        QCOMPARE(dlg->lblNumberRecords->text(), QString("0 scripts currently in database."));
        QCOMPARE(dlg->lblScriptNum->text(), QString("0"));
        QTest::keyClicks(dlg->txtScriptTitle, "Something");
        click(dlg->btnSave);
        QVERIFY(env->lastMessage().startsWith("There is nothing to save."));
        QCOMPARE(indexBytes(), QByteArray());
    }

    void missingFolderClosesWhileLoading() {
        // The second argument points the dialog at a folder that does not exist. Load returns
        // false with a message and does not create the folder.
        dlg = std::make_unique<frmScriptDbase>(nullptr, QDir(env->dir()).filePath("none"));
        QVERIFY(!dlg->Load());
        QCOMPARE(env->messages.last().title, QString("Cannot access script directory"));
        QVERIFY(env->lastMessage().endsWith("Ensure that this directory exists and try again."));
        QVERIFY(!QFileInfo::exists(QDir(env->dir()).filePath("none")));
    }
};

QTEST_MAIN(TstFrmScriptDbase)
#include "tst_frmscriptdbase.moc"
