// Where tools insert: the active editor, or a new blank document when none is open;
// the recorded position is the selection's start; the last tag colours in any case.
#include "editor/insertion.h"
#include "editorfixture.h"

#include <QMdiSubWindow>

using namespace tf;
using namespace tf::test;

// closeAllDocuments is an ordinary member, not a slot, so QtTest does not run it as a test. Tests
// call it to reach the state with no document open.
class TstInsertionTarget : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorFixture> f;

    void closeAllDocuments() {
        // Slots are numbered from 1 to SlotCount inclusive. Empty windows and slots whose record
        // is free are skipped.
        for (int s = 1; s <= SlotCount(); ++s) {
            frmTemplate* w = DocumentWindow(s);
            if (!w || SlotRecord(s)->free) continue;
            // A window inside an MDI sub-window is closed through that sub-window. Otherwise the
            // window itself is closed.
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
                sub->close();
            else
                w->close();
        }
        // Pending events are processed so the closes take effect before the checks for no active
        // editor and a count of zero.
        QCoreApplication::processEvents();
        QVERIFY(!ActiveEditor());
        QCOMPARE(OpenDocumentCount, 0);
    }

  private Q_SLOTS:
    void init() { f = std::make_unique<EditorFixture>(); }
    void cleanup() { f.reset(); }

    // Each row sets anchor and caret in a different order. The selection start is 2 in all three
    // rows.
    void recordsTheSelectionStartWhereverTheCaretStands_data() {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("caret");
        QTest::newRow("caret at the end of the selection") << 2 << 5;
        QTest::newRow("caret at the start of the selection") << 5 << 2;
        QTest::newRow("no selection") << 2 << 2;
    }
    void recordsTheSelectionStartWhereverTheCaretStands() {
        QFETCH(int, anchor);
        QFETCH(int, caret);
        f->setText("0123456789");
        // SCI_SETSEL takes the anchor first and the caret second. This lets the caret sit at
        // either end of the selection.
        f->ed->SendScintilla(QsciScintillaBase::SCI_SETSEL, anchor, caret);
        QCOMPARE(RecordCaret(), 2);
        const int start = InsertGenerated("<hr>", "<hr>", true);
        QCOMPARE(start, 2);
        // With a selection 2..5, the characters "234" are replaced. Without one, "<hr>" simply
        // goes in at 2.
        const QString expected = anchor == caret ? "01<hr>23456789" : "01<hr>56789";
        QCOMPARE(f->ed->Text(), expected);
        QCOMPARE(f->ed->CharColor(2), Other); // coloured from the recorded start
    }

    void lastTagColoursInUpperCaseMode() {
        WriteSetting("Options", "TagsUpperCase", "1");
        WriteSetting("Options", "ColorInsertedTags", "1");
        f->setText("a<i>b", 1);
        const QString html = "<OL>\r\n   <LI>x\r\n</OL>";
        QCOMPARE(InsertGenerated(html, "</OL>", false), 1);
        QCOMPARE(f->ed->Text(), "a" + html + "<i>b");
        // "<OL>\r\n   <LI>x\r\n" is 16 characters, so "</OL>" starts at 1 + 16 = 17 in the
        // document. Its five characters, 17..21, must be coloured.
        const int close = 1 + int(html.indexOf("</OL>"));
        for (int i = close; i < close + 5; ++i)
            QVERIFY2(f->ed->CharColor(i) != Plain, qPrintable(QString::number(i)));
        QCOMPARE(f->ed->CharColor(1 + int(html.indexOf('x'))), Plain);
        // Colouring ends at the last tag: the page's own tag after it is left alone.
        QCOMPARE(f->ed->CharColor(close + 5), Plain);
    }

    // After closing everything, InsertGenerated opens one new "Untitled" document and inserts at 0
    // in it. No message is recorded.
    void withoutDocumentANewBlankDocumentTakesTheText() {
        closeAllDocuments();
        QCOMPARE(RecordCaret(), -1); // asking for the position creates nothing
        QCOMPARE(OpenDocumentCount, 0);

        QCOMPARE(InsertGenerated("<table>\r\n</table>", "</table>", true), 0);
        QCOMPARE(OpenDocumentCount, 1);
        TxtFile* ed = ActiveEditor();
        QVERIFY(ed);
        QCOMPARE(ed->Text(), QString("<table>\r\n</table>"));
        QVERIFY(ActiveDocumentWindow()->Caption().startsWith("Untitled"));
        QVERIFY(f->env.messages.isEmpty());
    }

    void refusedNewDocumentInsertsNothing() {
        closeAllDocuments();
        const int open = OpenDocumentCount;
        // Setting the count to MaxOpenDocuments makes the new document be refused.
        OpenDocumentCount = MaxOpenDocuments; // as if the limit were reached
        const int start = InsertGenerated("<b>", "</b>", true);
        const TxtFile* target = ActiveEditor();
        // The count is restored before any check, because a failing QCOMPARE returns from the test
        // and would otherwise leave the limit reached for later tests.
        OpenDocumentCount = open;
        QCOMPARE(start, -1);
        QVERIFY(!target);
        QCOMPARE(f->env.lastMessage(), QString("Please limit yourself to 50 open documents."));
    }
};

QTEST_MAIN(TstInsertionTarget)
#include "tst_insertiontarget.moc"
