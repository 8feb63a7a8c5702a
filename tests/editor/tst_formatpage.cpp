// Formatting the page in a real editor: one undo step, caret and colours kept, a stop
// request changes nothing.
#include "editor/formatpage.h"
#include "editor/txtfile.h"

#include <QtTest>

using namespace tf;

// Each slot builds its own TxtFile, so the text, colours and undo history of one test never reach
// another.
class TstFormatPage : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The page is one line with no line end, so the formatted text uses CRLF. Each nested block
    // tag goes on its own line three spaces deeper, the inline <b> stays on its line, and the two
    // spaces between </p> and <div> are dropped.
    void formatsAsOneUndoStepKeepingCaretAndColours() {
        TxtFile ed;
        const QString page = "<div><p>Hello <b>x</b></p>  <div>y</div></div>";
        const QString formatted = "<div>\r\n   <p>Hello <b>x</b></p>\r\n   <div>y</div>\r\n</div>";
        ed.SetText(page);
        ed.SetRangeColor(int(page.indexOf("<p>")), 3, 0x0000FF);
        ed.SetRangeColor(int(page.indexOf("<b>")), 3, 0x00FF00);
        ed.Select(int(page.indexOf("Hello")), 5);
        // The flag is cleared here so the checks can show that formatting sets it and that a
        // single undo clears it again.
        ed.setModified(false);

        QVERIFY(FormatDocument(ed));
        QCOMPARE(ed.Text(), formatted);
        QCOMPARE(ed.SelStart(), int(formatted.indexOf("Hello")));
        QCOMPARE(ed.SelText(), QString("Hello"));
        QCOMPARE(ed.CharColor(int(formatted.indexOf("<p>"))), 0x0000FFu);
        // Adding 2 lands on the 'b' inside "<b>". The colour must therefore cover the whole tag
        // after the tag has moved.
        QCOMPARE(ed.CharColor(int(formatted.indexOf("<b>")) + 2), 0x00FF00u);
        QCOMPARE(ed.CharColor(int(formatted.indexOf("Hello"))), ed.CharColor(0));
        QVERIFY(ed.isModified());

        ed.undo();
        QCOMPARE(ed.Text(), page);
        QCOMPARE(ed.CharColor(int(page.indexOf("<p>")) + 1), 0x0000FFu);
        QCOMPARE(ed.CharColor(int(page.indexOf("<b>"))), 0x00FF00u);
        QVERIFY(!ed.isModified());
        // Redo must restore the colours along with the text. Adding 2 checks the last character of
        // "<p>".
        ed.redo();
        QCOMPARE(ed.Text(), formatted);
        QCOMPARE(ed.CharColor(int(formatted.indexOf("<p>")) + 2), 0x0000FFu);

        // Formatted already: nothing to do, no undo step.
        ed.setModified(false);
        QVERIFY(FormatDocument(ed));
        QVERIFY(!ed.isModified());
    }

    void lineEndsFollowTheText() {
        TxtFile ed;
        ed.SetText("<ul>\n<li>a</li><li>b</li></ul>");
        QVERIFY(FormatDocument(ed));
        QCOMPARE(ed.Text(), QString("<ul>\n   <li>a</li>\n   <li>b</li>\n</ul>"));
    }

    void stoppingChangesNothing() {
        TxtFile ed;
        // The fragment is repeated 10000 times so the formatting passes through many positions,
        // and the stop request can come part-way through.
        const QString page = QString("<div><p>x</p></div>").repeated(10000);
        ed.SetText(page);
        ed.SetSelStart(7);
        qsizetype asked = 0;
        // The callback receives the current position and the total, and returns true to ask for a
        // stop, here once the position is past a third. FormatDocument then returns false and must
        // leave the text, the caret and the undo history as they were.
        QVERIFY(!FormatDocument(ed, [&](qsizetype position, qsizetype total) {
            asked = position;
            return position > total / 3;
        }));
        QVERIFY(asked > 0);
        QCOMPARE(ed.Text(), page);
        QCOMPARE(ed.SelStart(), 7);
        QVERIFY(!ed.isUndoAvailable());
    }

    void veryLongLines() {
        TxtFile ed;
        // Both lines are exactly 10000 characters long, the second made of ü. The test expects
        // neither to count as very long, while a single line of 10001 characters does.
        ed.SetText(QString(10000, 'x') + "\r\n" + QString(10000, u'\u00FC'));
        QVERIFY(!HasVeryLongLine(ed));
        ed.SetText(QString(10001, u'\u00FC'));
        QVERIFY(HasVeryLongLine(ed));
    }
};

QTEST_MAIN(TstFormatPage)
#include "tst_formatpage.moc"
