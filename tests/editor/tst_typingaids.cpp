// Typing aids on a real document window: keys typed into the editor.
#include "core/engine/appglobals.h"
#include "editor/typingaids.h"
#include "editorfixture.h"

#include <QClipboard>

using namespace tf;
using namespace tf::test;

// Exercises typing aids in a real document window made by EditorFixture: keys go into the editor
// through QTest, and each test checks the resulting text, caret position and per-character colours
// read with CharColor. Settings written with WriteSetting before typing switch upper-casing and
// colouring of tags. Ctrl+Q, Tab, Shift+Tab and Ctrl+V are checked as keys the aids handle, and
// the fixture's environment counts beeps for refused keys.
class TstTypingAids : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorFixture> f;

    // Collects the colour of each of count characters starting at position from; a count of zero
    // gives an empty vector.
    QVector<quint32> colors(int from, int count) {
        QVector<quint32> c;
        for (int i = from; i < from + count; ++i)
            c.append(f->ed->CharColor(i));
        return c;
    }

  private Q_SLOTS:
    // Runs before every test slot, so each test starts with a new window and editor and no text or
    // selection carries over; cleanup destroys the fixture after each slot.
    void init() { f = std::make_unique<EditorFixture>(); }
    void cleanup() { f.reset(); }

    void typedTagIsColouredAndTextAfterItIsPlain() {
        // "ab" typed before any "<" stays plain, the three characters of "<b>" at positions 2 to 4
        // take the tag colour, and "xy" after ">" is plain again; the caret ends at 7, the text's
        // length.
        QTest::keyClicks(f->ed, "ab<b>xy");
        QCOMPARE(f->ed->Text(), QString("ab<b>xy"));
        QCOMPARE(colors(0, 2), QVector<quint32>(2, Plain));
        QCOMPARE(colors(2, 3), QVector<quint32>(3, Other));
        QCOMPARE(colors(5, 2), QVector<quint32>(2, Plain));
        QCOMPARE(f->ed->SelStart(), 7);
    }

    void typingBeforeATagOrAtALineStartIsPlain() {
        // The tag is coloured by hand, so the test checks only how newly typed characters are
        // coloured.
        f->setText("<b>\r\n", 0);
        f->ed->SetRangeColor(0, 3, Other);
        QTest::keyClicks(f->ed, "x"); // before "<"
        f->ed->SetSelStart(f->ed->TextLength());
        QTest::keyClicks(f->ed, "y"); // line start
        // Typing "x" at 0 pushes the tag to positions 1 to 3, and "y" lands at 6 after the "\r\n"
        // at 4 and 5, so only position 1 keeps the tag colour.
        QCOMPARE(f->ed->Text(), QString("x<b>\r\ny"));
        QCOMPARE(f->ed->CharColor(0), Plain);
        QCOMPARE(f->ed->CharColor(6), Plain);
        QCOMPARE(f->ed->CharColor(1), Other);
    }

    void upperCasesNamesButNotQuotedValues() {
        // With upper-casing on, the tag and attribute names become capitals while the quoted
        // values "Page.htm" and "x y" keep their case; position 29 falls inside "link", after the
        // ">" at 27.
        WriteSetting("Options", "UppTagWhileTyping", "1");
        QTest::keyClicks(f->ed, "<a href=\"Page.htm\" id=\"x y\">link");
        QCOMPARE(f->ed->Text(), QString("<A HREF=\"Page.htm\" ID=\"x y\">link"));
        QCOMPARE(f->ed->CharColor(0), quint32(16744576)); // link colour
        QCOMPARE(f->ed->CharColor(29), Plain);
    }

    // Accented letters: typed positions, colours and capitals stay right around them.
    void accentedTextAroundTypedTags() {
        WriteSetting("Options", "UppTagWhileTyping", "1");
        // Typed key by key; the test keyboard knows ASCII only, so the other keys are
        // sent as the key events a keyboard layout with them gives.
        for (QChar c : QString::fromUtf8("\u00e9 <p title=\"\u00e9t\u00e9\" \u00e0=1>\u00fc")) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(f->ed, c.toLatin1());
            } else {
                // Both a press and a release carrying the character as text are sent, so the
                // editor sees a whole keystroke with no key code it could map.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(f->ed, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(f->ed, &release);
            }
        }
        // Every character here is a single UTF-16 unit: the tag runs from "<" at 2 to ">" at 20,
        // the unquoted attribute name "à" becomes "À" while the quoted "été" keeps its case, and
        // "ü" at 21 is plain with the caret after it at 22.
        QCOMPARE(f->ed->Text(),
                 QString::fromUtf8("\u00e9 <P TITLE=\"\u00e9t\u00e9\" \u00c0=1>\u00fc"));
        QCOMPARE(f->ed->CharColor(0), Plain);
        QCOMPARE(colors(2, 19), QVector<quint32>(19, 65408)); // paragraph colour
        QCOMPARE(f->ed->CharColor(21), Plain);
        QCOMPARE(f->ed->SelStart(), 22);
    }

    // Rows show the switches interacting: with typed-tag colouring off there are no capitals
    // either, even with upper-casing on, while inserted-tag colouring off keeps the capitals and
    // drops only the colour.
    void switchesOffAsConfigured_data() {
        QTest::addColumn<QString>("colorTyped");
        QTest::addColumn<QString>("colorInserted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("tagColor");
        QTest::newRow("typed off: no colour, no capitals") << "0"
                                                           << "1"
                                                           << "<b>x" << Plain;
        QTest::newRow("inserted off: capitals, no colour") << "1"
                                                           << "0"
                                                           << "<B>x" << Plain;
        QTest::newRow("both on") << "1"
                                 << "1"
                                 << "<B>x" << Other;
    }
    void switchesOffAsConfigured() {
        QFETCH(QString, colorTyped);
        QFETCH(QString, colorInserted);
        QFETCH(QString, text);
        QFETCH(quint32, tagColor);
        WriteSetting("Options", "UppTagWhileTyping", "1");
        WriteSetting("Options", "ColorTypedTags", colorTyped);
        WriteSetting("Options", "ColorInsertedTags", colorInserted);
        // Whatever the switches, only "<b>" at 0 to 2 may be coloured; the "x" after it must be
        // plain.
        QTest::keyClicks(f->ed, "<b>x");
        QCOMPARE(f->ed->Text(), text);
        QCOMPARE(colors(0, 3), QVector<quint32>(3, tagColor));
        QCOMPARE(f->ed->CharColor(3), Plain);
    }

    void scriptCodeIsNeitherColouredNorUpperCased() {
        WriteSetting("Options", "UppTagWhileTyping", "1");
        // Inside the script the "a>b" comparison is neither coloured nor taken as a tag end, and
        // the closing "</script>" from 22 to 30 is coloured but left in lower case; afterwards the
        // aids report being neither in a script nor in a tag.
        QTest::keyClicks(f->ed, "<script>if (a>b) go();</script>x");
        QCOMPARE(f->ed->Text(), QString("<SCRIPT>if (a>b) go();</script>x"));
        auto* aids = f->ed->findChild<TypingAids*>();
        QVERIFY(aids);
        QVERIFY(!aids->InScript());
        QVERIFY(!aids->InTag());
        QCOMPARE(colors(0, 8), QVector<quint32>(8, Other));
        QCOMPARE(f->ed->CharColor(13), Plain); // the ">" inside the script
        QCOMPARE(colors(22, 9), QVector<quint32>(9, Other));
        QCOMPARE(f->ed->CharColor(31), Plain);
    }

    void ordinaryKeysStillEdit() {
        QTest::keyClicks(f->ed, "ab");
        // Return inserts "\r\n"; Backspace then removes "d" and Left puts the caret before "c", so
        // "X" goes in between.
        QTest::keyClick(f->ed, Qt::Key_Return);
        QTest::keyClicks(f->ed, "cd");
        QTest::keyClick(f->ed, Qt::Key_Backspace);
        QTest::keyClick(f->ed, Qt::Key_Left);
        QTest::keyClicks(f->ed, "X");
        QCOMPARE(f->ed->Text(), QString("ab\r\nXc"));
    }

    void tabTypesThreeSpaces() {
        // With the caret at 1, three spaces go in before "b" and the caret moves to 4; with "b"
        // selected, three more spaces go in before it and "b" is kept rather than replaced.
        f->setText("ab", 1);
        QTest::keyClick(f->ed, Qt::Key_Tab);
        QCOMPARE(f->ed->Text(), QString("a   b"));
        QCOMPARE(f->ed->SelStart(), 4);
        f->ed->Select(4, 1);
        QTest::keyClick(f->ed, Qt::Key_Tab);
        QCOMPARE(f->ed->Text(), QString("a      b"));
        QCOMPARE(f->ed->SelStart(), 8); // after the spaces and the selected text
    }

    void shiftTabRemovesOnlySpacesBeforeTheCaret_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caretAfter");
        // Up to four spaces directly before the caret go, so six leave two; the removal stops at a
        // line break or at a non-space, and a caret after text removes nothing.
        QTest::newRow("six spaces: four go") << "x\r\n      y" << 9 << "x\r\n  y" << 5;
        QTest::newRow("two spaces, line break stays") << "x\r\n  y" << 5 << "x\r\ny" << 3;
        QTest::newRow("line start") << "x\r\ny" << 3 << "x\r\ny" << 3;
        QTest::newRow("text before") << "ab cd" << 5 << "ab cd" << 5;
        QTest::newRow("space then text") << "ab  cd" << 4 << "abcd" << 2;
    }
    void shiftTabRemovesOnlySpacesBeforeTheCaret() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, expected);
        QFETCH(int, caretAfter);
        f->setText(text, caret);
        QTest::keyClick(f->ed, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(f->ed->Text(), expected);
        QCOMPARE(f->ed->SelStart(), caretAfter);
    }

    void ctrlQSelectsNextAttributeValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("selected");
        // The value after the next "=" is selected without its quotes; an unquoted one ends at a
        // space, ">", ";", ")" or the end of the text, and an "=" right after the caret is
        // skipped, so "=a b=c d" selects "c".
        QTest::newRow("quoted") << "<a href=\"page.htm\">" << 0 << "page.htm";
        QTest::newRow("unquoted before space") << "<img src=a.gif alt=x>" << 0 << "a.gif";
        QTest::newRow("unquoted ending with >") << "<td width=50>text more" << 0 << "50";
        QTest::newRow("unquoted ending with ;") << "style=color:red; x" << 0 << "color:red";
        QTest::newRow("unquoted ending with )") << "f(a=b) c" << 0 << "b";
        QTest::newRow("> right before the space") << "<td width=50> text" << 0 << "50";
        QTest::newRow("second attribute") << "<img src=a.gif alt=\"Logo\">" << 10 << "Logo";
        QTest::newRow("skips the character after the caret") << "=a b=c d" << 0 << "c";
        QTest::newRow("unclosed quote ends at the end") << "<a href=\"page" << 0 << "page";
        QTest::newRow("no space ends at the end") << "<td width=50" << 0 << "50";
        QTest::newRow("non-ASCII before")
            << QString::fromUtf8("é€ <a title=\"Café\">") << 0 << QString::fromUtf8("Café");
        QTest::newRow("emoji at the caret")
            << QString::fromUtf8("\U0001F600<a href=\"\U0001F600x\" t=\u00fc\u20ac\U0001F600 id=5>")
            << 0 << QString::fromUtf8("\U0001F600x");
        QTest::newRow("emoji value unquoted")
            << QString::fromUtf8("<a t=\u00fc\u20ac\U0001F600 id=5>") << 5
            << QString::fromUtf8("5");
    }
    void ctrlQSelectsNextAttributeValue() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, selected);
        f->setText(text, caret);
        QTest::keyClick(f->ed, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(f->ed->SelText(), selected);
        // Ctrl+Q only moves the selection: the text must be unchanged and no beep counted.
        QCOMPARE(f->ed->Text(), text);
        QCOMPARE(f->env.beeps, 0);
    }

    void ctrlQWithoutAttributeBeeps() {
        f->setText("<p>no attributes</p>", 2);
        QTest::keyClick(f->ed, Qt::Key_Q, Qt::ControlModifier);
        // With no "=" ahead, the key beeps once and leaves the caret at 2 with nothing selected.
        QCOMPARE(f->env.beeps, 1);
        QCOMPARE(f->ed->SelStart(), 2);
        QCOMPARE(f->ed->SelLength(), 0);
    }

    void ctrlVPastesThroughTheProgram() {
        QGuiApplication::clipboard()->setText("<i>x</i>\ny");
        f->setText("ab", 1);
        QTest::keyClick(f->ed, Qt::Key_V, Qt::ControlModifier);
        // The clipboard's "\n" is pasted as "\r\n", so the eleven pasted characters move the caret
        // from 1 to 12, and a single undo removes the whole paste.
        QCOMPARE(f->ed->Text(), QString("a<i>x</i>\r\nyb"));
        QCOMPARE(f->ed->SelStart(), 12);
        f->ed->undo();
        QCOMPARE(f->ed->Text(), QString("ab"));
    }
};

// Generates the main function that builds the application and runs every test slot above.
QTEST_MAIN(TstTypingAids)
#include "tst_typingaids.moc"
