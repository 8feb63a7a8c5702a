// The failure report: its texts, its log record, the backups of modified documents,
// the report query and the end of the program.
#include "core/api.h"
#include "core/bugs.h"
#include "core/engine/appglobals.h"
#include "core/engine/clock.h"
#include "core/engine/errorreport.h"
#include "core/engine/failure.h"
#include "core/tagforgeapp.h"
#include "core/termination.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "editor/txtfile.h"
#include "mainwindow/mditagforge.h"
#include "support/testenv.h"

#include <QMdiArea>
#include <QtTest>
#include <memory>

using namespace tf;

namespace {
// Thrown by the terminate handler that init installs, so that the end of the program inside
// ReportError unwinds back into the test instead of leaving the process; code carries the exit
// code the report asked for.
struct ProgramEnded {
    int code;
};

// Runs fn, which must end the program; answers the exit code.
template <class F> int expectEnd(F&& fn) {
    try {
        fn();
    } catch (const ProgramEnded& e) {
        return e.code;
    }
    // Reached only when fn returned normally; every test expects 1, so this value makes such a
    // comparison fail visibly.
    return -100; // did not end
}

// Answers "<missing>" when the file cannot be opened, so a comparison tells a file that was never
// written apart from one written empty.
QString readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString("<missing>");
}

// Lets a test throw from inside event delivery: a QEvent::User event sent through qApp->notify
// runs thrower before the base class sees it.
class Throwing : public QObject {
  public:
    std::function<void()> thrower;
    bool event(QEvent* e) override {
        // When thrower throws, QObject::event is never reached and the exception travels out of
        // event(); only User events call thrower.
        if (e->type() == QEvent::User) thrower();
        return QObject::event(e);
    }
};
} // namespace

class TstErrorReport : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestEnv> env;
    // Rebuilt for every test function after the document table is reset, and destroyed in cleanup
    // before the table is reset again.
    std::unique_ptr<MDITagforge> main;
    // Every address passed to the open handler, in order; a report answered Yes while connected
    // adds exactly one.
    QStringList opened;
    // 1 makes the connected handler answer true; any other value makes it answer false.
    int connectedAnswer = 1;
    int dialUpShown = 0;

  private Q_SLOTS:
    void init() {
        env = std::make_unique<test::TestEnv>();
        ResetDocumentTable();
        main = std::make_unique<MDITagforge>();
        // Ending the program becomes a ProgramEnded throw, which expectEnd catches to read the
        // code.
        SetTerminateHandler([](int code) { throw ProgramEnded{code}; });
        // A fixed clock, so the date and time texts of the log record can be compared exactly.
        SetClockOverride(QDateTime(QDate(2026, 3, 4), QTime(14, 5, 9)));
        opened.clear();
        connectedAnswer = 1;
        dialUpShown = 0;
        // Records the address and answers true, so opening the report page needs no browser.
        SetOpenHandler([this](const QString& a) {
            opened << a;
            return true;
        });
        SetConnectedHandler([this] { return connectedAnswer == 1; });
        SetDialUpWindow([this] { ++dialUpShown; });
        // ReportError sets ClosingAfterError and some tests set ColoringInProgress, so each test
        // starts with every flag cleared.
        ClosingAfterError = ColoringInProgress = CaseChangeInProgress = false;
        LastFilePath.clear();
    }
    void cleanup() {
        ClosingAfterError = true; // close the windows without questions
        main.reset();
        ResetDocumentTable();
        // The handlers capture this, so they are removed before the next test object or the end of
        // the run could call them.
        SetTerminateHandler(nullptr);
        SetClockOverride(QDateTime());
        SetOpenHandler(nullptr);
        SetConnectedHandler(nullptr);
        SetDialUpWindow(nullptr);
        ClosingAfterError = ColoringInProgress = CaseChangeInProgress = false;
        // The test environment goes last, after the window and the handlers that were built on it.
        env.reset();
    }

    // ---- texts -----------------------------------------------------------------

    void classification_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("pass");
        QTest::addColumn<QString>("type");
        const QString file = "File input, output, or access error";
        QTest::newRow("52") << 52 << false << file;
        QTest::newRow("76") << 76 << false << file;
        QTest::newRow("31037") << 31037 << false << file;
        QTest::newRow("77") << 77 << false << "Software error";
        QTest::newRow("91") << 91 << false << "Object error";
        QTest::newRow("380") << 380 << false << "Object error";
        QTest::newRow("388") << 388 << false << "Software error";
        QTest::newRow("451") << 451 << false << "Object error";
        QTest::newRow("31032") << 31032 << false << "Object error";
        QTest::newRow("482") << 482 << false << "Printer error";
        QTest::newRow("485") << 485 << false << "Software error";
        QTest::newRow("13") << 13 << false << "Software error";
        // The pass flag overrides the number: 53, a file error on its own, is named a software
        // error of the coloring or casing pass.
        QTest::newRow("file error in a pass")
            << 53 << true << "Software error (Tag coloring/casing)";
    }
    void classification() {
        QFETCH(int, number);
        QFETCH(bool, pass);
        QFETCH(QString, type);
        QCOMPARE(FailureType(number, pass), type);
    }

    void sourceNamingTheProgramGetsTheVersion() {
        // A source equal to the program name apart from case keeps its own spelling and gets " v.
        // " and the version; any other source is left as given.
        QCOMPARE(ReportSource("web_TAGFORGE", "Web_Tagforge", "1.0"),
                 QString("web_TAGFORGE v. 1.0"));
        QCOMPARE(ReportSource("frmTable", "Web_Tagforge", "1.0"), QString("frmTable"));
    }

    void queryEncodesEveryValue_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("spaces") << "File not found"
                                << "File+not+found";
        QTest::newRow("ampersand") << "Tom & Jerry"
                                   << "Tom+%26+Jerry";
        QTest::newRow("hash") << "color #FF"
                              << "color+%23FF";
        // A literal plus and equals sign are percent-encoded, so they cannot be read back as a
        // space or as a key separator.
        QTest::newRow("plus and equals") << "a+b=c"
                                         << "a%2Bb%3Dc";
        QTest::newRow("non-ascii") << QString::fromUtf8("caf\u00e9") << "caf%C3%A9";
    }
    void queryEncodesEveryValue() {
        QFETCH(QString, description);
        QFETCH(QString, encoded);
        FailureContext c;
        c.number = 5;
        c.description = description;
        c.source = "frm Table";
        c.type = "Software error";
        c.screen = "Table & Co";
        c.control = "Editor Window";
        const QString q = FailureQuery(c);
        QCOMPARE(q, "?ErrNum=5&ErrDescr=" + encoded +
                        "&ErrSrc=frm+Table&ErrType=Software+error&ErrScrn=Table+%26+Co&ErrCont="
                        "Editor+Window");
        // Six items after parsing the whole address show that no ampersand inside a value split it
        // into another item.
        const QUrlQuery parsed(QUrl(QString(BugReportAddress) + q));
        QCOMPARE(parsed.queryItems().size(), 6);
        // The value is read still encoded, so only the pluses that stand for spaces become spaces;
        // a literal plus is still %2B and survives the decoding.
        const QString raw = parsed.queryItemValue("ErrDescr", QUrl::FullyEncoded).replace('+', ' ');
        QCOMPARE(QUrl::fromPercentEncoding(raw.toUtf8()), description);
    }

    void messageNamesLastFileOnlyForFileFailures() {
        FailureContext c;
        c.number = 53;
        c.description = "File not found";
        c.source = "Web_Tagforge v. 1.0";
        c.type = FailureType(53, false);
        c.screen = "Untitled1";
        c.control = "Editor Window";
        c.lastFilePath = "/home/ann/site/index.html";
        c.logPath = "/opt/tagforge/tagf_err.log";
        // The message joins its lines with CR LF; each field line has two spaces after its colon,
        // while the last-file line has one and shows only the file name, index.html from the full
        // path.
        const QStringList lines = FailureMessage(c).split("\r\n");
        QCOMPARE(
            lines,
            QStringList(
                {"An unexpected error has occured in this program.",
                 "Please write down the following information and report it at:", BugReportAddress,
                 "", "Error Number:  53", "Error Description:  File not found",
                 "Error Source:  Web_Tagforge v. 1.0",
                 "Error Type:  File input, output, or access error", "Current Screen:  Untitled1",
                 "Current Control:  Editor Window", "Last File: index.html", "",
                 "This error has been logged to the file: ", "/opt/tagforge/tagf_err.log"}));
        // During a pass the last file is left out even for a file error.
        c.type = FailureType(53, true);
        QVERIFY(!FailureMessage(c).contains("Last File"));
        c.type = FailureType(53, false);
        // With no last file path there is no line for it.
        c.lastFilePath.clear();
        QVERIFY(!FailureMessage(c).contains("Last File"));
    }

    void logRecordStaysOneLine() {
        FailureContext c;
        c.number = 9;
        // The quotes and the CR LF test both CSV rules at once: a quote is doubled and the line
        // break becomes a single space, keeping the record on one line.
        c.description = "Bad \"value\"\r\nhere";
        c.source = "frmTable";
        c.type = "Software error";
        c.screen = "Table";
        c.control = "Unknown";
        c.when = QDateTime(QDate(2026, 12, 1), QTime(0, 7));
        // The number is unquoted and the other fields are quoted; a time of 0:07 is written on the
        // 12-hour clock as "12:07 AM".
        QCOMPARE(FailureLogRecord(c),
                 QString("9,\"Bad \"\"value\"\" here\",\"frmTable\",\"Software "
                         "error\",\"Table\",\"Unknown\",\"12-01-2026\",\"12:07 AM\""));
    }

    // ---- the report ------------------------------------------------------------

    void reportLogsBacksUpEveryModifiedDocumentAndEnds() {
        frmTemplate* first = NewDocument();
        frmTemplate* second = NewDocument();
        frmTemplate* third = NewDocument();
        frmTemplate* fourth = NewDocument();
        QVERIFY(first && second && third && fourth);
        first->txtFile->SetText("<p>first</p>");
        second->txtFile->SetText("<p>second</p>");
        third->txtFile->SetText("<p>third</p>");
        fourth->txtFile->SetText("<p>fourth</p>");
        // The second document stays unmodified, so it must get no backup and no mention in the
        // message.
        SlotRecord(first->Slot())->modified = true;
        SlotRecord(second->Slot())->modified = false;
        SlotRecord(third->Slot())->modified = true;
        SlotRecord(fourth->Slot())->modified = true;
        // The active document gets the first backup name, tagfbackup.htm; the other modified ones
        // follow in document order as tagfbackup2.htm and tagfbackup3.htm.
        ActivateDocument(third);
        LastFilePath = "/x/site/page.htm";
        main->show();
        // The window must be active so the focused editor of the third document makes the report
        // name Untitled3 as the screen and Editor Window as the control.
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        third->txtFile->setFocus();

        const int code = expectEnd([] { ReportError(53, "File not found", "Web_Tagforge"); });
        QCOMPARE(code, 1);
        QVERIFY(ClosingAfterError);

        const QString log = readAll(ErrorLogPath);
        // One report appends exactly one record, ending in a newline.
        QCOMPARE(log.count('\n'), 1);
        QVERIFY2(log.startsWith("53,\"File not found\",\"Web_Tagforge v. " + VersionText() +
                                "\",\"File input, output, or access error\","),
                 qPrintable(log));
        QVERIFY2(log.endsWith(",\"03-04-2026\",\"2:05 PM\"\n"), qPrintable(log));

        const QDir temp(TempFolder);
        // Each backup holds the document text with a CR LF appended.
        QCOMPARE(readAll(temp.filePath("tagfbackup.htm")), QString("<p>third</p>\r\n"));
        QCOMPARE(readAll(temp.filePath("tagfbackup2.htm")), QString("<p>first</p>\r\n"));
        QCOMPARE(readAll(temp.filePath("tagfbackup3.htm")), QString("<p>fourth</p>\r\n"));
        // Three modified documents give three backups and no fourth name.
        QVERIFY(!temp.exists("tagfbackup4.htm"));

        QCOMPARE(env->messages.size(), 1);
        const MsgRequest& m = env->messages.first();
        QCOMPARE(m.title, QString("Run-time Error"));
        QCOMPARE(m.buttons(), int(Msg::YesNo));
        QCOMPARE(m.icon(), int(Msg::Critical));
        QVERIFY(m.text.contains("\r\nLast File: page.htm\r\n"));
        QVERIFY(
            m.text.contains("Current Screen:  Untitled3\r\nCurrent Control:  Editor Window\r\n"));
        QVERIFY(m.text.contains(
            "\r\n\r\nThe current document 'Untitled3' has been saved to the file:\r\n" +
            QDir::toNativeSeparators(temp.filePath("tagfbackup.htm"))));
        QVERIFY(m.text.contains("The document 'Untitled1' has been saved to the file:\r\n" +
                                QDir::toNativeSeparators(temp.filePath("tagfbackup2.htm"))));
        QVERIFY(m.text.contains("'Untitled4'"));
        QVERIFY(!m.text.contains("'Untitled2'"));
        QVERIFY(m.text.endsWith("\r\n\r\nWould you like to report this error now?"));
        // No answers were queued, so the message box takes its default button, Yes, and the report
        // page opens once.
        QCOMPARE(opened.size(), 1); // the default button is Yes
    }

    void unmodifiedDocumentsAreNotBackedUp() {
        frmTemplate* doc = NewDocument();
        SlotRecord(doc->Slot())->modified = false;
        // The temp folder is removed so that a stray backup could not come from an earlier test.
        QDir(TempFolder).removeRecursively();
        QCOMPARE(expectEnd([] { ReportError(5, "Invalid procedure call", "frmTable"); }), 1);
        QVERIFY(!QDir(TempFolder).exists("tagfbackup.htm"));
        QVERIFY(!env->lastMessage().contains("has been saved"));
        // Number 5 falls in none of the file, object or printer groups, so it is a software error.
        QVERIFY(env->lastMessage().contains("Error Type:  Software error\r\n"));
    }

    void backupCreatesTheTempFolder() {
        frmTemplate* doc = NewDocument();
        doc->txtFile->SetText("x");
        SlotRecord(doc->Slot())->modified = true;
        // Removing the folder first shows that the backup makes the temp folder when it is
        // missing.
        QDir(TempFolder).removeRecursively();
        expectEnd([] { ReportError(5, "x", "y"); });
        QCOMPARE(readAll(QDir(TempFolder).filePath("tagfbackup.htm")), QString("x\r\n"));
    }

    void failureDuringAPassIsNamedSo() {
        // This flag makes the report treat the failure as one during a pass, which also hides the
        // last file set just below.
        ColoringInProgress = true;
        LastFilePath = "/x/a.htm";
        expectEnd([] { ReportError(53, "File not found", "Coloring"); });
        QVERIFY(env->lastMessage().contains("Error Type:  Software error (Tag coloring/casing)"));
        QVERIFY(!env->lastMessage().contains("Last File"));
        QVERIFY(readAll(ErrorLogPath).contains("\"Software error (Tag coloring/casing)\""));
    }

    void yesOpensTheReportPageWhenConnected() {
        env->msgAnswers = {Msg::Yes};
        expectEnd([] { ReportError(13, "Type mismatch", "frm & Co"); });
        QCOMPARE(opened.size(), 1);
        // The query is appended directly to the report address, with the ampersand of the source
        // percent-encoded.
        QVERIFY(opened.first().startsWith(QString(BugReportAddress) +
                                          "?ErrNum=13&ErrDescr=Type+mismatch&ErrSrc=frm+%26+Co&"));
        QCOMPARE(dialUpShown, 0);
    }

    void yesWithoutConnectionShowsTheDialUpWindowAndOpensNothing() {
        env->msgAnswers = {Msg::Yes};
        // With the connected handler answering false, a Yes shows the dial-up window once instead
        // of opening the page, and the program still ends with 1.
        connectedAnswer = 0;
        QCOMPARE(expectEnd([] { ReportError(13, "Type mismatch", "x"); }), 1);
        QCOMPARE(dialUpShown, 1);
        QVERIFY(opened.isEmpty());
    }

    void programEndsWhateverTheAnswer_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(Msg::Yes);
        QTest::newRow("no") << int(Msg::No);
    }
    void programEndsWhateverTheAnswer() {
        QFETCH(int, answer);
        env->msgAnswers = {answer};
        QCOMPARE(expectEnd([] { ReportError(6, "Overflow", "x"); }), 1);
    }

    void logThatCannotBeWrittenIsSkipped() {
        // A log path under a missing folder cannot be written; the report still shows its single
        // message and ends.
        ErrorLogPath = env->dir() + "/no/such/folder/tagf_err.log";
        QCOMPARE(expectEnd([] { ReportError(6, "Overflow", "x"); }), 1);
        QCOMPARE(env->messages.size(), 1);
    }

    // ---- where failures are caught -----------------------------------------------

    void guardReportsFailures_data() {
        // kind chooses what the guarded code throws, from a full Failure to something that is no
        // exception type at all.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("failure") << 0
                                 << "Error Number:  76\r\nError Description:  Path not "
                                    "found\r\nError Source:  frmLinkGen";
        // A Failure without its own source takes the guard's name, Timer1, while the first row
        // keeps frmLinkGen.
        QTest::newRow("failure without source")
            << 1 << "Error Number:  61\r\nError Description:  Disk full\r\nError Source:  Timer1";
        // A standard exception becomes number 51 with its what() text after "Internal error: ";
        // anything else is 51 with no detail, and std::bad_alloc is 7.
        QTest::newRow("std exception") << 2
                                       << "Error Number:  51\r\nError Description:  Internal "
                                          "error: boom\r\nError Source:  Timer1";
        QTest::newRow("anything") << 3
                                  << "Error Number:  51\r\nError Description:  Internal error\r\n";
        QTest::newRow("out of memory")
            << 4 << "Error Number:  7\r\nError Description:  Out of memory\r\n";
    }
    void guardReportsFailures() {
        QFETCH(int, kind);
        QFETCH(QString, expected);
        const int code = expectEnd([kind] {
            Guard("Timer1", [kind] {
                switch (kind) {
                case 0:
                    throw Failure(76, "Path not found", "frmLinkGen");
                case 1:
                    throw Failure(61, "Disk full");
                case 2:
                    throw std::runtime_error("boom");
                case 3:
                    throw 42;
                default:
                    throw std::bad_alloc();
                }
            });
        });
        QCOMPARE(code, 1);
        QVERIFY2(env->lastMessage().contains(expected), qPrintable(env->lastMessage()));
    }

    void guardWithoutFailureRunsOnce() {
        int runs = 0;
        // Without a failure, Guard runs the code once and shows nothing.
        Guard("Timer1", [&] { ++runs; });
        QCOMPARE(runs, 1);
        QVERIFY(env->messages.isEmpty());
    }

    void eventHandlerFailuresReachTheReport() {
        Throwing target;
        target.thrower = [] { throw Failure(380, "Invalid property value", "frmImage"); };
        QEvent ev(QEvent::User);
        // The application's notify catches the failure thrown inside the event handler and hands
        // it to the report, which ends the program.
        const int code = expectEnd([&] { qApp->notify(&target, &ev); });
        QCOMPARE(code, 1);
        QVERIFY(env->lastMessage().contains("Error Number:  380\r\n"));
        QVERIFY(env->lastMessage().contains("Error Type:  Object error\r\n"));
        // Without a failure, events pass as usual.
        env->messages.clear();
        target.thrower = [] {};
        QVERIFY(qApp->notify(&target, &ev));
        QVERIFY(env->messages.isEmpty());
    }
};

int main(int argc, char** argv) {
    // A TagforgeApplication is needed because the event test sends its event through this
    // application's notify.
    TagforgeApplication app(argc, argv);
    TstErrorReport t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_errorreport.moc"
