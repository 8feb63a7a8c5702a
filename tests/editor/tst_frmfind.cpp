// Find and replace on a real document, with scripted message boxes.
#include "core/commandregistry.h"
#include "editor/frmfind.h"
#include "editorfixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace tf;
using namespace tf::test;

// init and cleanup give every test slot a fresh EditorFixture. The fixture records each message
// box in env.messages and plays the scripted answers.
class TstFrmFind : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorFixture> f;

    // The find field is cleared first because a new dialog may already hold the editor's selected
    // text. When the search text has the same bytes in Latin-1 and UTF-8, it is ASCII and can be
    // typed with keyClicks. Any other text is set directly.
    std::unique_ptr<frmFind> open(const QString& find, const QString& replace = QString()) {
        auto dlg = std::make_unique<frmFind>(f->main.get());
        dlg->show();
        dlg->txtFind->clear();
        // Typed as a user would; text the test keyboard cannot type is set.
        if (find.toLatin1() == find.toUtf8())
            QTest::keyClicks(dlg->txtFind, find);
        else
            dlg->txtFind->setText(find);
        // The replacement is always set directly, since no test depends on how it was typed.
        dlg->txtReplace->setText(replace);
        return dlg;
    }
    // Returns the texts of the message boxes shown so far, in the order they appeared, so a whole
    // sequence can be compared in one step.
    QStringList messageTexts() const {
        QStringList l;
        for (const MsgRequest& m : f->env.messages)
            l << m.text;
        return l;
    }

  private Q_SLOTS:
    void init() { f = std::make_unique<EditorFixture>(); }
    void cleanup() { f.reset(); }

    void loadsWithItsControlsAndTheSelectedText() {
        // The second argument is the caret position. The selection of 3 and 5 covers "Hello",
        // which the new dialog takes as its search text.
        f->setText("<p>Hello world</p>", 0);
        f->ed->Select(3, 5);
        frmFind dlg(f->main.get());
        QCOMPARE(dlg.txtFind->text(), QString("Hello"));
        QVERIFY(dlg.btnFind->isEnabled() && dlg.btnReplace->isEnabled() &&
                dlg.btnReplaceAll->isEnabled());
        QVERIFY(dlg.btnFind->isDefault());
        QVERIFY(dlg.optCursor->isChecked());
        QCOMPARE(dlg.optCursor->text(), QString("From cur&sor"));
        QCOMPARE(dlg.optCursor->toolTip(), QString("Search from current cursor position"));
        QCOMPARE(dlg.optEntire->text(), QString("&Entire document"));
        QVERIFY(!dlg.optSelectedText->isEnabled());
        QVERIFY(dlg.optSelectedText->isHidden());
        QVERIFY(dlg.btnHelp->isHidden());
        QCOMPARE(dlg.chkCase->text(), QString("Match C&ASE"));
        QCOMPARE(dlg.chkWholeWord->text(), QString("Match &whole word"));
        QCOMPARE(dlg.chkWholeWord->toolTip(), QString("Match whole word only"));
        QCOMPARE(dlg.btnFind->text(), QString("Find &Next"));
        QCOMPARE(dlg.btnReplace->text(), QString("Rep&lace"));
        QCOMPARE(dlg.btnReplaceAll->text(), QString("Re&place All"));
        QCOMPARE(dlg.btnCancel->text(), QString("&Cancel"));
        QCOMPARE(dlg.lblStatus->text(), QString("Ready."));
    }

    void buttonsFollowTheSearchText() {
        f->setText("abc", 0);
        auto dlg = open("");
        QVERIFY(!dlg->btnFind->isEnabled() && !dlg->btnReplace->isEnabled() &&
                !dlg->btnReplaceAll->isEnabled());
        // Text made only of spaces still leaves the buttons disabled. Only a non-space character
        // enables them.
        QTest::keyClicks(dlg->txtFind, "  ");
        QVERIFY(!dlg->btnFind->isEnabled());
        QTest::keyClicks(dlg->txtFind, "a");
        QVERIFY(dlg->btnFind->isEnabled() && dlg->btnReplace->isEnabled() &&
                dlg->btnReplaceAll->isEnabled());
        dlg->txtFind->clear();
        // Sixty characters are typed, but the field keeps 50, which is its length limit.
        QTest::keyClicks(dlg->txtFind, QString(60, 'x'));
        QCOMPARE(dlg->txtFind->text().size(), 50);
        dlg->txtReplace->setFocus();
        dlg->txtFind->deselect();
        dlg->txtFind->setFocus(); // entering the field selects its text
        // QTRY_COMPARE waits for the event loop, so the selection made on focus may come after
        // setFocus returns.
        QTRY_COMPARE(dlg->txtFind->selectedText(), dlg->txtFind->text());
    }

    void findNextWalksForwardAndReportsTheEnd() {
        // The occurrences start at 0, at 7 after "abc x" and CRLF, and at 14 after "abc", CRLF and
        // "x ". The line numbers count the CRLF-separated lines.
        f->setText("abc x\r\nabc\r\nx abc", 0);
        auto dlg = open("abc");
        QTest::mouseClick(dlg->btnFind, Qt::LeftButton);
        QCOMPARE(f->ed->SelStart(), 0);
        QCOMPARE(f->ed->SelLength(), 3);
        QCOMPARE(dlg->lblStatus->text(), QString("String found on line 1"));
        dlg->FindNext();
        QCOMPARE(f->ed->SelStart(), 7);
        QCOMPARE(dlg->lblStatus->text(), QString("String found on line 2"));
        QCOMPARE(f->main->panelText(4), QString("Line: 2"));
        dlg->FindNext();
        QCOMPARE(f->ed->SelStart(), 14);
        QVERIFY(f->env.messages.isEmpty());
        dlg->FindNext();
        QCOMPARE(f->env.messages.size(), 1);
        QCOMPARE(f->env.messages[0].text, QString("String not found."));
        QCOMPARE(f->env.messages[0].title, QString("Search complete"));
        QCOMPARE(f->env.messages[0].icon(), int(Msg::Information));
        QCOMPARE(dlg->lblStatus->text(), QString("String not found."));
        QCOMPARE(f->ed->SelStart(), 14); // the last occurrence stays selected
        // The search starts again from 15, finds nothing and reports again, so a second message is
        // recorded.
        dlg->FindNext();                 // searches again from the selection start + 1
        QCOMPARE(f->env.messages.size(), 2);
    }

    // An emoji takes two positions: the next search after one found starts after it.
    void findNextWalksOverEmoji() {
        // The emoji takes positions 0 and 1, the space is 2 and "<b>" is 3 to 5, so the second
        // emoji starts at 6 and is 2 long.
        f->setText(QString::fromUtf8("\U0001F600 <b>\U0001F600</b>"), 0);
        auto dlg = open("");
        dlg->txtFind->setText(QString::fromUtf8("\U0001F600"));
        dlg->FindNext();
        QCOMPARE(f->ed->SelStart(), 0);
        dlg->FindNext();
        QCOMPARE(f->ed->SelStart(), 6);
        QCOMPARE(f->ed->SelLength(), 2);
        QVERIFY(f->env.messages.isEmpty());
    }

    void findNextStartsAtTheCaretFirst() {
        // With the caret at 2, inside the first "abc", the first search starts from the caret and
        // finds the second "abc" at 4.
        f->setText("abc abc", 2);
        auto dlg = open("abc");
        dlg->FindNext();
        QCOMPARE(f->ed->SelStart(), 4);
        dlg->optEntire->click(); // caret to 0
        QCOMPARE(f->ed->SelStart(), 0);
        dlg->FindNext(); // later searches start after the selection start
        QCOMPARE(f->ed->SelStart(), 4);
    }

    // The text "Table table tables" has "Table" at 0, "table" at 6 and "tables" at 12. The found
    // column is where the first search lands: with Match case the search passes over "Table", and
    // with Match whole word it still accepts "Table" when case is ignored.
    void matchCaseAndWholeWord_data() {
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<int>("found");
        QTest::newRow("neither") << false << false << 0;
        QTest::newRow("case") << true << false << 6;
        QTest::newRow("whole word") << false << true << 0;
        QTest::newRow("both") << true << true << 6;
    }
    void matchCaseAndWholeWord() {
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWord);
        QFETCH(int, found);
        f->setText("Table table tables", 0);
        auto dlg = open("table");
        dlg->chkCase->setChecked(matchCase);
        dlg->chkWholeWord->setChecked(wholeWord);
        dlg->FindNext();
        QCOMPARE(f->ed->SelStart(), found);
        dlg->FindNext();
        // The second search finds 6 whenever Match whole word is on, because "tables" does not
        // count as a whole word. With Match case alone it finds 12, and with neither option it
        // finds 6.
        QCOMPARE(f->ed->SelStart(), wholeWord ? 6 : matchCase ? 12 : 6);
        if (wholeWord && matchCase)
            QCOMPARE(f->env.messages.size(), 1); // "tables" is no whole word
    }

    void replaceFindsFirstThenReplacesOneByOne() {
        // With "a1 a2", the first Replace only selects the 'a' at 0. Each later Replace swaps the
        // selected 'a' for 'b' and selects the next 'a', which is at 3.
        f->setText("a1 a2", 0);
        auto dlg = open("a", "b");
        dlg->Replace(); // first use only finds
        QCOMPARE(f->ed->Text(), QString("a1 a2"));
        QCOMPARE(f->ed->SelStart(), 0);
        dlg->Replace();
        QCOMPARE(f->ed->Text(), QString("b1 a2"));
        QCOMPARE(f->ed->SelStart(), 3);
        QCOMPARE(f->ed->SelLength(), 1);
        dlg->Replace(); // replaces the last one, then finds nothing more
        QCOMPARE(f->ed->Text(), QString("b1 b2"));
        QCOMPARE(messageTexts(), QStringList{"String not found."});
        // Selecting 1 and 2 covers "1 ". After the failed search, Replace only collapses this
        // selection to its start, at 1, without replacing anything.
        f->ed->Select(1, 2);
        dlg->Replace(); // after a failed search: only clears the selection
        QCOMPARE(f->ed->Text(), QString("b1 b2"));
        QCOMPARE(f->ed->SelLength(), 0);
        QCOMPARE(f->ed->SelStart(), 1);
    }

    // Find Next has selected an occurrence: the first Replace replaces it.
    void replaceAfterFindNextReplacesTheFoundOccurrence() {
        f->setText("a1 a2 a3", 0);
        auto dlg = open("a", "b");
        QTest::mouseClick(dlg->btnFind, Qt::LeftButton);
        QTest::mouseClick(dlg->btnFind, Qt::LeftButton);
        QCOMPARE(f->ed->SelStart(), 3);
        QTest::mouseClick(dlg->btnReplace, Qt::LeftButton);
        QCOMPARE(f->ed->Text(), QString("a1 b2 a3"));
        QCOMPARE(f->ed->SelStart(), 6);
        QCOMPARE(f->ed->SelLength(), 1);
        QTest::mouseClick(dlg->btnReplace, Qt::LeftButton);
        QCOMPARE(f->ed->Text(), QString("a1 b2 b3"));
        QCOMPARE(messageTexts(), QStringList{"String not found."});
    }

    // "Entire document" makes Replace All cover the whole text, wherever Find Next
    // stopped; "From cursor" starts after the occurrence found last.
    void replaceAllAfterFindNext_data() {
        QTest::addColumn<bool>("entire");
        QTest::addColumn<int>("finds");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("count");
        QTest::newRow("entire, after the first") << true << 1 << "b1 b2 b3" << 3;
        QTest::newRow("entire, after the last") << true << 3 << "b1 b2 b3" << 3;
        QTest::newRow("entire, after not found") << true << 4 << "b1 b2 b3" << 3;
        QTest::newRow("from cursor, after the first") << false << 1 << "a1 b2 b3" << 2;
        QTest::newRow("from cursor, after the last") << false << 3 << "a1 a2 a3" << 0;
    }
    void replaceAllAfterFindNext() {
        QFETCH(bool, entire);
        QFETCH(int, finds);
        QFETCH(QString, result);
        QFETCH(int, count);
        f->setText("a1 a2 a3", 0);
        auto dlg = open("a", "b");
        QTest::mouseClick(entire ? dlg->optEntire : dlg->optCursor, Qt::LeftButton);
        for (int i = 0; i < finds; ++i)
            QTest::mouseClick(dlg->btnFind, Qt::LeftButton);
        // The fourth Find Next adds a "not found" message. Clearing the list here leaves only the
        // report from Replace All to compare.
        f->env.messages.clear();
        QTest::mouseClick(dlg->btnReplaceAll, Qt::LeftButton);
        QCOMPARE(f->ed->Text(), result);
        QCOMPARE(messageTexts(), QStringList{QString::number(count) + " replacements were made."});
        QCOMPARE(dlg->lblStatus->text(), QString::number(count) + " relacements were made.");
    }

    void replaceAllIsOneUndoStep() {
        // "a" is replaced by "bb", and each replacement makes the text one character longer. The
        // last "bb" ends at 21 in "<p>bb1</p>\r\n<p>bb2 bb3</p>", which is where the caret is
        // expected to be.
        const QString text = "<p>a1</p>\r\n<p>a2 a3</p>";
        f->setText(text, 0);
        auto dlg = open("a", "bb");
        QTest::mouseClick(dlg->btnReplaceAll, Qt::LeftButton);
        QCOMPARE(f->ed->Text(), QString("<p>bb1</p>\r\n<p>bb2 bb3</p>"));
        QCOMPARE(messageTexts(), QStringList{"3 replacements were made."});
        QCOMPARE(f->env.messages[0].title, QString("3 Replacements"));
        QCOMPARE(f->env.messages[0].icon(), int(Msg::Information));
        QCOMPARE(dlg->lblStatus->text(), QString("3 relacements were made."));
        QCOMPARE(f->ed->SelStart(), 21); // after the last replacement
        QCOMPARE(f->main->panelText(4), QString("Line: 2"));
        // The display must be redrawing again after the replacements.
        QVERIFY(f->ed->RedrawOn());
        // A single undo brings back the whole original text, so all three replacements form one
        // step.
        f->ed->undo();
        QCOMPARE(f->ed->Text(), text);
        f->ed->redo();
        QCOMPARE(f->ed->Text(), QString("<p>bb1</p>\r\n<p>bb2 bb3</p>"));
    }

    void replaceAllWithoutMatch() {
        f->setText("nothing here", 0);
        auto dlg = open("zzz", "y");
        dlg->ReplaceAll();
        QCOMPARE(messageTexts(), QStringList{"0 replacements were made."});
        QCOMPARE(f->env.messages[0].title, QString("0 Replacements"));
        QCOMPARE(dlg->lblStatus->text(), QString("0 relacements were made."));
        QCOMPARE(f->ed->Text(), QString("nothing here"));
        // When nothing matches, the count is still reported, but no undo step is created.
        QVERIFY(!f->ed->isUndoAvailable());
    }

    void replaceAllSearchesAsRepeatedFindNext_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replace");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("count");
        // For "aaaa", only the 'a's at 0 and 2 are replaced, giving "baba" with 2 replacements.
        // The 'a' right after each replaced one is passed over.
        QTest::newRow("adjacent occurrence skipped") << "aaaa" << 0 << "a"
                                                     << "b"
                                                     << "baba" << 2;
        QTest::newRow("from the caret only") << "x x x" << 1 << "x"
                                             << "y"
                                             << "x y y" << 2;
        QTest::newRow("replace by nothing") << "a-a-a" << 0 << "-"
                                            << ""
                                            << "aaa" << 2;
        // The "ab" inside each "abab" is not searched again, so the count stays 2 and no
        // replacement repeats.
        QTest::newRow("replacement contains it") << "ab ab" << 0 << "ab"
                                                 << "abab"
                                                 << "abab abab" << 2;
        QTest::newRow("case-insensitive") << "Ab aB" << 0 << "ab"
                                          << "x"
                                          << "x x" << 2;
        QTest::newRow("non-ASCII") << QString::fromUtf8("é a € a") << 0 << "a"
                                   << QString::fromUtf8("ü") << QString::fromUtf8("é ü € ü") << 2;
        // Case is ignored for É as well, and "café" also matches inside "cafés" because Match
        // whole word is off, which gives 3 replacements.
        QTest::newRow("accented, any case")
            << QString::fromUtf8("CAFÉ café cafés") << 0 << QString::fromUtf8("café") << "x"
            << "x x xs" << 3;
    }
    void replaceAllSearchesAsRepeatedFindNext() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, find);
        QFETCH(QString, replace);
        QFETCH(QString, result);
        QFETCH(int, count);
        f->setText(text, caret);
        auto dlg = open(find, replace);
        dlg->ReplaceAll();
        QCOMPARE(f->ed->Text(), result);
        QCOMPARE(messageTexts(), QStringList{QString::number(count) + " replacements were made."});
    }

    // The ranges give "<b>" at 0 to 2 the colour Other and "</b>" at 4 to 7 the colour 255, while
    // each 'x' stays Plain.
    void replaceAllKeepsTagColours() {
        f->setText("<b>x</b> x", 0);
        f->ed->SetRangeColor(0, 3, Other);
        f->ed->SetRangeColor(4, 4, 255);
        auto dlg = open("x", "yy");
        dlg->ReplaceAll();
        // After the replacement, "<b>" keeps 0 to 2, "yy" at 3 and 4 is Plain, "</b>" moves to 5
        // to 8 and the last "yy" starts at 10. Each colour is checked where its characters have
        // moved.
        QCOMPARE(f->ed->Text(), QString("<b>yy</b> yy"));
        QCOMPARE(f->ed->CharColor(0), Other);
        QCOMPARE(f->ed->CharColor(2), Other);
        QCOMPARE(f->ed->CharColor(3), Plain);
        QCOMPARE(f->ed->CharColor(5), quint32(255));
        QCOMPARE(f->ed->CharColor(8), quint32(255));
        QCOMPARE(f->ed->CharColor(10), Plain);
        // Undo and redo bring back the colours with the text.
        f->ed->undo();
        QCOMPARE(f->ed->Text(), QString("<b>x</b> x"));
        QCOMPARE(f->ed->CharColor(0), Other);
        QCOMPARE(f->ed->CharColor(4), quint32(255));
        QCOMPARE(f->ed->CharColor(3), Plain);
        f->ed->redo();
        QCOMPARE(f->ed->CharColor(5), quint32(255));
        QCOMPARE(f->ed->CharColor(10), Plain);
    }

    void commandShowsTheDialogModallyAndCancelReturnsFocus() {
        QVERIFY(HasCommand("mnuFindItem"));
        f->setText("abc", 0);
        f->ed->Select(0, 2);
        // The focus is moved away from the editor so the last check can show that Cancel hands the
        // focus back to it.
        f->ed->clearFocus();
        QVERIFY(f->main->focusWidget() != f->ed);
        QString seen;
        bool modal = false;
        // RunCommand shows the dialog modally and blocks. This timer fires inside the dialog's
        // event loop, records what it sees, and clicks Cancel so RunCommand can return. If no
        // frmFind is the active modal widget, modal stays false and the checks fail.
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<frmFind*>(QApplication::activeModalWidget());
            if (!dlg) return;
            modal = dlg->isModal();
            seen = dlg->txtFind->text();
            QTest::mouseClick(dlg->btnCancel, Qt::LeftButton);
        });
        QVERIFY(RunCommand("mnuFindItem"));
        QVERIFY(modal);
        QCOMPARE(seen, QString("ab"));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(f->main->focusWidget(), static_cast<QWidget*>(f->ed));
    }
};

QTEST_MAIN(TstFrmFind)
#include "tst_frmfind.moc"
