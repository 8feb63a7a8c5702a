// Insertion primitives on the active document of a real main window.
#include "editor/insertion.h"
#include "editorfixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>

using namespace tf;
using namespace tf::test;

// init builds a new EditorFixture before each test function and cleanup destroys it afterwards, so
// every test starts from a freshly made window and document reached through f.
class TstInsertion : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorFixture> f;

  private Q_SLOTS:
    void init() { f = std::make_unique<EditorFixture>(); }
    void cleanup() { f.reset(); }

    // Selecting 1..2 in "abcd" covers "bc", so the insert gives "a" + "<br>" + "d" and leaves the
    // caret at 1 + 4 = 5 with nothing selected. Both ends of the inserted text, 1 and 4, carry the
    // EditorFontColor setting's 65280.
    void insertAtCaretUsesEditorColourAndReplacesSelection() {
        WriteSetting("Options", "EditorFontColor", "65280");
        f->setText("abcd", 0);
        f->ed->Select(1, 2);
        // This colour differs from the setting's, so the colour checks below show which of the two
        // the inserted characters got.
        f->ed->SetSelColor(255);
        InsertAtCaret("<br>");
        QCOMPARE(f->ed->Text(), QString("a<br>d"));
        QCOMPARE(f->ed->SelStart(), 5);
        QCOMPARE(f->ed->SelLength(), 0);
        QCOMPARE(f->ed->CharColor(1), quint32(65280));
        QCOMPARE(f->ed->CharColor(4), quint32(65280));
    }

    // The caret starts at 3, just after the CR LF. The generated text has 7 + 2 + 7 + 2 + 8 = 26
    // characters, so the caret ends at 29, at its end. A single undo restoring "x\r\ny" shows the
    // insert was one step.
    void insertGeneratedIsOneUndoStepAndFocusesTheEditor() {
        f->setText("x\r\ny", 3);
        // Focus is taken away first, so hasFocus afterwards can only come from InsertGenerated.
        f->ed->clearFocus();
        const int start = InsertGenerated("<table>\r\n   <tr>\r\n</table>", "</table>", false);
        QCOMPARE(start, 3);
        QCOMPARE(f->ed->Text(), QString("x\r\n<table>\r\n   <tr>\r\n</table>y"));
        QCOMPARE(f->ed->SelStart(), 3 + 26);
        QVERIFY(f->ed->hasFocus());
        f->ed->undo();
        QCOMPARE(f->ed->Text(), QString("x\r\ny"));
    }

    // Each row pastes clip into "ab" at 1. The caret lands at 1 plus the pasted length: 9 gives
    // 10. Lone LFs become CR LF ("<p>\r\nx\r\n</p>" is 12, caret 13), while existing CR LF pairs
    // are not doubled (6, caret 7).
    void pasteInsertsPlainTextAtTheCaret_data() {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::newRow("one line") << "<b>hi</b>"
                                  << "a<b>hi</b>b" << 10;
        QTest::newRow("three lines") << "<p>\nx\n</p>"
                                     << "a<p>\r\nx\r\n</p>b" << 13;
        QTest::newRow("crlf kept") << "<p>\r\nx"
                                   << "a<p>\r\nxb" << 7;
        QTest::newRow("no closing >") << "x<b"
                                      << "ax<bb" << 4;
        QTest::newRow("empty clipboard") << ""
                                         << "ab" << 1;
    }
    void pasteInsertsPlainTextAtTheCaret() {
        QFETCH(QString, clip);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QGuiApplication::clipboard()->setText(clip);
        f->setText("ab", 1);
        f->ed->SetSelColor(255);
        // Cut is switched on beforehand, so the check below shows that a non-empty paste turns it
        // off.
        f->main->button("Cut")->setEnabled(true);
        PasteIntoDocument();
        QCOMPARE(f->ed->Text(), text);
        QCOMPARE(f->ed->SelStart(), caret);
        QCOMPARE(f->ed->SelLength(), 0);
        // Text between tags is plain; complete tags take their colours.
        bool inTag = false;
        // inTag goes true at '<' and false only after the '>' test, so both brackets count as part
        // of the tag. Tag characters are only checked when a '>' follows somewhere. This leaves
        // "x<b" with no colour expected.
        for (int i = 1; i < caret; ++i) {
            if (text[i] == '<') inTag = true;
            if (!inTag)
                QCOMPARE(f->ed->CharColor(i), Plain);
            else if (text.indexOf('>', i) > 0)
                QVERIFY(f->ed->CharColor(i) != Plain);
            if (text[i] == '>') inTag = false;
        }
        // An empty clipboard leaves "ab" untouched, so the Cut state and the undo step are only
        // checked when something was pasted.
        if (!clip.isEmpty()) {
            QVERIFY(!f->main->button("Cut")->isEnabled());
            f->ed->undo();
            QCOMPARE(f->ed->Text(), QString("ab"));
        }
    }

    // Pasting after "a" puts '<' of "<p>" at 1, 'é' at 4 and '<' of "<a" at 7. So tags are
    // coloured and the text between them is plain. After undo and redo, every position must have
    // the colour it had after the paste.
    void undoneAndRedonePasteKeepsItsColours() {
        QGuiApplication::clipboard()->setText(
            QString::fromUtf8("<p>\u00e9\r\n<a href=\"x\">\U0001F600</a>"));
        f->setText("ab", 1);
        PasteIntoDocument();
        const QString pasted = f->ed->Text();
        QList<quint32> after;
        for (int i = 0; i < pasted.size(); ++i)
            after << f->ed->CharColor(i);
        QVERIFY(after[1] != Plain && after[7] != Plain && after[4] == Plain);
        f->ed->undo();
        QCOMPARE(f->ed->Text(), QString("ab"));
        f->ed->redo();
        QCOMPARE(f->ed->Text(), pasted);
        for (int i = 0; i < pasted.size(); ++i)
            QCOMPARE(f->ed->CharColor(i), after[i]);
    }

    // Selecting 1..2 in "abcd" removes "bc". "<i>" goes in at 1 and the caret follows it at 1 + 3
    // = 4.
    void pasteReplacesTheSelection() {
        QGuiApplication::clipboard()->setText("<i>");
        f->setText("abcd", 0);
        f->ed->Select(1, 2);
        PasteIntoDocument();
        QCOMPARE(f->ed->Text(), QString("a<i>d"));
        QCOMPARE(f->ed->SelStart(), 4);
    }

    // Each row shows that only the text before the first '=' is upper-cased. In the img row that
    // '=' ends "SRC", and the '=' inside the quoted value and "alt" stay as written. A tag without
    // '=' and an empty string come back unchanged.
    void upperCaseTagPart_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("link") << "<a href=\"Page.htm\">"
                              << "<A HREF=\"Page.htm\">";
        QTest::newRow("second = untouched") << "<img src=\"a=b.GIF\" alt=x>"
                                            << "<IMG SRC=\"a=b.GIF\" alt=x>";
        QTest::newRow("no =") << "<br>"
                              << "<br>";
        QTest::newRow("empty") << ""
                               << "";
    }
    void upperCaseTagPart() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(UpperCaseTagPart(in), out);
    }

    // Both arguments are trimmed, the field name is upper-cased into a second sentence after a
    // blank line, and exactly one OK-only information message is recorded. Msg::OK is returned.
    void showMissingDataTrimsAndNamesTheField() {
        const int r = ShowMissingData("  You must give the page a title.  ", "  title ");
        QCOMPARE(r, int(Msg::OK));
        QCOMPARE(f->env.messages.size(), 1);
        const MsgRequest m = f->env.messages.first();
        QCOMPARE(
            m.text,
            QString(
                "You must give the page a title.\r\n\r\nEnter required data in the TITLE field."));
        QCOMPARE(m.title, QString("Missing Data"));
        QCOMPARE(m.buttons(), int(Msg::OKOnly));
        QCOMPARE(m.icon(), int(Msg::Information));
    }

    // A null QString empties panel 1 again.
    void showHintWritesPanelOne() {
        ShowHint("Enter the width.");
        QCOMPARE(f->main->panelText(1), QString("Enter the width."));
        ShowHint(QString());
        QCOMPARE(f->main->panelText(1), QString());
    }

    // Line edits are emptied and both plain and editable combo boxes get index -1 while keeping
    // their items. The editable one also shows no text. The spin box keeps its value 7.
    void clearControlsEmptiesFieldsAndLists() {
        QDialog dlg;
        auto* line = new QLineEdit("text", &dlg);
        auto* list = new QComboBox(&dlg);
        list->addItems({"left", "right"});
        list->setCurrentIndex(1);
        auto* editable = new QComboBox(&dlg);
        editable->setEditable(true);
        editable->addItems({"Arial", "Courier"});
        editable->setCurrentIndex(1);
        auto* spin = new QSpinBox(&dlg);
        spin->setValue(7);
        ClearControls(&dlg);
        QCOMPARE(line->text(), QString());
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(editable->currentIndex(), -1);
        QCOMPARE(editable->currentText(), QString());
        QCOMPARE(spin->value(), 7);
        QCOMPARE(list->count(), 2);
    }
};

QTEST_MAIN(TstInsertion)
#include "tst_insertion.moc"
