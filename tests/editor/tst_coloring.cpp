// Tag colouring applied to a document window: colours, Esc, progress, hints, caret
// and the modified flag.
#include "core/commandregistry.h"
#include "core/engine/appglobals.h"
#include "core/engine/settingsstore.h"
#include "editor/coloring.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "editor/txtfile.h"
#include "mainwindow/frmprogress.h"
#include "mainwindow/mditagforge.h"
#include "support/testenv.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QtTest>
#include <memory>

using namespace tf;

namespace {
// Expected CharColor values: kPlain for text outside tags, kOther for tags without a colour
// setting of their own, and kCenterless for p tags. kCenterless can only come from the TagParColor
// value that init writes, so seeing it proves the setting was read.
constexpr quint32 kPlain = 16777215;   // EditorFontColor default
constexpr quint32 kOther = 33023;      // TagOtherColor default
constexpr quint32 kCenterless = 12345; // TagParColor set by the tests
} // namespace

// Each test gets a fresh settings environment, a shown main window and one new document whose
// editor is kept in ed. Cleanup resets the Esc hooks, which outlive a single test.
class TstColoring : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestEnv> env;
    std::unique_ptr<MDITagforge> main;
    TxtFile* ed = nullptr;

    // Returns the colour at the first occurrence of what plus offset, so colorAt(text, "<p>", 2)
    // reads the '>' of the first <p>. The indexes hold only because the caller first checks that
    // the editor's text still equals text.
    quint32 colorAt(const QString& text, const QString& what, int offset = 0) {
        return ed->CharColor(int(text.indexOf(what)) + offset);
    }
    bool modified() { return SlotRecord(ActiveDocument)->modified; }

  private Q_SLOTS:
    void init() {
        env = std::make_unique<test::TestEnv>();
        WriteSetting("Options", "TagParColor", QString::number(kCenterless));
        main = std::make_unique<MDITagforge>();
        main->show();
        QVERIFY(NewDocument());
        ed = ActiveEditor();
        QVERIFY(ed);
    }
    // The Esc poll and the event slice of 25 are put back first. The modified flag is cleared
    // before the window is destroyed and the document table reset. env goes last, after everything
    // that may use its settings.
    void cleanup() {
        SetEscPoll(nullptr);
        SetEscEventSlice(25);
        if (SlotRecord(ActiveDocument)) SlotRecord(ActiveDocument)->modified = false;
        main.reset();
        ResetDocumentTable();
        env.reset();
    }

    // Runs twice to show the modified flag comes back unchanged, whether it was false or true.
    // Besides colours, it checks the state the pass restores: no undo step, the caret moved from
    // 10 to 0, redraw on, the progress flag off, the hint "something" cleared and no override
    // cursor.
    void colorizeDocumentColoursTagsAndRestoresState() {
        const QString text = "<html>\r\n<p>One</p>\r\n<script>if (a<b) x = 1;</script>\r\n"
                             "<a href=\"x\"\r\ntitle=\"y\">link</a>\r\n</html>";
        for (bool wasModified : {false, true}) {
            ed->SetText(text);
            ed->SetSelStart(10);
            SlotRecord(ActiveDocument)->modified = wasModified;
            main->setPanelText(1, "something");
            ColorizeDocument(false);
            QCOMPARE(ed->Text(), text);
            QCOMPARE(colorAt(text, "<html>"), kOther);
            QCOMPARE(colorAt(text, "<p>", 2), kCenterless);
            QCOMPARE(colorAt(text, "One"), kPlain);
            QCOMPARE(colorAt(text, "</p>", 3), kCenterless);
            // Offset 7 is the '>' of <script>: the opening tag is coloured while its body is not.
            QCOMPARE(colorAt(text, "<script>", 7), kOther);
            QCOMPARE(colorAt(text, "<b)"), kPlain); // inside the script
            QCOMPARE(colorAt(text, "</script>"), kOther);
            QCOMPARE(colorAt(text, "title"), 16744576u); // a link tag across a line break
            QCOMPARE(colorAt(text, "</html>", 6), kOther);
            QCOMPARE(modified(), wasModified);
            QVERIFY(!ed->isUndoAvailable());
            QCOMPARE(ed->SelStart(), 0);
            QVERIFY(ed->RedrawOn());
            QVERIFY(!ColoringInProgress);
            QCOMPARE(main->panelText(1), QString());
            QVERIFY(!QApplication::overrideCursor());
        }
    }

    // Multi-byte characters check that colours land by character index, not by byte. A character
    // counts as inside a tag when the last '<' at or before it comes after the last '>' before it,
    // so a tag's own '>' is inside. At the '>' of <p>, gt is the previous tag's '>', giving inTag.
    // One character later, gt is that '>', giving plain.
    void nonAsciiTextColoursTheRightCharacters() {
        QString text;
        for (int i = 0; i < 20; ++i)
            text += QString::fromUtf8("é€<p>ü</p>\r\n<b>ñ</b>");
        ed->SetText(text);
        ColorizeDocument(false);
        const QString again = ed->Text();
        QCOMPARE(again, text);
        for (int i = 0; i < text.size(); ++i) {
            const int lt = int(text.lastIndexOf('<', i));
            const int gt = int(text.lastIndexOf('>', i - 1));
            const bool inTag = lt >= 0 && lt > gt;
            const quint32 want = !inTag                          ? kPlain
                                 : text.mid(lt, 3).contains('p') ? kCenterless
                                                                 : kOther;
            QCOMPARE(ed->CharColor(i), want);
        }
    }

    void overlappingRunsOnNonAsciiText() {
        // By string, "<a <b>" gives two overlapping runs; the later one wins.
        const QString unit = QString::fromUtf8("é<a <b>€");
        // Each 8-character unit is é<a <b>€. The run from '<' at 1 and the run from '<' at 4 both
        // end at the '>' at 6. So "a" at 2 keeps the first run's colour, while "b" at 5 takes the
        // later kOther.
        ed->SetText(unit.repeated(6));
        ColorizeInserted(0, "</x>", true);
        for (int k = 0; k < 6; ++k) {
            const int at = k * int(unit.size());
            QCOMPARE(ed->CharColor(at), kPlain);
            QCOMPARE(ed->CharColor(at + 2), 16744576u); // "a"
            QCOMPARE(ed->CharColor(at + 5), kOther);    // "b"
            QCOMPARE(ed->CharColor(at + 7), kPlain);
        }
    }

    // With no '<' in the text, the pass leaves colour, hint, cursor, progress window, progress
    // flag and modified flag as they were.
    void documentWithoutTagsIsLeftAlone() {
        ed->SetText("just words and more");
        ed->SetSelStart(5);
        SlotRecord(ActiveDocument)->modified = false;
        ColorizeDocument(true);
        QCOMPARE(ed->CharColor(11), kPlain);
        QCOMPARE(main->panelText(1), QString());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!ColoringInProgress);
        QVERIFY(!frmProgress::instance());
        QVERIFY(!modified());
    }

    void escStopsWithTheFirstPartColouredAndShowsProgress() {
        const QString text = "<p>1</p><p>2</p><p>3</p>";
        for (bool wasModified : {false, true}) {
            ed->SetText(text);
            SlotRecord(ActiveDocument)->modified = wasModified;
            int polls = 0;
            QString frame, hint, caption;
            bool flagged = true;
            // The poll returns false twice, then true, which counts as Esc. flagged starts true
            // and can only turn false, so it shows ColoringInProgress held at every poll. In
            // "<p>1</p><p>2</p>", index 4 is the '<' of </p> and index 9 lies inside the second
            // <p>.
            SetEscPoll([&] {
                if (frmProgress* p = frmProgress::instance()) {
                    frame = p->Frame1->title();
                    caption = p->windowTitle();
                }
                hint = main->panelText(1);
                flagged = flagged && ColoringInProgress;
                return ++polls > 2;
            });
            QVERIFY(RunCommand("mnuColorTags"));
            QCOMPARE(frame, QString("Tag Coloring Progress"));
            QCOMPARE(caption, QString("One moment please..."));
            QCOMPARE(hint, QString("Coloring tags..."));
            QVERIFY(flagged);
            QCOMPARE(ed->CharColor(4), kCenterless); // "</p>" coloured
            QCOMPARE(ed->CharColor(9), kPlain);      // the second "<p>" not reached
            QCOMPARE(modified(), wasModified);
            QVERIFY(!ColoringInProgress);
            QTRY_VERIFY(!frmProgress::instance());
        }
    }

    void closingTheProgressWindowStopsThePass() {
        ed->SetText("<p>1</p><p>2</p><p>3</p>");
        int polls = 0;
        SetEscPoll([&] {
            // Closing the window at the second poll ends the pass before a third poll. Only the
            // first <p> and </p> are coloured, while a later pass reaches index 20, the '<' of the
            // last </p>.
            if (++polls == 2) frmProgress::instance()->close();
            return false;
        });
        ColorizeDocument(true); // the close takes effect at the next poll
        QCOMPARE(polls, 2);
        QCOMPARE(ed->CharColor(4), kCenterless);
        QCOMPARE(ed->CharColor(9), kPlain);
        // The next pass runs to its end.
        ColorizeDocument(true);
        QCOMPARE(ed->CharColor(9), kCenterless);
        QCOMPARE(ed->CharColor(20), kCenterless);
    }

    // The pass reads the editor's own bytes: a change to the text while events are let
    // through ends it (and the new text stays as it is).
    void aChangeToTheTextEndsThePass() {
        // The 16000 characters keep the pass running until the third poll replaces the text.
        // Afterwards the <b> at index 6 of the new text stays plain, and the old text is not put
        // back.
        ed->SetText(QString("<p>1</p>").repeated(2000));
        int polls = 0;
        SetEscPoll([&] {
            if (++polls == 3) ed->SetText("plain <b> text");
            return false;
        });
        ColorizeDocument(false);
        QCOMPARE(polls, 3);
        QCOMPARE(ed->Text(), QString("plain <b> text"));
        QCOMPARE(ed->CharColor(6), kPlain);
        QVERIFY(!ColoringInProgress);
    }

    void keyboardPollSeesEscAndHoldsOtherInput() {
        ed->SetText("<p>1</p><p>2</p>");
        SetEscPoll(nullptr);
        SetEscEventSlice(0); // let pending events through at every poll
        // x is posted before Esc, so both are pending when the pass starts. Afterwards the text is
        // unchanged, so the x never reached the editor. Index 0 stays plain, so Esc ended the pass
        // before its first tag.
        QCoreApplication::postEvent(
            ed, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
        QCoreApplication::postEvent(
            ed, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        ColorizeDocument(false);
        QCOMPARE(ed->Text(), QString("<p>1</p><p>2</p>"));
        QCOMPARE(ed->CharColor(0), kPlain); // stopped before the first tag
        SetEscEventSlice(25);
        // After the pass the keyboard reaches the editor again.
        QTest::keyClick(ed, Qt::Key_Y);
        QCOMPARE(ed->Text(), QString("y<p>1</p><p>2</p>"));
    }

    // After insertion, the text is ab<center>Hi</center><b>after</b>: <center> spans 2 to 9,
    // </center> 12 to 20, and <b> starts at 21. When the last tag is found, the caret ends at 21.
    // With "none", which never occurs, </center> stays plain and the caret stops at 10, just after
    // <center>.
    void colorizeInsertedUpToTheLastTag_data() {
        QTest::addColumn<QString>("lastTag");
        QTest::addColumn<bool>("byString");
        QTest::addColumn<bool>("closingColoured");
        QTest::addColumn<int>("caret");
        // "ab" + "<center>Hi</center>" + "<b>after</b>": the insertion starts at 2.
        QTest::newRow("last tag, by string") << "</center>" << true << true << 21;
        QTest::newRow("last tag, by caret") << "</center>" << false << true << 21;
        QTest::newRow("none") << "none" << true << false << 10;
    }
    void colorizeInsertedUpToTheLastTag() {
        QFETCH(QString, lastTag);
        QFETCH(bool, byString);
        QFETCH(bool, closingColoured);
        QFETCH(int, caret);
        ed->SetText("ab<b>after</b>");
        ed->SetSelStart(2);
        main->setPanelText(1, "Ready");
        const int start = ed->SelStart();
        ed->SetSelText("<center>Hi</center>");
        SlotRecord(ActiveDocument)->modified = false;
        ColorizeInserted(start, lastTag, byString);
        QCOMPARE(ed->CharColor(2), kOther);
        QCOMPARE(ed->CharColor(10), kPlain);
        QCOMPARE(ed->CharColor(20), closingColoured ? kOther : kPlain);
        QCOMPARE(ed->CharColor(21), kPlain); // text after the insertion untouched
        QCOMPARE(ed->SelStart(), caret);
        // Unlike ColorizeDocument, which clears the hint, ColorizeInserted leaves Ready in place.
        QCOMPARE(main->panelText(1), QString("Ready"));
        QVERIFY(!modified());
        QVERIFY(!ColoringInProgress);
        QVERIFY(!QApplication::overrideCursor());
    }

    // TagImgColor is written after the window exists, yet TagColorOf returns it, and IMG matches
    // regardless of case. In "<i>a</i><img src=x><u>", img runs from 8 to 18 and <u> starts at 19.
    // A tag starting within the span 0 to 9 is coloured to its '>', while <u> is not, and the
    // caret ends at 19.
    void colorizeSpanAndTagColorOfReadTheSettings() {
        WriteSetting("Options", "TagImgColor", "4242");
        QCOMPARE(TagColorOf("<IMG src=x>"), 4242u);
        QCOMPARE(TagColorOf("<p>"), kCenterless);
        ed->SetText("<i>a</i><img src=x><u>");
        ColorizeSpan(0, 9, true);
        QCOMPARE(ed->CharColor(9), 4242u);
        QCOMPARE(ed->CharColor(19), kPlain);
        QCOMPARE(ed->SelStart(), 19);
    }
};

QTEST_MAIN(TstColoring)
#include "tst_coloring.moc"
