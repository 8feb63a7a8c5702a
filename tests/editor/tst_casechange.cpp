// Tag case conversion applied to a document window: the default page, colours,
// one undo step, progress, Esc and the modified flag.
#include "core/commandregistry.h"
#include "core/engine/appglobals.h"
#include "editor/casechange.h"
#include "editor/coloring.h"
#include "editor/documents.h"
#include "editor/txtfile.h"
#include "mainwindow/frmprogress.h"
#include "mainwindow/mditagforge.h"
#include "support/testenv.h"

#include <QGroupBox>
#include <QtTest>
#include <memory>

using namespace tf;

namespace {
// The page in lower case, with lines joined by CR LF and the version text placed in the leading
// comment and in the generator meta tag.
QString defaultPage() {
    const QString v = VersionText();
    return QStringList{
        "<!-- Built by Web_Tagforge " + v + " -->",
        "<html>",
        "<head>",
        "   <title></title>",
        "   <meta name=\"description\" content=\"\">",
        "   <meta name=\"keywords\" content=\"\">",
        "   <meta name=\"author\" content=\"\">",
        "   <meta name=\"generator\" content=\"Web_Tagforge " + v + "\">",
        "   <meta name=\"copyright\" content=\"\">",
        "</head>",
        "<body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#FF0000\" vlink=\"#0000FF\">",
        "",
        "</body>",
        "</html>"}
        .join("\r\n");
}

// The same page with tag and attribute names in capitals. Attribute values such as "description"
// and "#FFFFFF" and the leading comment stay as they were.
QString upperPage() {
    const QString v = VersionText();
    return QStringList{
        "<!-- Built by Web_Tagforge " + v + " -->",
        "<HTML>",
        "<HEAD>",
        "   <TITLE></TITLE>",
        "   <META NAME=\"description\" CONTENT=\"\">",
        "   <META NAME=\"keywords\" CONTENT=\"\">",
        "   <META NAME=\"author\" CONTENT=\"\">",
        "   <META NAME=\"generator\" CONTENT=\"Web_Tagforge " + v + "\">",
        "   <META NAME=\"copyright\" CONTENT=\"\">",
        "</HEAD>",
        "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#FF0000\" VLINK=\"#0000FF\">",
        "",
        "</BODY>",
        "</HTML>"}
        .join("\r\n");
}
} // namespace

// init and cleanup run around every test, so each test starts with a fresh environment, a shown
// main window and one new document.
class TstCaseChange : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestEnv> env;
    std::unique_ptr<MDITagforge> main;
    TxtFile* ed = nullptr;

    // One colour per character, so comparing two results shows any single character whose colour
    // changed.
    QVector<quint32> colours() {
        QVector<quint32> c;
        for (int i = 0; i < ed->TextLength(); ++i)
            c << ed->CharColor(i);
        return c;
    }

  private Q_SLOTS:
    void init() {
        env = std::make_unique<test::TestEnv>();
        main = std::make_unique<MDITagforge>();
        main->show();
        QVERIFY(NewDocument());
        ed = ActiveEditor();
    }
    // The Esc poll is removed first because its lambda captures locals of a test function that has
    // already returned.
    void cleanup() {
        SetEscPoll(nullptr);
        if (SlotRecord(ActiveDocument)) SlotRecord(ActiveDocument)->modified = false;
        main.reset();
        ResetDocumentTable();
        env.reset();
    }

    void defaultPageUpperCasedWithColoursKept() {
        ed->SetText(defaultPage());
        ColorizeDocument(false);
        const QVector<quint32> before = colours();
        SlotRecord(ActiveDocument)->modified = false;
        main->setPanelText(1, "Ready");
        QString frame, hint;
        // The poll is called while the change runs, so it records the progress frame title and the
        // status hint as they are shown. Answering false never stops the run.
        SetEscPoll([&] {
            if (frmProgress* p = frmProgress::instance()) frame = p->Frame1->title();
            hint = main->panelText(1);
            return false;
        });
        QVERIFY(RunCommand("mnuUpperCaseItem"));
        QCOMPARE(ed->Text(), upperPage());
        QCOMPARE(colours(), before);
        QCOMPARE(frame, QString("Tag Uppercasing Progress"));
        QCOMPARE(hint, QString("Changing case of tags.  Press Esc to stop."));
        // After the run the hint is cleared, the document is marked modified, the busy flag and
        // override cursor are gone and the caret is at 0. The progress window closes later, so
        // QTRY_VERIFY waits for it.
        QCOMPARE(main->panelText(1), QString());
        QVERIFY(SlotRecord(ActiveDocument)->modified);
        QVERIFY(!CaseChangeInProgress);
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(ed->SelStart(), 0);
        QTRY_VERIFY(!frmProgress::instance());

        // Back to lower case gives the page as it was.
        QVERIFY(RunCommand("mnuLowerCaseItem"));
        QCOMPARE(frame, QString("Tag Lowercasing Progress"));
        QCOMPARE(ed->Text(), defaultPage());
        QCOMPARE(colours(), before);
    }

    // The whole case change is a single undo step: one undo restores the page and leaves nothing
    // more to undo, and redo brings back the capitals.
    void oneUndoStep() {
        ed->SetText(defaultPage());
        ColorizeDocument(false);
        const QVector<quint32> before = colours();
        QVERIFY(!ed->isUndoAvailable());
        ChangeTagCase("UPPER");
        QVERIFY(ed->isUndoAvailable());
        ed->undo();
        QCOMPARE(ed->Text(), defaultPage());
        QVERIFY(!ed->isUndoAvailable());
        QCOMPARE(colours(), before); // undone runs take the colour of their tag
        ed->redo();
        QCOMPARE(ed->Text(), upperPage());
    }

    // The poll answers true on its third call. "<B>" and "</B>" are already lowered by then and
    // the rest stays. The document still counts as modified because its text did change.
    void escStopsButTheDocumentCountsAsModified() {
        ed->SetText("<B>one</B><I>two</I>");
        SlotRecord(ActiveDocument)->modified = false;
        int polls = 0;
        SetEscPoll([&] { return ++polls > 2; });
        ChangeTagCase("lower");
        QCOMPARE(ed->Text(), QString("<b>one</b><I>two</I>"));
        QVERIFY(SlotRecord(ActiveDocument)->modified);
        QVERIFY(!CaseChangeInProgress);
    }
};

QTEST_MAIN(TstCaseChange)
#include "tst_casechange.moc"
