// The matching tag in a real document window: the indicators under the tag at the
// caret and its partner, and Go to Matching Tag through the frame's keys.
#include "core/commandnames.h"
#include "core/engine/settingsstore.h"
#include "editor/tagmatching.h"
#include "editorfixture.h"

#include <QAction>

using namespace tf;
using namespace tf::test;

namespace {

using Sci = QsciScintillaBase;

// The runs of an indicator, as "start-end" in character positions.
QStringList runsOf(TxtFile* ed, int indicator) {
    QStringList runs;
    const long length = ed->SendScintilla(Sci::SCI_GETLENGTH);
    long pos = 0;
    while (pos < length) {
        const long end = ed->SendScintilla(Sci::SCI_INDICATOREND, indicator, pos);
        if (ed->SendScintilla(Sci::SCI_INDICATORVALUEAT, indicator, pos))
            runs << QString("%1-%2").arg(ed->ByteToChar(pos)).arg(ed->ByteToChar(end));
        if (end <= pos) break;
        pos = end;
    }
    return runs;
}

} // namespace

class TstMatchingTags : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorFixture> f;

    // Moves the caret as the arrow keys would and lets the window settle.
    void caretTo(int pos) {
        f->ed->SetSelStart(pos);
        QCoreApplication::processEvents();
    }

  private Q_SLOTS:
    void init() { f = std::make_unique<EditorFixture>(); }
    void cleanup() { f.reset(); }

    void marksFollowTheCaret_data() {
        QTest::addColumn<int>("caret");
        QTest::addColumn<QStringList>("paired");
        QTest::addColumn<QStringList>("unmatched");
        // 0         1         2         3         4
        // 0123456789012345678901234567890123456789012345678
        // <div><p>a<br></p><!--<p>--></div><b>x<p>y</P>
        QTest::newRow("outer start tag") << 2 << QStringList{"0-5", "27-33"} << QStringList{};
        QTest::newRow("its end tag") << 30 << QStringList{"0-5", "27-33"} << QStringList{};
        QTest::newRow("around a void tag") << 6 << QStringList{"5-8", "13-17"} << QStringList{};
        QTest::newRow("void tag") << 11 << QStringList{} << QStringList{};
        QTest::newRow("in a comment") << 22 << QStringList{} << QStringList{};
        QTest::newRow("unclosed") << 34 << QStringList{} << QStringList{"33-36"};
        QTest::newRow("case apart") << 43 << QStringList{"37-40", "41-45"} << QStringList{};
    }
    void marksFollowTheCaret() {
        QFETCH(int, caret);
        QFETCH(QStringList, paired);
        QFETCH(QStringList, unmatched);
        f->setText("<div><p>a<br></p><!--<p>--></div><b>x<p>y</P>", 0);
        const quint32 before = f->ed->CharColor(caret);
        caretTo(caret);
        QCOMPARE(runsOf(f->ed, MatchingTagMarks::PairIndicator), paired);
        // (a tag without a partner near it is marked once the search beyond is over)
        QTRY_COMPARE(runsOf(f->ed, MatchingTagMarks::UnmatchedIndicator), unmatched);
        QCOMPARE(f->ed->CharColor(caret), before); // marks, not colours
    }

    // Marks leave with the caret, and follow an edit.
    void marksMoveOn() {
        f->setText("<b>x</b> <i>y</i>", 0);
        caretTo(1);
        QCOMPARE(runsOf(f->ed, MatchingTagMarks::PairIndicator), QStringList({"0-3", "4-8"}));
        caretTo(12);
        QCOMPARE(runsOf(f->ed, MatchingTagMarks::PairIndicator), QStringList({"9-12", "13-17"}));
        QTest::keyClicks(f->ed, "<u");
        QCoreApplication::processEvents();
        QCOMPARE(runsOf(f->ed, MatchingTagMarks::UnmatchedIndicator), QStringList()); // typing
        QTest::keyClicks(f->ed, ">");
        QCoreApplication::processEvents();
        QCOMPARE(runsOf(f->ed, MatchingTagMarks::PairIndicator), QStringList());
        QTRY_COMPARE(runsOf(f->ed, MatchingTagMarks::UnmatchedIndicator), QStringList({"12-15"}));
    }

    // A partner far away is marked once the caret rests; Ctrl+] reaches it at once.
    void farPartner() {
        const int n = 400000;
        f->setText("<div>" + QString(n, u'x') + "</div>", 0);
        caretTo(2);
        QCOMPARE(runsOf(f->ed, MatchingTagMarks::PairIndicator), QStringList());
        const QStringList pair{"0-5", QString("%1-%2").arg(n + 5).arg(n + 11)};
        QTRY_COMPARE(runsOf(f->ed, MatchingTagMarks::PairIndicator), pair);
        QTest::keyClick(f->ed, Qt::Key_BracketRight, Qt::ControlModifier);
        QCOMPARE(f->ed->SelStart(), n + 5);
    }

    void editMenuHasTheCommands() {
        QAction* go = f->main->findChild<QAction*>(cmd::mnuMatchingTagItem);
        QAction* select = f->main->findChild<QAction*>(cmd::mnuSelectMatchingTagItem);
        QVERIFY(go && select);
        QCOMPARE(go->text(), QString("&Go to Matching Tag"));
        QCOMPARE(go->shortcut(), QKeySequence("Ctrl+]"));
        QCOMPARE(select->shortcut(), QKeySequence("Ctrl+Shift+]"));
    }

    // Ctrl+] on nested elements of one name jumps between partners; Ctrl+Shift+]
    // selects the element from its start tag through its end tag.
    void ctrlBracketOnNestedMarkup() {
        // 0         1         2
        // 0123456789012345678901234567
        // <div><div>x</div></div>
        f->setText("<div><div>x</div></div>", 2);
        QTest::keyClick(f->ed, Qt::Key_BracketRight, Qt::ControlModifier);
        QCOMPARE(f->ed->SelStart(), 17);
        QCOMPARE(f->ed->SelLength(), 0);
        QTest::keyClick(f->ed, Qt::Key_BracketRight, Qt::ControlModifier);
        QCOMPARE(f->ed->SelStart(), 0);
        f->ed->SetSelStart(13); // in the inner end tag
        QTest::keyClick(f->ed, Qt::Key_BracketRight, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f->ed->SelText(), QString("<div>x</div>"));
        QCOMPARE(f->ed->SelStart(), 5);
        QCOMPARE(long(f->ed->SendScintilla(Sci::SCI_GETCURRENTPOS)), 5L); // caret at the partner
        QCOMPARE(f->env.beeps, 0);
        QCOMPARE(f->ed->Text(), QString("<div><div>x</div></div>"));
    }

    void noPartnerBeeps() {
        f->setText("<p>x <br> <b>y", 12);
        QTest::keyClick(f->ed, Qt::Key_BracketRight, Qt::ControlModifier);
        QCOMPARE(f->env.beeps, 1);
        QCOMPARE(f->ed->SelStart(), 12);
        f->ed->SetSelStart(6); // a void element
        QTest::keyClick(f->ed, Qt::Key_BracketRight, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f->env.beeps, 2);
        QCOMPARE(f->ed->SelLength(), 0);
    }
};

QTEST_MAIN(TstMatchingTags)
#include "tst_matchingtags.moc"
