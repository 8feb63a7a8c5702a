// Quick tags: the text, caret and selection of every command in both tag cases,
// and the commands on a real document (input boxes, limits, file and date).
#include "core/commandregistry.h"
#include "core/engine/clock.h"
#include "core/engine/settingsstore.h"
#include "core/termination.h"
#include "editor/documents.h"
#include "editor/txtfile.h"
#include "mainwindow/engine/quicktags.h"
#include "mainwindow/mditagforge.h"
#include "support/engine/ordinaryuser.h"
#include "support/testenv.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QtTest>

using namespace tf;

// Registers QuickTag as a metatype so it can be a QTest data column and come back through QFETCH
// in builds.
Q_DECLARE_METATYPE(tf::QuickTag)

namespace {
const QString Q = "\"";
// CR LF, the line end that the list and table tags put between their lines and that inserted files
// are read into.
const QString NL = "\r\n";
} // namespace

class TstQuickTags : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void builds_data() {
        QTest::addColumn<QuickTag>("cmd");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("sel");
        // builds feeds arg into every count field at once and each command reads only its own: 3
        // is header level 3, 1 turns the closing paragraph tag on, 2 is two list items, 102 is 1
        // row by 2 columns.
        QTest::addColumn<int>("arg"); // level, items or rows*100+columns
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("lastTag");
        QTest::addColumn<bool>("byString");

        using T = QuickTag;
        // The selection is wrapped and the caret lands after the opening tag: "<b>" is 3
        // characters, so caret and selStart are 3 with nothing selected.
        QTest::newRow("bold word")
            << T::Bold << false << "word" << 0 << "<b>word</b>" << 3 << 3 << 0 << "</b>" << true;
        // The tag text is upper case but lastTag stays "</b>"; the header rows below expect
        // lastTag in the tag's own case ("</H3>").
        QTest::newRow("bold upper")
            << T::Bold << true << "" << 0 << "<B></B>" << 3 << 3 << 0 << "</b>" << true;
        QTest::newRow("italics") << T::Italics << false << "" << 0 << "<i></i>" << 3 << 3 << 0
                                 << "</i>" << true;
        QTest::newRow("underline upper")
            << T::Underline << true << "x" << 0 << "<U>x</U>" << 3 << 3 << 0 << "</u>" << true;
        // Caret 8 is the length of "<center>", so it falls between the opening tag and the wrapped
        // "t".
        QTest::newRow("center") << T::Center << false << "t" << 0 << "<center>t</center>" << 8 << 8
                                << 0 << "</center>" << true;
        QTest::newRow("center upper") << T::Center << true << "" << 0 << "<CENTER></CENTER>" << 8
                                      << 8 << 0 << "</center>" << true;
        // A break replaces the selection: "gone" is dropped and the caret sits after the
        // 4-character "<br>".
        QTest::newRow("break") << T::Break << false << "gone" << 0 << "<br>" << 4 << 4 << 0
                               << "<br>" << true;
        QTest::newRow("break upper")
            << T::Break << true << "" << 0 << "<BR>" << 4 << 4 << 0 << "<br>" << true;
        // arg 1: closing paragraph tag on, 0: off
        QTest::newRow("par closing empty")
            << T::Paragraph << false << "" << 1 << "<p></p>" << 3 << 3 << 0 << "</p>" << true;
        // With a selection and the closing tag on, the caret goes to the end: "<P>ab</P>" is 9
        // characters.
        QTest::newRow("par closing sel")
            << T::Paragraph << true << "ab" << 1 << "<P>ab</P>" << 9 << 9 << 0 << "</p>" << true;
        // arg 0 turns the closing tag off, so only "<p>" precedes the selection and the caret ends
        // after "<p>x" at 4.
        QTest::newRow("par open only")
            << T::Paragraph << false << "x" << 0 << "<p>x" << 4 << 4 << 0 << "<p>" << true;
        // arg 3 is the level; with no selection the caret is 4, just inside "<H3>".
        QTest::newRow("h3 upper empty")
            << T::Header << true << "" << 3 << "<H3></H3>" << 4 << 4 << 0 << "</H3>" << true;
        // With a selection the header caret goes to the end: "<h1>Top</h1>" is 12 characters.
        QTest::newRow("h1 sel") << T::Header << false << "Top" << 1 << "<h1>Top</h1>" << 12 << 12
                                << 0 << "</h1>" << true;
        // Caret 5 is just after "<!-- ", before the wrapped text; lastTag "none" means no closing
        // tag is remembered.
        QTest::newRow("comment") << T::Comment << true << "c" << 0 << "<!-- c -->" << 5 << 5 << 0
                                 << "none" << true;
        QTest::newRow("web link word")
            << T::WebLink << false << "home" << 0
            << "<a href=" + Q + "http://www." + Q + ">home</a>" << 20 << 20 << 0 << "</a>" << true;
        QTest::newRow("web link upper")
            << T::WebLink << true << "" << 0 << "<A HREF=" + Q + "http://www." + Q + "></A>" << 20
            << 20 << 0 << "</a>" << true;
        QTest::newRow("email empty") << T::EmailLink << false << "" << 0
                                     << "<a href=" + Q + "mailto:me@x.org" + Q + ">e-mail</a>" << 36
                                     << 16 << 8 << "</a>" << false;
        // A selection becomes the link text; the address is still selected at 16 for 8, and caret
        // 32 is the end of the shorter text.
        QTest::newRow("email sel upper") << T::EmailLink << true << "Me" << 0
                                         << "<A HREF=" + Q + "mailto:me@x.org" + Q + ">Me</A>" << 32
                                         << 16 << 8 << "</a>" << true;
        // The image tag drops the selection "old"; caret 10 is "<img src=" plus its opening quote,
        // between the empty src quotes.
        QTest::newRow("image") << T::Image << false << "old" << 0
                               << "<img src=" + Q + Q + " width=" + Q + Q + " height=" + Q + Q +
                                      " alt=" + Q + Q + ">"
                               << 10 << 10 << 0 << "none" << true;
        QTest::newRow("image upper")
            << T::Image << true << "" << 0
            << "<IMG SRC=" + Q + Q + " WIDTH=" + Q + Q + " HEIGHT=" + Q + Q + " ALT=" + Q + Q + ">"
            << 10 << 10 << 0 << "none" << true;
        // Caret 13 is "<ul>" (4) + CR LF (2) + "   <li>" (7), so it sits after the first item tag.
        QTest::newRow("list 2") << T::List << false << "" << 2
                                << "<ul>" + NL + "   <li>" + NL + "   <li>" + NL + "</ul>" << 13
                                << 13 << 0 << "</ul>" << true;
        QTest::newRow("list 1 upper")
            << T::List << true << "" << 1 << "<UL>" + NL + "   <LI>" + NL + "</UL>" << 13 << 13 << 0
            << "</ul>" << true;
        // Caret 22 is "<table>" (7) + CR LF + "<tr>" (4) + CR LF + "   <td>" (7), inside the first
        // cell; table rows expect byString false.
        QTest::newRow("table 1x1")
            << T::Table << false << "" << 101
            << "<table>" + NL + "<tr>" + NL + "   <td></td>" + NL + "</tr>" + NL + "</table>" << 22
            << 22 << 0 << "</table>" << false;
        QTest::newRow("table 1x2 upper") << T::Table << true << "" << 102
                                         << "<TABLE>" + NL + "<TR>" + NL + "   <TD></TD>" + NL +
                                                "   <TD></TD>" + NL + "</TR>" + NL + "</TABLE>"
                                         << 22 << 22 << 0 << "</table>" << false;
        // -101 gives rows -101/100 = -1 and columns -101%100 = -1, since C++ truncates toward
        // zero; no row is written and the caret 17 is the end of "<table>\r\n</table>".
        QTest::newRow("table negative rows")
            << T::Table << false << "" << -101 << "<table>" + NL + "</table>" << 17 << 17 << 0
            << "</table>" << false;
    }
    void builds() {
        QFETCH(QuickTag, cmd);
        QFETCH(bool, upper);
        QFETCH(QString, sel);
        QFETCH(int, arg);
        // Every field is filled from the same row; the address is fixed so the e-mail rows can
        // count its 8 characters.
        QuickTagOptions o;
        o.command = cmd;
        o.upperCase = upper;
        o.selected = sel;
        o.emailAddress = "me@x.org";
        o.level = arg;
        // Any nonzero arg turns the closing paragraph tag on, so the paragraph rows use 1 and 0.
        o.closingParTag = arg != 0;
        o.items = arg;
        o.rows = arg / 100;
        o.columns = arg % 100;
        // BuildQuickTag works on the options alone, with no editor or settings, so each row checks
        // text, caret and selection directly.
        const QuickTagResult r = BuildQuickTag(o);
        QTEST(r.text, "text");
        QTEST(r.caret, "caret");
        QTEST(r.selStart, "selStart");
        QTEST(r.selLength, "selLength");
        QTEST(r.lastTag, "lastTag");
        QTEST(r.byString, "byString");
    }

    void countsFromAnswers_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("ok");
        // Each answer gives its count and whether it fit: empty or non-numeric text gives 0 with
        // ok true, a number with trailing words gives its leading number, "2.5" rounds to 2, and
        // "40000" is past 32767 so it gives 0 with ok false.
        QTest::newRow("plain") << "5" << 5 << true;
        QTest::newRow("empty") << "" << 0 << true;
        QTest::newRow("word") << "abc" << 0 << true;
        QTest::newRow("leading number") << " 3 rows" << 3 << true;
        QTest::newRow("rounds half even") << "2.5" << 2 << true;
        QTest::newRow("negative") << "-2" << -2 << true;
        QTest::newRow("limit") << "32767" << 32767 << true;
        QTest::newRow("overflow") << "40000" << 0 << false;
    }
    void countsFromAnswers() {
        QFETCH(QString, answer);
        // ok starts false so the rows expecting true prove that QuickCountFromAnswer sets it.
        bool ok = false;
        QTEST(QuickCountFromAnswer(answer, &ok), "n");
        QTEST(ok, "ok");
    }

    // Month, day and hour carry no leading zero, the year is two digits, minutes always two; 0:30
    // reads as 12:30 AM and noon as 12:00 PM.
    void dateAndTimeFormat() {
        QCOMPARE(QuickDateTimeText(QDateTime(QDate(1999, 7, 4), QTime(15, 5))),
                 QString("7/4/99 3:05 PM"));
        QCOMPARE(QuickDateTimeText(QDateTime(QDate(2005, 12, 31), QTime(0, 30))),
                 QString("12/31/05 12:30 AM"));
        QCOMPARE(QuickDateTimeText(QDateTime(QDate(2026, 1, 2), QTime(12, 0))),
                 QString("1/2/26 12:00 PM"));
    }

    // The commands on a real document.
    void init() {
        // A fresh scripted environment comes first, then the main window and a new document whose
        // editor every test below uses through ed.
        env = std::make_unique<test::TestEnv>();
        frame = std::make_unique<MDITagforge>();
        QVERIFY(NewDocument());
        ed = ActiveEditor();
        QVERIFY(ed);
    }
    void cleanup() {
        // Teardown runs in reverse: the window goes before the document table is reset, and the
        // environment goes last.
        frame.reset();
        ResetDocumentTable();
        // Hands back an invalid QDateTime so the fixed clock set by some tests does not carry into
        // the next one.
        SetClockOverride(QDateTime());
        env.reset();
    }

    // Select(10, 4) covers "word"; after bold the caret is 10 + 3 = 13, just inside "<b>".
    void boldWrapsSelectionAndReadsCaseAfresh() {
        ed->SetText("0123456789word rest");
        ed->Select(10, 4);
        QVERIFY(RunCommand("mnuBoldItem"));
        QCOMPARE(ed->Text(), QString("0123456789<b>word</b> rest"));
        QCOMPARE(ed->SelStart(), 13);
        QCOMPARE(ed->SelLength(), 0);
        // The setting is written between two commands to show each command reads the case anew:
        // the header comes out upper case at caret 13, and its caret is 13 + 4 = 17.
        WriteSetting("Options", "TagsUpperCase", "1");
        QVERIFY(RunCommand("mnuHeader3Item"));
        QCOMPARE(ed->Text(), QString("0123456789<b><H3></H3>word</b> rest"));
        QCOMPARE(ed->SelStart(), 17);
    }

    // Every menu item and tag-toolbar button of a quick tag writes its tag into the
    // empty document (the quick list and table with the answers "2", then "1" and "2").
    void menuItemsAndButtonsWriteTheirTags_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        const QString table = "<table>" + NL + "<tr>" + NL + "   <td></td>" + NL + "   <td></td>" +
                              NL + "</tr>" + NL + "</table>";
        const QString list = "<ul>" + NL + "   <li>" + NL + "   <li>" + NL + "</ul>";
        const QString web = "<a href=" + Q + "http://www." + Q + "></a>";
        const QString image =
            "<img src=" + Q + Q + " width=" + Q + Q + " height=" + Q + Q + " alt=" + Q + Q + ">";
        const QString mail = "<a href=" + Q + "mailto:you@example.com" + Q + ">e-mail</a>";
        const QList<QPair<QString, QString>> rows = {
            {"mnuBoldItem", "<b></b>"},
            {"mnuItalicsItem", "<i></i>"},
            {"mnuUnderlineItem", "<u></u>"},
            {"mnuCenterItem", "<center></center>"},
            {"mnuBreakItem", "<br>"},
            {"mnuParagraphItem", "<p></p>"},
            {"mnuHeader1Item", "<h1></h1>"},
            {"mnuHeader2Item", "<h2></h2>"},
            {"mnuHeader3Item", "<h3></h3>"},
            {"mnuHead4Item", "<h4></h4>"},
            {"mnuHead5Item", "<h5></h5>"},
            {"mnuHead6Item", "<h6></h6>"},
            {"submnuQuickWebLinkItem", web},
            {"submnuQuickEmailLinkItem", mail},
            {"submnuQuickImageItem", image},
            {"submnuQuickList", list},
            {"submnuQuickListItem", table},
            {"mnuTimeDateItem", "7/4/99 3:05 PM"},
            {"ToolbarTags/Bold", "<b></b>"},
            {"ToolbarTags/Italics", "<i></i>"},
            {"ToolbarTags/Underline", "<u></u>"},
            {"ToolbarTags/Center", "<center></center>"},
            {"ToolbarTags/Br", "<br>"},
            {"ToolbarTags/Par", "<p></p>"},
            {"ToolbarTags/H1", "<h1></h1>"},
            {"ToolbarTags/H6", "<h6></h6>"},
            {"ToolbarTags/Comment", "<!--  -->"},
            {"ToolbarTags/WWW", web},
            {"ToolbarTags/Table", table},
        };
        // qPrintable keeps the row name valid only for this statement, which is all newRow needs
        // since it copies the name.
        for (const auto& r : rows)
            QTest::newRow(qPrintable(r.first)) << r.first << r.second;
    }
    void menuItemsAndButtonsWriteTheirTags() {
        QFETCH(QString, action);
        // The clock is fixed so the time and date row can expect an exact string.
        SetClockOverride(QDateTime(QDate(1999, 7, 4), QTime(15, 5)));
        // The table commands (names ending in "Table" or "ListItem") get 1 row then 2 columns;
        // every other command takes only the first answer, 2, used by the list.
        env->inputAnswers = {action.endsWith("Table") || action.endsWith("ListItem") ? "1" : "2",
                             "2"};
        // Names with a slash are tag-toolbar buttons, the others menu actions.
        QAction* a = action.contains('/') ? frame->button(action) : frame->action(action);
        // A disabled action ignores trigger, which would leave the document empty and fail with a
        // less direct message.
        QVERIFY(a->isEnabled());
        a->trigger();
        QTEST(ed->Text(), "text");
    }

    // With no selection and no address set, the default address is used and left selected so it
    // can be typed over.
    void emailLinkSelectsTheAddress() {
        ed->SetText("x");
        ed->SetSelStart(1);
        QVERIFY(RunCommand("submnuQuickEmailLinkItem"));
        QCOMPARE(ed->Text(), "x<a href=" + Q + "mailto:you@example.com" + Q + ">e-mail</a>");
        QCOMPARE(ed->SelText(), QString("you@example.com"));
        // Once an address is set it replaces the default, and the selected "me" becomes the link
        // text.
        WriteSetting("Options", "DefaultEmailAddr", "a@b.c");
        ed->SetText("see me");
        ed->Select(4, 2);
        QVERIFY(RunCommand("submnuQuickEmailLinkItem"));
        QCOMPARE(ed->Text(), "see <a href=" + Q + "mailto:a@b.c" + Q + ">me</a>");
        QCOMPARE(ed->SelText(), QString("a@b.c"));
    }

    void paragraphFollowsClosingOption() {
        ed->SetText("ab");
        ed->Select(1, 1);
        // With the closing tag off only "<p>" is put before "b", and the caret 5 is 1 + "<p>b".
        WriteSetting("Options", "ClosingParTag", "0");
        QVERIFY(RunCommand("mnuParagraphItem"));
        QCOMPARE(ed->Text(), QString("a<p>b"));
        QCOMPARE(ed->SelStart(), 5);
    }

    void quickListAsksAndRefusesOverflow() {
        env->inputAnswers = {"2"};
        QVERIFY(RunCommand("submnuQuickList"));
        // The list asks once, with default answer 5.
        QCOMPARE(env->inputs.size(), 1);
        QCOMPARE(env->inputs[0].prompt, QString("Enter the number of list items."));
        QCOMPARE(env->inputs[0].title, QString("Quick List"));
        QCOMPARE(env->inputs[0].defaultText, QString("5"));
        QCOMPARE(ed->Text(), "<ul>" + NL + "   <li>" + NL + "   <li>" + NL + "</ul>");
        QCOMPARE(ed->SelStart(), 13);

        ed->SetText("");
        // 99999 is refused with a message and nothing inserted.
        env->inputAnswers = {"99999"};
        QVERIFY(RunCommand("submnuQuickList"));
        QCOMPARE(ed->Text(), QString());
        QCOMPARE(env->lastMessage(), QString("List too large."));
        QCOMPARE(env->messages.last().title, QString("Not Allowed"));
        QCOMPARE(env->messages.last().icon(), int(Msg::Exclamation));

        // An empty answer ends the command quietly: no text and no second message beyond the
        // overflow one.
        env->inputAnswers = {""}; // cancel
        QVERIFY(RunCommand("submnuQuickList"));
        QCOMPARE(ed->Text(), QString());
        QCOMPARE(env->messages.size(), 1);
    }

    void quickTableLimits_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("cells");
        // Limits are 50 rows and 25 columns: zero rows ends before the columns question, zero
        // columns inserts no cell, 51 rows or 26 columns is refused after both questions, and
        // 70000 overflows at the first; 50 by 25 gives 1250 cells.
        QTest::newRow("zero rows never asks columns") << QStringList{"0", "3"} << 1 << false << 0;
        QTest::newRow("zero columns") << QStringList{"2", "0"} << 2 << false << 0;
        QTest::newRow("51 rows") << QStringList{"51", "1"} << 2 << true << 0;
        QTest::newRow("26 columns") << QStringList{"1", "26"} << 2 << true << 0;
        QTest::newRow("overflow") << QStringList{"70000", "1"} << 1 << true << 0;
        QTest::newRow("50 by 25") << QStringList{"50", "25"} << 2 << false << 1250;
    }
    void quickTableLimits() {
        QFETCH(QStringList, answers);
        // The answers queue is appended to, so the first answer goes to the rows question.
        for (const QString& a : answers)
            env->inputAnswers.push_back(a);
        QVERIFY(RunCommand("submnuQuickListItem"));
        QTEST(int(env->inputs.size()), "asked");
        QCOMPARE(env->inputs[0].prompt, QString("Enter the number of rows --"));
        QCOMPARE(env->inputs[0].title, QString("Quick Table"));
        QCOMPARE(env->inputs[0].defaultText, QString("2"));
        if (env->inputs.size() > 1)
            QCOMPARE(env->inputs[1].prompt, QString("Enter the number of columns ||"));
        QFETCH(bool, refused);
        QCOMPARE(env->messages.size(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(env->lastMessage(),
                     QString("Table too large.  Please limit yourself to 50 rows and 25 columns."));
        QFETCH(int, cells);
        QCOMPARE(int(ed->Text().count("<td></td>")), cells);
        // As in the 1x1 table, caret 22 is inside the first cell.
        if (cells) QCOMPARE(ed->SelStart(), 22);
    }

    void dateTimeAndFile() {
        SetClockOverride(QDateTime(QDate(1999, 7, 4), QTime(15, 5)));
        QVERIFY(RunCommand("mnuTimeDateItem"));
        QCOMPARE(ed->Text(), QString("7/4/99 3:05 PM"));
        // Caret 14 is the length of "7/4/99 3:05 PM", the end of the inserted text.
        QCOMPARE(ed->SelStart(), 14);

        const QString path = env->dir() + "/part.htm";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("caf\xe9 <b>x</b>\n"); // Windows-1252 with a LF line end
        f.close();
        ed->SetText("");
        env->fileAnswers = {path};
        // The byte 0xE9 comes back as é and the LF as CR LF.
        QVERIFY(RunCommand("mnuFileItem"));
        QCOMPARE(ed->Text(), QString::fromUtf8("café <b>x</b>\r\n"));
        // The file dialog's title is read back from CommonDialog1() after the command.
        QCOMPARE(CommonDialog1().DialogTitle, QString("Select a file to insert"));

        // An empty file answer is a cancel: the text stays and no message appears.
        env->fileAnswers = {""}; // cancelled: nothing happens
        QVERIFY(RunCommand("mnuFileItem"));
        QCOMPARE(ed->Text(), QString::fromUtf8("café <b>x</b>\r\n"));
        QVERIFY(env->messages.isEmpty());
    }

    // A file that cannot be read is named in a message; the program and every document
    // go on as they were.
    void insertingAnUnreadableFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no permission") << "locked.htm"
                                       << "Permission denied.";
        QTest::newRow("a folder") << "afolder.htm"
                                  << "The name is a folder, not a file.";
        QTest::newRow("gone") << "gone.htm"
                              << "The file does not exist.";
    }
    void insertingAnUnreadableFile() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // locked.htm exists but is left write-only for its owner, afolder.htm is made a directory,
        // and gone.htm is never created, giving the three rows their reasons.
        const QString locked = env->dir() + "/locked.htm";
        QFile f(locked);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<p>secret</p>");
        f.close();
        QFile::setPermissions(locked, QFileDevice::WriteOwner);
        QDir(env->dir()).mkpath("afolder.htm");
        // A second document is opened so the test can check afterwards that both are still there.
        QVERIFY(NewDocument());
        ed = ActiveEditor();
        ed->SetText("unsaved <b>work</b>");
        ed->SetSelStart(8);
        struct Ended {};
        // Turns a termination into a thrown Ended, so a failed read that ends the program would be
        // caught as ended instead of stopping the test run.
        SetTerminateHandler([](int) { throw Ended{}; });
        const QString path = QDir::toNativeSeparators(env->dir() + "/" + name);
        env->fileAnswers = {path};
        bool ended = false;
        {
            // The file is chosen and read as an ordinary user, inside this scope only; when that
            // can't be arranged the row is skipped with the reason.
            test::AsOrdinaryUser user(env->dir());
            if (!user.active()) QSKIP(qPrintable(user.why()));
            try {
                QVERIFY(RunCommand("mnuFileItem"));
            } catch (const Ended&) {
                ended = true;
            }
        }
        // The handler is removed before the checks so a failing check can't throw Ended.
        SetTerminateHandler(nullptr);
        QVERIFY(!ended);
        QCOMPARE(OpenDocumentCount, 2);
        QCOMPARE(ed->Text(), QString("unsaved <b>work</b>"));
        QCOMPARE(ed->SelStart(), 8);
        QCOMPARE(env->messages.size(), 1);
        QCOMPARE(env->messages[0].title, QString("Cannot Open File"));
        QCOMPARE(env->messages[0].icon(), int(Msg::Exclamation));
        // The message names the file in quotes, then its native directory after a CR LF, then a
        // blank line and the reason.
        QCOMPARE(env->messages[0].text, "The file \"" + name + "\" in directory \r\n\"" +
                                            QDir::toNativeSeparators(env->dir()) +
                                            "\" could not be opened.\r\n\r\n" + reason);
        // No busy cursor may be left behind after the failed read.
        QVERIFY(!QApplication::overrideCursor());
    }

    // The window's keys reach the commands while the editor has the focus; Ctrl+I
    // shares the Tab's character code and must still mean italics.
    void shortcutsWorkFromTheEditor() {
        // The window must be active for the key clicks to reach the shortcuts.
        frame->show();
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        ed->setFocus();
        QTest::keyClick(ed, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(ed->Text(), QString("<i></i>"));
        QCOMPARE(ed->SelStart(), 3);
        // Ctrl+B then F5 each insert at the caret: bold inside italics, then the web link inside
        // bold.
        QTest::keyClick(ed, Qt::Key_B, Qt::ControlModifier);
        QTest::keyClick(ed, Qt::Key_F5);
        QCOMPARE(ed->Text(), "<i><b><a href=" + Q + "http://www." + Q + "></a></b></i>");
        ed->SetText("");
        // A plain Tab inserts three spaces and no italics tag.
        QTest::keyClick(ed, Qt::Key_Tab);
        QCOMPARE(ed->Text(), QString("   "));
        QCOMPARE(ed->SelStart(), 3);
    }

  private:
    std::unique_ptr<test::TestEnv> env;
    std::unique_ptr<MDITagforge> frame;
    // Points at the active document's editor; set in init and again when a test opens another
    // document.
    TxtFile* ed = nullptr;
};

QTEST_MAIN(TstQuickTags)
#include "tst_quicktags.moc"
