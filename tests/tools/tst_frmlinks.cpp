// The Link tool on real widgets: selected text turned into a link, the address checks
// and their questions, the caret, Esc, and the history file "links.tagf" (created,
// shown, appended without duplicates, and never stopping the link when it fails).
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/commondialog.h"
#include "core/engine/settingsstore.h"
#include "core/toolwindow.h"
#include "editor/documents.h"
#include "editor/txtfile.h"
#include "mainwindow/mditagforge.h"
#include "support/engine/ordinaryuser.h"
#include "support/testenv.h"
#include "tools/frmlinks.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace tf;

namespace {

const QString Header1 = "<!-- Leave these lines here - enter each url on a seperate line -->";
const QString Header2 =
    "<!-- This file must be named 'links.tagf' and placed in this application's directory -->";
const QColor Missing(192, 0, 0);

bool marked(const frmLinks* d) {
    return d->cboAddr->lineEdit()->palette().color(QPalette::Base) == Missing;
}

} // namespace

class TstFrmLinks : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    std::unique_ptr<MDITagforge> frame;
    TxtFile* ed = nullptr;

    // The history file lives directly in the test environment's directory, under the name the
    // headers themselves require.
    QString historyPath() const { return env->dir() + "/links.tagf"; }
    // An unreadable or absent file yields the marker "(missing)", so a file that was never created
    // cannot compare equal to an expected header-only content.
    QByteArray history() const {
        QFile f(historyPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    // Writes the bytes exactly as given, with no line ending added, so tests can build a last line
    // without a line break; a failed open ends only this helper, not the calling test.
    void writeHistory(const QByteArray& bytes) {
        QFile f(historyPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Runs the Link command; act drives the open (modal) dialog. A dialog still open
    // afterwards is cancelled so that the command returns.
    void withLinkTool(const std::function<void(frmLinks*)>& act) {
        // Records that the timer actually found an open Link dialog; without it, a command that
        // never showed the dialog would let every check inside act be skipped unnoticed.
        bool ran = false;
        // The zero-delay timer runs only once the event loop turns, which happens inside the modal
        // dialog that RunCommand opens, so act sees the live dialog.
        QTimer::singleShot(0, this, [&] {
            frmLinks* d = ToolWindow<frmLinks>::Current();
            if (!d) return;
            // Making the dialog the active window lets simulated key clicks and focus changes
            // reach its widgets.
            QApplication::setActiveWindow(d);
            ran = true;
            act(d);
            // An act that closed the dialog by a successful Okay or Cancel leaves nothing to do;
            // otherwise the dialog is cancelled so the modal command can return.
            if (ToolWindow<frmLinks>::Current() && d->isVisible()) d->Cancel();
        });
        // The command returns only after the dialog has closed, so the checks after withLinkTool
        // see the final document and history file.
        QVERIFY(RunCommand(cmd::mnuLinkItem));
        QVERIFY(ran);
    }
    // Selecting all before typing replaces whatever the box shows, including the last address
    // loaded from the history file.
    void typeAddress(frmLinks* d, const QString& address) {
        d->cboAddr->setFocus();
        d->cboAddr->lineEdit()->selectAll();
        QTest::keyClicks(d->cboAddr->lineEdit(), address);
    }

  private Q_SLOTS:
    // Each test starts with a fresh environment directory, a shown main frame and one new document
    // whose editor is kept in ed.
    void init() {
        env = std::make_unique<test::TestEnv>();
        frame = std::make_unique<MDITagforge>();
        frame->show();
        QVERIFY(NewDocument());
        ed = ActiveEditor();
        QVERIFY(ed);
    }
    void cleanup() {
        // Every document slot is marked unmodified before the frame is destroyed, so teardown
        // finds no changed documents; the frame, the document table and the environment then go in
        // reverse order of creation.
        for (int s = 1; s <= SlotCount(); ++s)
            if (DocumentSlot* r = SlotRecord(s)) r->modified = false;
        frame.reset();
        ResetDocumentTable();
        env.reset();
    }

    // Select text, open the tool, type an address and a target, Okay.
    void selectionBecomesALink() {
        // Select(3, 4) covers "Home", the characters after "Go ".
        ed->SetText("Go Home now");
        ed->Select(3, 4);
        withLinkTool([&](frmLinks* d) {
            QCOMPARE(d->windowTitle(), "Link Tool");
            QCOMPARE(d->txtDescr->text(), "Home");
            // The environment is new, so no history file exists yet and the address box starts
            // empty.
            QCOMPARE(d->cboAddr->currentText(), QString()); // the history is still empty
            typeAddress(d, "page2.html");
            d->cboTarget->setFocus();
            QTest::keyClicks(d->cboTarget->lineEdit(), "_top");
            QTest::mouseClick(d->btnOkay, Qt::LeftButton);
        });
        QCOMPARE(ed->Text(), "Go <a href=\"page2.html\" target=\"_top\">Home</a> now");
        // The caret lands right after the closing tag: "Go " is 3 characters and the inserted link
        // is 43, which puts it at 46, just before " now".
        QCOMPARE(ed->SelStart(), 46);
        QVERIFY(env->messages.isEmpty());
        // With no history file present, one is created with both header lines and the new address,
        // each line ending in CRLF.
        QCOMPARE(history(), (Header1 + "\r\n" + Header2 + "\r\npage2.html\r\n").toUtf8());
    }

    // A selection longer than the description box's limit is kept whole.
    void longSelectionIsNotCut() {
        // Thirty copies of "word " trimmed give 149 characters, which are all selected and must
        // reach the description box uncut.
        const QString words = QString("word ").repeated(30).trimmed();
        ed->SetText(words);
        ed->Select(0, int(words.size()));
        withLinkTool([&](frmLinks* d) {
            QCOMPARE(d->txtDescr->text(), words);
            typeAddress(d, "a.htm");
            QTest::mouseClick(d->btnOkay, Qt::LeftButton);
        });
        QCOMPARE(ed->Text(), "<a href=\"a.htm\">" + words + "</a>");
    }

    void emptyDescriptionPutsTheCaretInside() {
        // The upper-case setting makes the tag and attribute names come out as A and HREF; with
        // the caret after "x" and no selection, the description is empty.
        WriteSetting("Options", "TagsUpperCase", "1");
        ed->SetText("x");
        ed->SetSelStart(1);
        withLinkTool([&](frmLinks* d) {
            typeAddress(d, " WWW.example.com ");
            QTest::keyClick(d->cboAddr->lineEdit(), Qt::Key_Tab); // leaving the box
            QCOMPARE(d->cboAddr->currentText(), "http://WWW.example.com");
            QCOMPARE(QApplication::focusWidget(), d->txtDescr);
            typeAddress(d, "ftp.example.org/pub");
            QTest::mouseClick(d->btnOkay, Qt::LeftButton);
        });
        QCOMPARE(ed->Text(), "x<A HREF=\"ftp://ftp.example.org/pub\"></A>");
        // The caret stands 4 characters before the end, that is, between the empty link's opening
        // tag and "</A>".
        QCOMPARE(ed->SelStart(), int(ed->Text().size()) - 4);
        QCOMPARE(ed->SelLength(), 0);
    }

    void addressQuestions() {
        // Missing address: marked, named, the dialog stays.
        withLinkTool([&](frmLinks* d) {
            QTest::mouseClick(d->btnOkay, Qt::LeftButton);
            QVERIFY(d->isVisible());
            QVERIFY(marked(d));
            QCOMPARE(env->messages.size(), 1);
            // The first Okay, with no address typed, gives exactly one message naming the ADDRESS
            // field.
            QCOMPARE(env->messages[0].text, "The address specifies the location of the document "
                                            "being linked to.\r\n\r\nEnter required data in the "
                                            "ADDRESS field.");

            // Internet address without a prefix: marked before the question; No stays.
            typeAddress(d, "example.com");
            // Typing into the box removes the missing-data mark.
            QVERIFY(!marked(d));
            bool markedWhenAsked = false;
            // This handler replaces the environment's recorder: it logs each request, notes
            // whether the box was marked when asked, and answers No.
            SetMsgHandler([&](const MsgRequest& r) {
                env->messages << r;
                markedWhenAsked = marked(d);
                return int(Msg::No);
            });
            QTest::mouseClick(d->btnOkay, Qt::LeftButton);
            QVERIFY(markedWhenAsked);
            QCOMPARE(env->messages.size(), 2);
            QCOMPARE(env->messages[1].title, "Warning");
            // DefaultButton2 makes No the default answer to the missing-prefix question.
            QCOMPARE(env->messages[1].style, Msg::YesNo | Msg::Question | Msg::DefaultButton2);
            QVERIFY(env->messages[1].text.contains("wais://\t\t(WAIS index server)\r\n"));
            QVERIFY(d->isVisible());
            QCOMPARE(QApplication::focusWidget(), d->cboAddr);

            // A file name without a dot: marked only after No.
            typeAddress(d, "index");
            // The No handler is still installed, so markedWhenAsked is overwritten by this
            // question; false there, with the mark present afterwards, shows the mark comes only
            // after No.
            QTest::mouseClick(d->btnOkay, Qt::LeftButton);
            QVERIFY(!markedWhenAsked);
            QVERIFY(marked(d));
            QCOMPARE(env->messages[2].text,
                     "\"index\" does not appear to be a valid filename.\r\n\r\nProceed anyway?");

            // Yes writes it as typed.
            SetMsgHandler([&](const MsgRequest& r) {
                env->messages << r;
                return int(Msg::Yes);
            });
            // With Yes, the dot-less name is written unchanged and the dialog closes.
            QTest::mouseClick(d->btnOkay, Qt::LeftButton);
        });
        QCOMPARE(ed->Text(), "<a href=\"index\"></a>");
        // Four messages in all: the empty address, the prefix question, and the file-name question
        // twice; no history message follows.
        QCOMPARE(env->messages.size(), 4);
    }

    void escDoesNotCancelF1OpensHelp() {
        QStringList help;
        // Only the part of the help file after '#' is recorded, the topic name.
        SetHelpViewer([&](const QString& file) { help << file.section('#', 1); });
        withLinkTool([&](frmLinks* d) {
            typeAddress(d, "a.htm");
            QTest::keyClick(d->cboAddr->lineEdit(), Qt::Key_F1);
            QCOMPARE(help, QStringList{"topic300"});
            // Escape in either the address box or the description box leaves the dialog open.
            QTest::keyClick(d->cboAddr->lineEdit(), Qt::Key_Escape);
            QTest::keyClick(d->txtDescr, Qt::Key_Escape);
            QVERIFY(d->isVisible());
            QTest::mouseClick(d->btnCancel, Qt::LeftButton);
            QVERIFY(!d->isVisible());
        });
        SetHelpViewer(nullptr);
        QVERIFY(ed->Text().isEmpty());
        // Merely opening the tool created the history file, holding only the two header lines,
        // even though the dialog was cancelled.
        QCOMPARE(history(), (Header1 + "\r\n" + Header2 + "\r\n").toUtf8()); // created on opening
    }

    // The last address is shown; a known one (other case, spaces) is not written again;
    // a new one goes on a line of its own after a last line without a line break.
    void historyShownAndAppended() {
        // The existing first header differs from Header1, and the last address has no line break;
        // both must survive unchanged.
        writeHistory("<!-- Leave this line here - enter each url on a seperate line -->\r\n" +
                     Header2.toUtf8() + "\r\nhttp://a.com/x.html\r\nold.htm");
        withLinkTool([&](frmLinks* d) {
            // The header comment lines are not offered as addresses, so only the two stored URLs
            // appear, with the last one shown.
            QCOMPARE(d->cboAddr->count(), 2);
            QCOMPARE(d->cboAddr->currentText(), "old.htm");
            // "  OLD.htm " matches "old.htm" once case and spaces are ignored, so it is not
            // appended; the link uses the trimmed text with its typed case.
            typeAddress(d, "  OLD.htm ");
            QTest::mouseClick(d->btnOkay, Qt::LeftButton);
        });
        QCOMPARE(ed->Text(), "<a href=\"OLD.htm\"></a>");
        // Moving the caret to the end puts the next link after the first one.
        ed->SetSelStart(ed->TextLength());
        withLinkTool([&](frmLinks* d) {
            typeAddress(d, "new");
            QTest::keyClicks(d->cboAddr->lineEdit(), ".htm");
            QTest::mouseClick(d->btnOkay, Qt::LeftButton);
        });
        // This act presses no button, so withLinkTool cancels the dialog after checking that the
        // new address is now the last one.
        withLinkTool([&](frmLinks* d) { QCOMPARE(d->cboAddr->currentText(), "new.htm"); });
        QCOMPARE(history(),
                 "<!-- Leave this line here - enter each url on a seperate line -->\r\n" +
                     Header2.toUtf8() + "\r\nhttp://a.com/x.html\r\nold.htm\r\nnew.htm\r\n");
    }

    // A history that cannot be created or written is named once; the link goes in.
    void historyFailureStillInserts_data() {
        // Each row states whether a read-only history file exists beforehand and the message title
        // expected when it cannot be written.
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("title");
        QTest::newRow("folder read-only, no file") << false << "Cannot Create File";
        QTest::newRow("file read-only") << true << "Cannot Write File";
    }
    void historyFailureStillInserts() {
        QFETCH(bool, fileExists);
        QFETCH(QString, title);
        if (fileExists) {
            // The pre-existing file holds one address, so the dialog lists exactly one entry in
            // this row.
            writeHistory((Header1 + "\r\n" + Header2 + "\r\nold.htm\r\n").toUtf8());
            QFile::setPermissions(historyPath(), QFileDevice::ReadOwner | QFileDevice::ReadOther);
        }
        // The folder's permissions are saved so they can be restored after it is made read-only.
        const QFileDevice::Permissions folder = QFile::permissions(env->dir());
        // Read and execute only: no file can be created in the folder, which is the first row's
        // failure.
        QFile::setPermissions(env->dir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther);
        {
            test::AsOrdinaryUser user(env->dir());
            // The test is skipped with the reason user.why() gives when the AsOrdinaryUser scope
            // is not active.
            if (!user.active()) QSKIP(qPrintable(user.why()));
            withLinkTool([&](frmLinks* d) {
                QCOMPARE(d->cboAddr->count(), fileExists ? 1 : 0);
                typeAddress(d, "b.htm");
                QTest::mouseClick(d->btnOkay, Qt::LeftButton);
            });
        }
        // Owner write is added back to the saved permissions, so the environment can remove its
        // directory.
        QFile::setPermissions(env->dir(), folder | QFileDevice::WriteOwner);
        QCOMPARE(ed->Text(), "<a href=\"b.htm\"></a>");
        // Exactly one message is shown for the failed history, and the link is still inserted.
        QCOMPARE(env->messages.size(), 1);
        QCOMPARE(env->messages[0].title, title);
        QVERIFY(env->messages[0].text.contains("links.tagf"));
        // No file appears in the first row; the read-only file is left in place in the second.
        QCOMPARE(QFile::exists(historyPath()), fileExists);
    }
};

QTEST_MAIN(TstFrmLinks)
#include "tst_frmlinks.moc"
