// Sessions: an exit records the saved documents (untitled ones left out) and the next
// start opens them again after the start-up choice, in order, with their carets, first
// visible lines and the active document; a vanished file is named in one message while
// the rest open; with the option off (Options dialog) nothing reopens; an exit a
// document refuses records nothing.
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/session.h"
#include "core/engine/settingsstore.h"
#include "core/toolwindow.h"
#include "editor/docfixture.h"
#include "options/frmoptions.h"
#include "options/optionspages.h"
#include "startup/frmstartup.h"
#include "startup/session.h"
#include "startup/startupsequence.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace tf;
using tf::test::DocFixture;

namespace {

// Picks "Start with blank page" in the start-up dialog once it shows.
void answerStartupDialogBlank() {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        auto* dlg = qobject_cast<frmStartup*>(QApplication::activeModalWidget());
        if (!dlg) return;
        poll->stop();
        poll->deleteLater();
        QTest::mouseClick(dlg->optBlank, Qt::LeftButton, {},
                          QPoint(8, dlg->optBlank->height() / 2));
        QTest::mouseClick(dlg->btnOkay, Qt::LeftButton);
    });
    poll->start();
}

// One start of the program in the fixture's frame, as the splash runs it: initialise,
// the start-up choice (the dialog, answered "blank page"), then the session.
void startUp(DocFixture& fx) {
    fx.main.reset();
    ResetDocumentTable();
    StartupChoice.clear();
    StartupChoiceDone = false;
    AllDocumentsClosed = false;
    fx.main = std::make_unique<MDITagforge>();
    fx.main->show();
    InitializeMainWindow(fx.main.get());
    RecordSessionAtExit(fx.main.get());
    QApplication::setActiveWindow(fx.main.get());
    if (TxtFile* ed = ActiveEditor()) ed->setFocus();
    QCoreApplication::processEvents();
    WriteSetting("Options", "StartupWith", "0");
    answerStartupDialogBlank();
    StartupDispatch();
    ReopenSession();
    QCoreApplication::processEvents();
}

QString page(int lines) {
    QString text = "<html><body>\r\n";
    for (int i = 0; i < lines; ++i)
        text += "<p>line " + QString::number(i) + "</p>\r\n";
    return text + "</body></html>";
}

// The open documents' captions in window order.
QStringList captions(DocFixture& fx) {
    QStringList out;
    for (QMdiSubWindow* sub : fx.main->mdiArea()->subWindowList(QMdiArea::CreationOrder))
        if (auto* w = qobject_cast<frmTemplate*>(sub->widget());
            w && DocumentWindow(w->Slot()) == w)
            out << w->Caption();
    return out;
}

frmTemplate* document(const QString& caption) {
    for (int s = 1; s <= SlotCount(); ++s)
        if (frmTemplate* w = DocumentWindow(s); w && w->Caption() == caption) return w;
    return nullptr;
}

} // namespace

class TstSessions : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void documentsComeBackAsTheyWereLeft() {
        DocFixture fx;
        startUp(fx);
        QCOMPARE(captions(fx), QStringList({"Untitled"}));
        const QString a = fx.writeFile("site/a.html", page(400).toUtf8());
        const QString b = fx.writeFile("site/b.html", page(50).toUtf8());
        const QString c = fx.writeFile("site/c.css", "p { color: red }");
        frmTemplate* wa = OpenDocument(a);
        frmTemplate* wb = OpenDocument(b);
        QVERIFY(OpenDocument(c));
        // A typed untitled page is no part of the session (crash recovery keeps those).
        frmTemplate* scratch = NewDocument();
        scratch->txtFile->SetText("<p>scratch</p>");
        wa->BringToFront();
        wa->txtFile->SetSelStart(30);
        wa->txtFile->setFirstVisibleLine(250);
        wb->BringToFront();
        const int mid = wb->txtFile->TextLength() / 2;
        wb->txtFile->SetSelStart(mid);
        QCOMPARE(wa->txtFile->firstVisibleLine(), 250);
        const bool maximized = wb->SubWindow()->isMaximized();

        fx.env.msgAnswers.push_back(Msg::No); // don't save the scratch page
        QVERIFY(fx.main->close());
        QVERIFY(!AnyDocumentOpen());
        QVERIFY(QFileInfo::exists(SessionFile()));

        startUp(fx);
        // After the start-up choice (the blank page), the session in its order.
        QCOMPARE(captions(fx), QStringList({"Untitled", "a.html", "b.html", "c.css"}));
        QCOMPARE(ActiveDocumentWindow(), document("b.html"));
        QCOMPARE(document("b.html")->txtFile->SelStart(), mid);
        QCOMPARE(document("a.html")->txtFile->SelStart(), 30);
        QCOMPARE(document("a.html")->txtFile->firstVisibleLine(), 250);
        QCOMPARE(document("b.html")->SubWindow()->isMaximized(), maximized);
        QVERIFY(!document("b.html")->IsModified());
        QCOMPARE(fx.env.messages.size(), 1); // the scratch page's question, nothing more

        // A file the start-up choice already opened is not opened twice.
        QVERIFY(fx.main->close());
        WriteSetting("Options", "StartupWith", "2");
        WriteSetting("Options", "StartupFile", b);
        fx.main.reset();
        ResetDocumentTable();
        StartupChoice.clear();
        StartupChoiceDone = false;
        fx.main = std::make_unique<MDITagforge>();
        fx.main->show();
        InitializeMainWindow(fx.main.get());
        QApplication::setActiveWindow(fx.main.get());
        if (TxtFile* ed = ActiveEditor()) ed->setFocus();
        StartupDispatch();
        ReopenSession();
        QStringList opened = captions(fx);
        opened.sort();
        QCOMPARE(opened, QStringList({"a.html", "b.html", "c.css"}));
    }

    void vanishedFilesAreNamedOnce() {
        DocFixture fx;
        startUp(fx);
        const QString a = fx.writeFile("a.html", "<p>a</p>");
        const QString b = fx.writeFile("b.html", "<p>b</p>");
        const QString c = fx.writeFile("c.html", "<p>c</p>");
        for (const QString& p : {a, b, c})
            QVERIFY(OpenDocument(p));
        QVERIFY(fx.main->close());
        QVERIFY(QFile::remove(a));
        QVERIFY(QFile::remove(c));

        startUp(fx);
        QCOMPARE(captions(fx), QStringList({"Untitled", "b.html"}));
        QCOMPARE(fx.env.messages.size(), 1);
        QCOMPARE(fx.env.messages[0].title, QString("Files Not Found"));
        QVERIFY(fx.env.lastMessage().contains(QDir::toNativeSeparators(a)));
        QVERIFY(fx.env.lastMessage().contains(QDir::toNativeSeparators(c)));
        QVERIFY(!fx.env.lastMessage().contains("b.html"));
    }

    void optionOffReopensNothing() {
        DocFixture fx;
        startUp(fx);
        QVERIFY(OpenDocument(fx.writeFile("a.html", "<p>a</p>")));
        // Options, General tab: the box is ticked; untick it and press Okay.
        RunCommand(cmd::mnuOptionsItem);
        frmOptions* dlg = ToolWindow<frmOptions>::Current();
        QVERIFY(dlg);
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        QVERIFY(dlg->pgGeneral->chkReopenSession->isChecked());
        dlg->SSTab1->setCurrentIndex(3);
        QTest::mouseClick(dlg->pgGeneral->chkReopenSession, Qt::LeftButton, {},
                          QPoint(8, dlg->pgGeneral->chkReopenSession->height() / 2));
        QTest::mouseClick(dlg->btnOkay, Qt::LeftButton);
        QCOMPARE(ReadSetting("Options", "ReopenSession"), QString("0"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(fx.main->close());

        startUp(fx);
        QCOMPARE(captions(fx), QStringList({"Untitled"}));
        QVERIFY(fx.env.messages.isEmpty());
    }

    void aRefusedExitRecordsNothing() {
        DocFixture fx;
        startUp(fx);
        QVERIFY(OpenDocument(fx.writeFile("a.html", "<p>a</p>")));
        frmTemplate* typed = NewDocument();
        typed->txtFile->SetText("<p>keep me</p>");
        fx.env.msgAnswers.push_back(Msg::Cancel);
        QVERIFY(!fx.main->close());
        QCoreApplication::processEvents();
        QVERIFY(!QFileInfo::exists(SessionFile()));
        // The exit that follows records what is open then.
        typed->SetModified(false);
        QVERIFY(fx.main->close());
        QCOMPARE(ReadSessionFile().documents.size(), 1);
    }
};

QTEST_MAIN(TstSessions)
#include "tst_sessions.moc"
