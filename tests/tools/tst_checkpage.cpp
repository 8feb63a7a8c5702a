// Check Page on real windows: the Problems pane jumps to the right place in the right
// document, its rows follow edits above them (also edits made while the check runs),
// switch with the active document and go with a closed one; Esc stops a big page's
// check; a save checks the page when the option asks for it.
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/registry.h"
#include "core/engine/settingsstore.h"
#include "core/frame.h"
#include "editor/documents.h"
#include "editor/editorfixture.h"
#include "tools/checkpage.h"
#include "tools/problemspane.h"

#include <QLabel>
#include <QTemporaryDir>

using namespace tf;
using namespace tf::test;

namespace {

const QString PageA = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<title>A</title>\r\n</head>\r\n"
                      "<body>\r\n<p>caf\u00e9 <foo>x</foo></p>\r\n<img src=\"a.png\">\r\n"
                      "</body>\r\n</html>\r\n";
const QString PageB = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<title>B</title>\r\n</head>\r\n"
                      "<body>\r\n<bar>y</bar>\r\n</body>\r\n</html>\r\n";

// The row of the pane whose message holds a word (-1: none).
int rowOf(const QString& word) {
    ProblemsModel* m = ProblemsDock()->Model();
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, ProblemsModel::MessageColumn).data().toString().contains(word)) return r;
    return -1;
}

void doubleClick(int row) {
    ProblemsList* list = ProblemsDock()->List();
    const QRect r = list->visualRect(list->model()->index(row, ProblemsModel::MessageColumn));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace

class TstCheckPage : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorFixture> f;

    // Checks the active document and waits for its rows.
    const CheckedPage* check() {
        frmTemplate* w = ActiveDocumentWindow();
        const CheckedPage* before = CheckedPageOf(w);
        if (!RunCommand(cmd::mnuCheckPageItem)) return nullptr;
        if (!QTest::qWaitFor([&] { return CheckedPageOf(w) && CheckedPageOf(w) != before; }))
            return nullptr;
        return CheckedPageOf(w);
    }

  private Q_SLOTS:
    void init() { f = std::make_unique<EditorFixture>(); }
    void cleanup() { f.reset(); }

    void theRowsJumpToTheirPlaceInTheirDocument() {
        frmTemplate* a = ActiveDocumentWindow();
        f->setText(PageA);
        QVERIFY(!ProblemsDock()->isVisible()); // until the first check
        QVERIFY(check());
        ProblemsPane* pane = ProblemsDock();
        QVERIFY(pane->isVisible());
        QVERIFY(f->main->action(cmd::mnuProblemsItem)->isChecked());
        QCOMPARE(pane->Summary()->text(), QString("1 error, 3 warnings"));
        QCOMPARE(a->txtFile->Text(), PageA); // the check never changes the text

        frmTemplate* b = NewDocument();
        b->txtFile->SetText(PageB);
        QCOMPARE(pane->Model()->rowCount(), 0); // b has no check yet
        QVERIFY(check());
        QVERIFY(rowOf("<bar>") >= 0);
        QCOMPARE(rowOf("<foo>"), -1);

        a->BringToFront();
        QTRY_VERIFY(rowOf("<foo>") >= 0);
        const int foo = rowOf("<foo>");
        // Line and column count characters: "é" is one.
        QCOMPARE(pane->Model()->LineAndColumn(foo), qMakePair(7, 9));
        doubleClick(foo);
        QCOMPARE(ActiveDocumentWindow(), a);
        QCOMPARE(a->txtFile->SelStart(), PageA.indexOf("<foo>"));
        QCOMPARE(a->txtFile->SelText(), QString("<foo>"));
        QCOMPARE(a->txtFile->GetLineFromChar(a->txtFile->SelStart()), 6);

        // By keyboard: the View item's key takes it to the list, Enter jumps, Esc leaves.
        b->BringToFront();
        QTRY_VERIFY(rowOf("<bar>") >= 0);
        QTest::keyClick(b->txtFile, Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(pane->List()->hasFocus());
        pane->List()->setCurrentIndex(pane->Model()->index(rowOf("<bar>"), 0));
        QTest::keyClick(pane->List(), Qt::Key_Return);
        QCOMPARE(ActiveDocumentWindow(), b);
        QCOMPARE(b->txtFile->SelStart(), PageB.indexOf("<bar>"));
        QCOMPARE(b->txtFile->SelText(), QString("<bar>"));
        QTRY_VERIFY(b->txtFile->hasFocus());

        // The View item hides and shows the pane.
        QVERIFY(RunCommand(cmd::mnuProblemsItem));
        QVERIFY(!pane->isVisible());
        QVERIFY(!f->main->action(cmd::mnuProblemsItem)->isChecked());
        QVERIFY(RunCommand(cmd::mnuProblemsItem));
        QVERIFY(pane->isVisible());
        QVERIFY(f->main->action(cmd::mnuProblemsItem)->isChecked());
    }

    void theRowsFollowEditsAboveThem() {
        TxtFile* ed = f->ed;
        f->setText(PageA);
        // Typed while the check runs: the rows arrive on the text as it is now.
        QVERIFY(RunCommand(cmd::mnuCheckPageItem));
        ed->SetSelStart(PageA.indexOf("<p>"));
        ed->SetSelText("<p>new</p>\r\n");
        frmTemplate* w = ActiveDocumentWindow();
        QTRY_VERIFY(CheckedPageOf(w));
        ProblemsPane* pane = ProblemsDock();
        QCOMPARE(pane->Model()->LineAndColumn(rowOf("<foo>")), qMakePair(8, 9));

        // Typed after the check: a line above and characters before it on its line.
        ed->SetSelStart(0);
        ed->SetSelText("<!-- top -->\r\n");
        ed->SetSelStart(ed->Text().indexOf("caf"));
        ed->SetSelText("xx");
        QCOMPARE(pane->Model()->LineAndColumn(rowOf("<foo>")), qMakePair(9, 11));
        // A removal before it pulls it back.
        ed->Select(0, QString("<!-- top -->\r\n").size());
        ed->SetSelText(QString());
        QCOMPARE(pane->Model()->LineAndColumn(rowOf("<foo>")), qMakePair(8, 11));
        doubleClick(rowOf("<foo>"));
        QCOMPARE(ed->SelStart(), ed->Text().indexOf("<foo>"));
        QCOMPARE(ed->SelText(), QString("<foo>"));

        // The next check starts again from the text.
        QVERIFY(check());
        QCOMPARE(pane->Model()->LineAndColumn(rowOf("<foo>")), qMakePair(8, 11));
    }

    void closingTheDocumentDropsItsRows() {
        f->setText(PageA);
        frmTemplate* w = ActiveDocumentWindow();
        QVERIFY(check());
        QVERIFY(ProblemsDock()->Model()->rowCount() > 0);
        f->env.msgAnswers.push_back(Msg::No); // "Save changes?"
        QVERIFY(w->CloseWindow());
        QCOMPARE(ProblemsDock()->Model()->rowCount(), 0);
        QVERIFY(ProblemsDock()->Summary()->text().isEmpty());
    }

    void escapeStopsTheCheckOfABigPage() {
        QString big = "<!DOCTYPE html>\r\n<html>\r\n<head><title>big</title></head>\r\n<body>\r\n";
        while (big.size() < CheckProgressFrom)
            big += "<p>Some text with a <b>bold</b> word and a <unknown>tag</unknown>.</p>\r\n";
        big += "</body>\r\n</html>\r\n";
        f->setText(big);
        QVERIFY(RunCommand(cmd::mnuCheckPageItem));
        QVERIFY(PageCheckRunning());
        QVERIFY2(Frame()->PanelText(1).startsWith("Checking the page..."),
                 qPrintable(Frame()->PanelText(1)));
        QTest::keyClick(f->ed, Qt::Key_Escape);
        QVERIFY(!PageCheckRunning());
        QCOMPARE(Frame()->PanelText(1), QString("Page check stopped."));
        QTest::qWait(200);
        QVERIFY(!CheckedPageOf(ActiveDocumentWindow()));
        QCOMPARE(f->ed->Text(), big); // Esc went to the check, not the text

        // A new check runs to its end.
        QVERIFY(check());
        QVERIFY(rowOf("<unknown>") >= 0);
        QVERIFY(!Frame()->PanelText(1).startsWith("Checking"));
    }

    void aSaveChecksThePageWhenAsked() {
        QTemporaryDir dir;
        f->setText(PageB);
        frmTemplate* w = ActiveDocumentWindow();
        QVERIFY(w->SaveFile(dir.filePath("b.html"), false));
        QTest::qWait(100);
        QVERIFY(!CheckedPageOf(w)); // off by default
        WriteSetting(OptionsSection, "CheckAfterSave", "1");
        QVERIFY(w->SaveFile(dir.filePath("b.html"), false));
        QTRY_VERIFY(CheckedPageOf(w));
        QVERIFY(rowOf("<bar>") >= 0);
    }
};

QTEST_MAIN(TstCheckPage)
#include "tst_checkpage.moc"
