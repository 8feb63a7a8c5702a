// View in the internal and the external browser: what is shown for each document state
// and answer, the temporary copies, the browser window (an MDI child with its own
// menus, its caption, layouts, closing rules, reloading a saved page), the open-page
// and dial-up windows.
#include "core/api.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/appglobals.h"
#include "core/engine/settingsstore.h"
#include "core/webview.h"
#include "editor/docfixture.h"
#include "mainwindow/netcheck.h"
#include "preview/engine/tempcopy.h"
#include "preview/frmbrowser.h"
#include "preview/frmdialup.h"
#include "preview/frmopenpage.h"
#include "preview/netconnections.h"
#include "preview/preview.h"
#include "support/webscript.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QToolBar>
#include <QtTest>

using namespace tf;
using namespace tf::test;

namespace {

// Collects the captions of the visible top-level menus in menu-bar order. Hidden actions are
// skipped, so the list holds only what a user sees. Tests compare it before and after the browser
// child takes over the menu bar.
QStringList menuTitles(QMenuBar* bar) {
    QStringList out;
    for (QAction* a : bar->actions())
        if (a->isVisible()) out << a->text();
    return out;
}

// A fake connection manager on the PATH: lists two connections and records the
// arguments it is started with, one per line.
struct FakeNmcli {
    // Holds the fake script and the file of recorded arguments. Members are destroyed after the
    // destructor body has run, so PATH is restored before this folder disappears.
    QTemporaryDir dir;
    // Captured before the constructor prepends the fake folder, so the destructor restores exactly
    // the PATH the test started with.
    QByteArray oldPath = qgetenv("PATH");
    // A positive sleepSeconds adds a sleep after the arguments are recorded, so a caller with a
    // time limit sees a run that started but has not finished; 0 makes the script exit at once.
    explicit FakeNmcli(int sleepSeconds = 0) {
        QFile f(dir.filePath("nmcli"));
        f.open(QIODevice::WriteOnly);
        // When the sixth and seventh arguments are "connection" and "show", the script prints two
        // names and exits; one name holds a semicolon and spaces. Any other call writes each
        // argument on its own line to the args file, replacing what was there.
        f.write("#!/bin/sh\n"
                "if [ \"$6\" = \"connection\" ] && [ \"$7\" = \"show\" ]; then\n"
                "  printf 'Home WLAN\\nWork; rm -rf x\\n'; exit 0; fi\n"
                "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                dir.filePath("args").toUtf8() + "\"\n" +
                (sleepSeconds ? "sleep " + QByteArray::number(sleepSeconds) + "\n" : "") +
                "exit 0\n");
        f.close();
        // Without the owner-execute bit the script could not be started through PATH.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Prepending puts this folder ahead of any installed manager, so the fake is found first;
        // the ':' separator is the POSIX form.
        qputenv("PATH", dir.path().toUtf8() + ":" + oldPath);
    }
    ~FakeNmcli() { qputenv("PATH", oldPath); }
    // An empty list means no call has recorded arguments yet or the file cannot be opened.
    // SkipEmptyParts drops the empty piece after the final newline.
    QStringList args() const {
        QFile f(dir.filePath("args"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
};

// The page's vertical scroll position as its script sees it (-1 without an answer).
int scrollY(LazyWebView* view) {
    // When ScriptAnswer gives no value, -1 is returned. It is below any real scroll position, so
    // the QTRY checks that compare against it keep polling.
    const std::optional<QVariant> y = test::ScriptAnswer(view, "window.scrollY");
    return y ? y->toInt() : -1;
}

} // namespace

class TstPreview : public QObject {
    Q_OBJECT
    std::unique_ptr<DocFixture> fx;
    // Paths given to the open handler installed in init, in call order. The external-browser tests
    // read this list instead of starting a desktop program.
    QStringList opened;

    // Writes the bytes to a fixture file, opens it as a document and clears the modified flag, so
    // the document starts saved and unchanged. Returns null when opening fails, which callers
    // check with QVERIFY.
    frmTemplate* savedDocument(const QString& name, const QByteArray& html) {
        const QString path = fx->writeFile(name, html);
        frmTemplate* w = OpenDocument(path);
        if (w) w->SetModified(false);
        return w;
    }

  private Q_SLOTS:
    // Each test gets a fresh fixture and a temp-copy counter back at zero, so its first copy is
    // temp1.htm. The handler records each path and reports success without launching anything.
    void init() {
        fx = std::make_unique<DocFixture>();
        ResetTempCopyCounter();
        opened.clear();
        SetOpenHandler([this](const QString& p) {
            opened << p;
            return true;
        });
    }
    // The handler is removed first so nothing records into a list the next test clears. An open
    // browser child is closed, and the test waits until Current() reports none. Then every slot's
    // modified flag is cleared before the fixture goes.
    void cleanup() {
        SetOpenHandler(nullptr);
        if (frmBrowser* b = frmBrowser::Current()) {
            if (b->SubWindow()) b->SubWindow()->close();
            QTRY_VERIFY(!frmBrowser::Current());
        }
        for (int s = 1; s <= SlotCount(); ++s)
            if (DocumentSlot* r = SlotRecord(s)) r->modified = false;
        fx.reset();
    }

    // ---- what View shows (the external browser: the desktop's handler gets the file)

    void choiceForSavedDocuments_data() {
        // Each row gives a document state, the BeforeViewSave option and the message answer, then
        // what the handler should get and whether the file is rewritten. The rows below show that
        // option 0 asks, 1 saves, 2 shows a temporary copy and 3 shows the file as it is.
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("beforeViewSave");
        QTest::addColumn<int>("answer");    // 0: no question expected
        QTest::addColumn<QString>("shown"); // "file", "temp" or ""
        QTest::addColumn<bool>("savedAgain");
        QTest::newRow("unmodified") << false << 0 << 0 << "file" << false;
        QTest::newRow("ask, Yes") << true << 0 << int(Msg::Yes) << "file" << true;
        QTest::newRow("ask, No") << true << 0 << int(Msg::No) << "file" << false;
        // Cancel opens nothing and leaves the file on disk untouched.
        QTest::newRow("ask, Cancel") << true << 0 << int(Msg::Cancel) << "" << false;
        QTest::newRow("always save") << true << 1 << 0 << "file" << true;
        // Option 2 shows temp1.htm because init reset the counter; the file on disk keeps the old
        // bytes.
        QTest::newRow("temporary copy") << true << 2 << 0 << "temp" << false;
        QTest::newRow("do not save") << true << 3 << 0 << "file" << false;
    }
    void choiceForSavedDocuments() {
        QFETCH(bool, modified);
        QFETCH(int, beforeViewSave);
        QFETCH(int, answer);
        QFETCH(QString, shown);
        QFETCH(bool, savedAgain);
        WriteSetting("Options", "BeforeViewSave", QString::number(beforeViewSave));
        frmTemplate* doc = savedDocument("page.htm", "<p>old</p>");
        QVERIFY(doc);
        if (modified) doc->txtFile->SetText("<p>new</p>");
        // A queued answer is taken by the message box. Rows with 0 queue none and expect no
        // message at all.
        if (answer) fx->env.msgAnswers.push_back(answer);
        QVERIFY(RunCommand(cmd::mnuExternalBrowserItem));
        if (answer) {
            QCOMPARE(fx->env.messages.size(), 1);
            QCOMPARE(fx->env.messages[0].title, QString("Changes will not be reflected"));
            QCOMPARE(fx->env.messages[0].buttons(), int(Msg::YesNoCancel));
            QCOMPARE(fx->env.messages[0].icon(), int(Msg::Question));
        } else {
            QVERIFY(fx->env.messages.isEmpty());
        }
        if (shown.isEmpty()) {
            QVERIFY(opened.isEmpty());
        } else {
            QCOMPARE(opened.size(), 1);
            // "file" rows expect the document's own path; "temp" rows expect the first copy in
            // TempFolder. SamePath is used for the comparison, not string equality.
            const QString expected =
                shown == "file" ? doc->FullPath() : QDir(TempFolder).filePath("temp1.htm");
            QVERIFY2(SamePath(opened[0], expected), qPrintable(opened[0]));
        }
        // The file's bytes show whether the command saved: the new text is there only in rows that
        // expect a save.
        QCOMPARE(DocFixture::readBytes(doc->FullPath()),
                 savedAgain ? QByteArray("<p>new</p>") : QByteArray("<p>old</p>"));
        // The flag stays set only when the document was changed and not saved again. For example,
        // in the "ask, No" row it is true && !false = true.
        QCOMPARE(doc->IsModified(), modified && !savedAgain);
    }

    // An unsaved document is always asked about, whatever the option says.
    void choiceForUnsavedDocuments_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAs"); // the save dialog's answer ("" cancels)
        QTest::addColumn<QString>("shown");
        QTest::newRow("Yes, saved") << int(Msg::Yes) << "new.htm"
                                    << "file";
        QTest::newRow("Yes, save dialog cancelled") << int(Msg::Yes) << ""
                                                    << "";
        QTest::newRow("No: temporary copy") << int(Msg::No) << ""
                                            << "temp";
        QTest::newRow("Cancel") << int(Msg::Cancel) << ""
                                << "";
    }
    // Each row runs under options 1 and 3, so the "not saved" question is shown to come whatever
    // the option says.
    void choiceForUnsavedDocuments() {
        QFETCH(int, answer);
        QFETCH(QString, saveAs);
        QFETCH(QString, shown);
        for (const char* bvs : {"1", "3"}) {
            WriteSetting("Options", "BeforeViewSave", bvs);
            frmTemplate* doc = NewDocument();
            doc->txtFile->SetText("<p>draft</p>");
            const QString caption = doc->Caption();
            // Every pass starts with no messages, no opened paths and the counter at zero, so the
            // second pass also expects temp1.htm.
            fx->env.messages.clear();
            opened.clear();
            ResetTempCopyCounter();
            fx->env.msgAnswers.push_back(answer);
            // Yes leads to the save dialog. An empty file answer cancels it, and the "save dialog
            // cancelled" row then expects nothing shown.
            if (answer == Msg::Yes)
                fx->env.fileAnswers.push_back(saveAs.isEmpty() ? "" : fx->path(saveAs));
            QVERIFY(RunCommand(cmd::mnuExternalBrowserItem));
            QCOMPARE(fx->env.messages.size(), 1);
            QCOMPARE(fx->env.messages[0].title, QString("Document Not Saved"));
            // The text is compared exactly, including the \r\n breaks, the space before the first
            // one and the doubled break before the last sentence.
            QCOMPARE(fx->env.messages[0].text,
                     "The document '" + caption +
                         "' has not been saved. \r\nWould you like to save it now? "
                         "(Recommended)\r\n\r\nChoose Yes to save this document or No to view "
                         "it\r\nusing a temporary copy.");
            if (shown.isEmpty()) {
                QVERIFY(opened.isEmpty());
            } else if (shown == "file") {
                QCOMPARE(opened, QStringList{fx->path(saveAs)});
                QCOMPARE(DocFixture::readBytes(fx->path(saveAs)), QByteArray("<p>draft</p>"));
                // Removing the saved file means the second pass saves to the same name with no
                // file already there.
                QFile::remove(fx->path(saveAs));
            } else {
                QCOMPARE(opened.size(), 1);
                QCOMPARE(QFileInfo(opened[0]).fileName(), QString("temp1.htm"));
            }
            // The flag is cleared before closing, so each pass ends with no changed document left
            // open.
            doc->SetModified(false);
            doc->CloseWindow();
        }
    }

    // ---- the internal browser

    // Runs before any other test loads a page here: nothing of the browser engine
    // exists until View asks for it. Then the copies of two previews count on across
    // both viewers, land in a temporary folder made on demand, and never become
    // recent files; the browser is a child window with its own menus and caption.
    void browserWindowAndTemporaryCopies() {
        // QtTest runs slots in declaration order, and the earlier tests use only the external
        // browser, so no engine should exist yet. Moving this test later would make this check
        // fail.
        QVERIFY(!WebEngineStarted());
        // Deleting the folder shows that writing the copy creates it again.
        QDir(TempFolder).removeRecursively();
        WriteSetting("Options", "IntBrowserViewing", "FullScreen");
        frmTemplate* doc = NewDocument();
        doc->txtFile->SetText("<html><head><title>Draft page</title></head><body>"
                              "<p>Hello</p></body></html>");
        // The frame's menu captions, taken before the browser opens, to compare with the menus
        // after it closes.
        const QStringList framesMenus = menuTitles(fx->main->menuBar());

        // No to the "not saved" question chooses a temporary copy.
        fx->env.msgAnswers.push_back(Msg::No);
        QVERIFY(RunCommand(cmd::mnuInternalBrowserItem));
        frmBrowser* browser = frmBrowser::Current();
        QVERIFY(browser);
        QVERIFY(WebEngineStarted());
        const QString copy = QDir(TempFolder).filePath("temp1.htm");
        QVERIFY(QFile::exists(copy));
        // A child window of the document area, maximised, with full-screen editing on.
        QMdiSubWindow* sub = browser->SubWindow();
        QVERIFY(sub);
        // The spy is attached before the page loads, so it also catches the "Working..." caption,
        // which does not last.
        QSignalSpy captions(sub, &QWidget::windowTitleChanged);
        // The long timeout allows for the first start of the browser engine.
        QTRY_COMPARE_WITH_TIMEOUT(browser->Url(), QUrl::fromLocalFile(copy), 60000);
        QVERIFY(fx->main->mdiArea()->subWindowList().contains(sub));
        QVERIFY(sub->isMaximized());
        QVERIFY(fx->main->FullScreenEdit());
        // Loading shows "Working...", the loaded page its title.
        QTRY_COMPARE_WITH_TIMEOUT(browser->Caption(), QString("Draft page (browser)"), 60000);
        QCOMPARE(sub->windowTitle(), QString("Draft page (browser)"));
        // Scans every recorded title change; the first signal argument carries the new title.
        bool working = false;
        for (const QList<QVariant>& c : captions)
            working = working || c.at(0).toString() == "Working...";
        QVERIFY(working);
        // Its own menus while it is the active child; the tool bars and the tree rest.
        QCOMPARE(menuTitles(fx->main->menuBar()), QStringList({"&Browser", "&Window"}));
        QVERIFY(!fx->main->toolbar(bar::ToolbarStandard)->isEnabled());
        QCOMPARE(fx->main->panelText(4), QString());
        // No history: a beep.
        const int beeps = fx->env.beeps;
        browser->mnuBackItem->trigger();
        browser->mnuForwardItem->trigger();
        QCOMPARE(fx->env.beeps, beeps + 2);

        // The next copy, through the other viewer.
        fx->env.msgAnswers.push_back(Msg::No);
        // The counter is shared by both viewers, so this second copy is temp2.htm.
        QVERIFY(RunCommand(cmd::mnuExternalBrowserItem));
        QCOMPARE(QFileInfo(opened.value(0)).fileName(), QString("temp2.htm"));
        // Temporary copies are never added to the recent files, so RecentFile1 stays empty.
        QVERIFY(ReadSetting("RecentFiles", "RecentFile1").isEmpty());

        // Closing: full-screen editing off, the frame's menus back, the document in front.
        sub->close();
        QTRY_VERIFY(!frmBrowser::Current());
        // Full-screen editing turns off only after the child has gone, so the check waits for it.
        QTRY_VERIFY(!fx->main->FullScreenEdit());
        QCOMPARE(menuTitles(fx->main->menuBar()), framesMenus);
        QVERIFY(doc->SubWindow()->isMaximized());
        doc->SetModified(false);
    }

    void tiledLayouts() {
        // One document serves both tiled layouts in turn.
        frmTemplate* doc = savedDocument("tile.htm", "<title>Tiled</title><p>x</p>");
        for (const char* layout : {"TileHoriz", "TileVert"}) {
            WriteSetting("Options", "IntBrowserViewing", layout);
            QVERIFY(RunCommand(cmd::mnuInternalBrowserItem));
            frmBrowser* browser = frmBrowser::Current();
            QVERIFY(browser);
            // The expected rectangles come from the viewport size. Horizontal tiling gives the
            // document the top half: an 800x600 area gives the document 0,0,800,300, and the
            // browser starts at y 300.
            const QSize area = fx->main->mdiArea()->viewport()->size();
            const QRect d = doc->SubWindow()->geometry();
            const QRect b = browser->SubWindow()->geometry();
            if (QByteArray(layout) == "TileHoriz") {
                QCOMPARE(d, QRect(0, 0, area.width(), area.height() / 2));
                // QRect::bottom() is top + height - 1, so one more is the first row under the
                // document. The two windows touch without overlapping.
                QCOMPARE(b.top(), d.bottom() + 1);
                QCOMPARE(b.width(), area.width());
            } else {
                QCOMPARE(d, QRect(0, 0, area.width() / 2, area.height()));
                QCOMPARE(b.left(), d.right() + 1);
                QCOMPARE(b.height(), area.height());
            }
            // Both tiled layouts turn full-screen editing on.
            QVERIFY(fx->main->FullScreenEdit());
        }
        // View page only: no full-screen editing (it was on from before: it stays).
        WriteSetting("Options", "IntBrowserViewing", "WebPageOnly");
        // Full-screen editing is still on from the tiled runs, and this call turns it off. The
        // check after the command can then show that WebPageOnly does not turn it back on.
        fx->main->DoFullScreenEdit();
        QVERIFY(!fx->main->FullScreenEdit());
        QVERIFY(RunCommand(cmd::mnuInternalBrowserItem));
        QVERIFY(!fx->main->FullScreenEdit());
        QVERIFY(frmBrowser::Current()->SubWindow()->isMaximized());
        // Any document closing closes the browser.
        doc->CloseWindow();
        QTRY_VERIFY(!frmBrowser::Current());
    }

    void savedPageReloadsKeepingItsPlace() {
        WriteSetting("Options", "IntBrowserViewing", "WebPageOnly");
        // Three hundred paragraphs make the page tall enough to scroll more than 1000 pixels.
        QByteArray tall = "<html><head><title>One</title></head><body>";
        for (int i = 0; i < 300; ++i)
            tall += "<p>line " + QByteArray::number(i) + "</p>";
        tall += "</body></html>";
        frmTemplate* doc = savedDocument("reload.htm", tall);
        QVERIFY(RunCommand(cmd::mnuInternalBrowserItem));
        frmBrowser* browser = frmBrowser::Current();
        QTRY_COMPARE_WITH_TIMEOUT(browser->Caption(), QString("One (browser)"), 60000);
        LazyWebView* view = browser->brwWebBrowser;
        // Scrolls by script, waits for the page to report the new position, then keeps the exact
        // value to compare after the reload.
        view->RunJavaScript("window.scrollTo(0, 1200);");
        QTRY_VERIFY(scrollY(view) > 1000);
        const int y = scrollY(view);
        QString text = doc->Text();
        text.replace("<title>One</title>", "<title>Two</title>");
        doc->txtFile->SetText(text);
        // Saving rewrites the file the browser shows. The test expects the new title in the
        // caption, meaning the page reloaded, and the same scroll offset back.
        QVERIFY(doc->Save());
        QTRY_COMPARE_WITH_TIMEOUT(browser->Caption(), QString("Two (browser)"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(scrollY(view), y, 10000);
        doc->CloseWindow();
    }

    // ---- opening a web page

    void openPageDialog() {
        // Starting state: local disk chosen, the address read-only, Okay off until a page is
        // chosen, and Browse as the default button.
        frmOpenPage dlg;
        dlg.show();
        QVERIFY(dlg.optHardDrive->isChecked());
        QVERIFY(dlg.txtThePage->isReadOnly());
        QVERIFY(!dlg.btnOkay->isEnabled());
        QCOMPARE(dlg.btnOkay->toolTip(), QString("Open web page in browser"));
        QCOMPARE(dlg.btnOpen->toolTip(), QString("Browse..."));
        QVERIFY(dlg.btnOpen->isDefault());
        QVERIFY(dlg.btnHelp->isHidden());
        // Internet: an address to complete, all of it selected.
        QTest::mouseClick(dlg.optInternet, Qt::LeftButton);
        QVERIFY(!dlg.txtThePage->isReadOnly());
        QVERIFY(!dlg.btnOpen->isEnabled());
        QCOMPARE(dlg.txtThePage->text(), QString("http://www."));
        QCOMPARE(dlg.txtThePage->selectedText(), QString("http://www."));
        QVERIFY(dlg.btnOkay->isEnabled());
        // Spaces only leave Okay off.
        dlg.txtThePage->clear();
        QTest::keyClicks(dlg.txtThePage, "   ");
        QVERIFY(!dlg.btnOkay->isEnabled());
        // Local disk: the browse button fills the address.
        QTest::mouseClick(dlg.optHardDrive, Qt::LeftButton);
        QVERIFY(dlg.txtThePage->text().isEmpty());
        const QString page = fx->writeFile("local.htm", "<title>Local</title>");
        // The queued file answer is taken by the browse dialog; its title is read back from
        // CommonDialog1 afterwards.
        fx->env.fileAnswers.push_back(page);
        QTest::mouseClick(dlg.btnOpen, Qt::LeftButton);
        QCOMPARE(CommonDialog1().DialogTitle, QString("Choose Web Page"));
        QCOMPARE(dlg.txtThePage->text(), page);
        QVERIFY(dlg.btnOkay->isEnabled());
    }

    void internetWithoutConnectionShowsNothing() {
        // The connection check reports offline. Okay still accepts the dialog, but no browser
        // opens and no message appears.
        SetConnectedHandler([] { return false; });
        frmOpenPage dlg;
        dlg.show();
        QTest::mouseClick(dlg.optInternet, Qt::LeftButton);
        QTest::keyClicks(dlg.txtThePage, "example.org");
        QTest::mouseClick(dlg.btnOkay, Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!frmBrowser::Current());
        QVERIFY(fx->env.messages.isEmpty());
        // Restores the default connection check for later tests.
        SetConnectedHandler(nullptr);
    }

    // Enter follows Okay while the browse button is off ("Internet"), and the browse
    // button again on the local disk; either choice, by mouse or by keys, moves the
    // focus as the choice says.
    void enterFollowsTheEnabledButton() {
        // Offline, so the final Enter only closes the dialog and opens no browser.
        SetConnectedHandler([] { return false; });
        frmOpenPage dlg;
        dlg.show();
        // The focus checks need the dialog to be the active window.
        QApplication::setActiveWindow(&dlg);
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QTRY_COMPARE(QApplication::focusWidget(), dlg.btnOpen);
        dlg.optHardDrive->setFocus(Qt::BacktabFocusReason);
        // The focus starts on the local-disk radio button. Right arrow moves the check to
        // Internet, which sends the focus to the address with its start selected.
        QTest::keyClick(dlg.optHardDrive, Qt::Key_Right);
        QVERIFY(dlg.optInternet->isChecked());
        QTRY_COMPARE(QApplication::focusWidget(), dlg.txtThePage);
        QCOMPARE(dlg.txtThePage->selectedText(), QString("http://www."));
        QVERIFY(dlg.btnOkay->isDefault() && !dlg.btnOpen->isDefault());
        // Back to the local disk: the browse button has the focus and Enter.
        dlg.optInternet->setFocus();
        QTest::keyClick(dlg.optInternet, Qt::Key_Left);
        QVERIFY(dlg.optHardDrive->isChecked());
        QTRY_COMPARE(QApplication::focusWidget(), dlg.btnOpen);
        QVERIFY(dlg.btnOpen->isDefault() && !dlg.btnOkay->isDefault());
        // The mouse, an address typed in lower case, Enter.
        QTest::mouseClick(dlg.optInternet, Qt::LeftButton);
        QTest::keyClick(dlg.txtThePage, Qt::Key_End);
        QTest::keyClicks(dlg.txtThePage, "example.org");
        // Return presses the default button, now Okay, which accepts and hides the dialog.
        QTest::keyClick(dlg.txtThePage, Qt::Key_Return);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!frmBrowser::Current());
        SetConnectedHandler(nullptr);
    }

    void localPageOpensInTheBrowser() {
        NewDocument();
        const QString page = fx->writeFile("shown.htm", "<title>Shown</title>");
        frmOpenPage dlg;
        dlg.show();
        fx->env.fileAnswers.push_back(page);
        // Browse fills the address from the queued file answer; Okay then opens it in the internal
        // browser.
        QTest::mouseClick(dlg.btnOpen, Qt::LeftButton);
        QTest::mouseClick(dlg.btnOkay, Qt::LeftButton);
        frmBrowser* browser = frmBrowser::Current();
        QVERIFY(browser);
        QVERIFY(browser->SubWindow()->isMaximized());
        QVERIFY(fx->main->FullScreenEdit());
        QTRY_COMPARE_WITH_TIMEOUT(browser->Caption(), QString("Shown (browser)"), 60000);
    }

    void fileInBrowserKeepsTheDocumentLimit() {
        // Sets the count to the limit so the command refuses. The count is reset straight after,
        // before the checks, so a failing check cannot leave the limit reached for later tests.
        OpenDocumentCount = MaxOpenDocuments;
        QVERIFY(RunCommand(cmd::mnuOpenInBrowserItem));
        OpenDocumentCount = 0;
        QCOMPARE(fx->env.lastMessage(), QString("Please limit yourself to 50 open documents."));
        QCOMPARE(fx->env.messages.last().title, QString("Too many open documents"));
    }

    // ---- dial-up

    void dialupListsAndStartsConnections() {
        // The fake must be on PATH before the dialog is built, because the list is already filled
        // right after construction.
        FakeNmcli nmcli;
        frmDialup dlg;
        QCOMPARE(dlg.cboDialup->count(), 2);
        QCOMPARE(dlg.cboDialup->currentText(), QString("Home WLAN"));
        // Chooses the second name, the one with a semicolon and spaces.
        dlg.cboDialup->setCurrentIndex(1);
        dlg.show();
        QTest::mouseClick(dlg.btnOkay, Qt::LeftButton);
        // The name is one argument of its own: nothing of it reaches a shell.
        QCOMPARE(nmcli.args(), QStringList({"connection", "up", "id", "Work; rm -rf x"}));
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    void dialupGivesUpAfterItsTimeLimit() {
        // A script that sleeps 30 seconds against a 500 ms limit: the call reports started but not
        // finished, and it returns well within 10 seconds.
        FakeNmcli nmcli(30);
        QElapsedTimer t;
        t.start();
        bool responsive = false;
        // This single-shot timer at 50 ms can fire only if events are handled during the wait.
        QTimer::singleShot(50, [&] { responsive = true; });
        const ConnectResult r = ConnectNetwork("Home WLAN", nullptr, 500);
        QVERIFY(r.started);
        QVERIFY(!r.finished);
        QVERIFY(responsive); // the program went on handling events while it waited
        QVERIFY(t.elapsed() < 10000);
    }

    void noConnectionManagerListsNothing() {
        const QByteArray old = qgetenv("PATH");
        // With no manager on PATH, the list is empty and a start reports that nothing started.
        qputenv("PATH", "/nonexistent");
        QVERIFY(NetworkConnectionNames().isEmpty());
        QVERIFY(!ConnectNetwork("x", nullptr, 100).started);
        qputenv("PATH", old);
    }

    // "Would you like to connect now?" Yes offers the dial-up window.
    void onlineItemOffersTheDialupWindow() {
        int shown = 0;
        // Replaces the dial-up and reachability hooks. The counter shows that Yes calls the
        // dial-up hook once, while the address itself is not opened.
        SetDialUpWindow([&shown] { ++shown; });
        SetReachabilityCheck([] { return false; });
        fx->env.msgAnswers.push_back(Msg::Yes);
        QVERIFY(!OpenOnlineAddress("https://example.org/"));
        QCOMPARE(shown, 1);
        SetReachabilityCheck(nullptr);
        // Puts back a hook that shows the real dial-up window.
        SetDialUpWindow([] { ShowDialup(); });
    }

    // No external browser: F4 says what is missing and what to install, and offers the
    // internal browser. Either nothing can be started (no launcher), or the desktop's
    // launcher starts but finds no browser (it ends with code 3).
    void missingExternalBrowser_data() {
        // Each row gives whether a launcher script exists, the answer to the offer, and the part
        // of the message that names what is missing.
        QTest::addColumn<bool>("launcherRuns");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("missing");
        QTest::newRow("no launcher, internal browser instead")
            << false << int(Msg::Yes)
            << "\"xdg-open\" is not installed.\r\n\r\n"
               "Install the package \"xdg-utils\" and a web browser";
        QTest::newRow("no browser, declined") << true << int(Msg::No)
                                              << "no web browser is installed.\r\n\r\n"
                                                 "Install a web browser";
    }
    void missingExternalBrowser() {
        QFETCH(bool, launcherRuns);
        QFETCH(int, answer);
        QFETCH(QString, missing);
        frmTemplate* doc = savedDocument("page.htm", "<p>here</p>");
        QVERIFY(doc);
        QTemporaryDir bin;
        const QByteArray path = qgetenv("PATH");
        // With a launcher, the handler is removed so the command starts a program from PATH. The
        // script records its first argument in "asked" next to itself and exits with 3.
        if (launcherRuns) {
            // A launcher as the desktop's, finding no program for the page.
            SetOpenHandler(nullptr);
            QFile script(bin.filePath("xdg-open"));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/asked\"\nexit 3\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv("PATH", bin.path().toLocal8Bit() + ":" + path);
        } else {
            // Without a launcher, the handler reports failure, as when nothing can be started.
            SetOpenHandler([](const QString&) { return false; });
        }
        fx->env.msgAnswers.push_back(answer);
        QVERIFY(RunCommand(cmd::mnuExternalBrowserItem));
        // QTRY waits because the launcher runs as a separate process, and its exit code becomes
        // known only later.
        QTRY_COMPARE(fx->env.messages.size(), 1);
        // PATH is restored as soon as the message appears, before the checks.
        qputenv("PATH", path);
        if (launcherRuns)
            QCOMPARE(DocFixture::readBytes(bin.filePath("asked")).trimmed(),
                     QFileInfo(doc->FullPath()).absoluteFilePath().toLocal8Bit());
        const auto& m = fx->env.messages[0];
        QCOMPARE(m.title, QString("No Web Browser"));
        // The message is checked in three parts: a fixed start with the file name, the row's
        // reason, and a fixed end offering the internal browser.
        QVERIFY2(m.text.startsWith("No web browser could be started to show the page "
                                   "\"page.htm\": ") &&
                     m.text.contains(missing) &&
                     m.text.endsWith("(such as the package \"firefox-esr\" or \"chromium\")."
                                     "\r\n\r\nShow the page in the internal browser instead?"),
                 qPrintable(m.text));
        QCOMPARE(m.buttons(), int(Msg::YesNo));
        QCOMPARE(m.icon(), int(Msg::Exclamation));
        // No leaves no browser. Yes opens the internal browser on the saved file itself, since the
        // document is unchanged and needs no copy.
        if (answer == Msg::No) {
            QVERIFY(!frmBrowser::Current());
            return;
        }
        frmBrowser* browser = frmBrowser::Current();
        QVERIFY(browser);
        QTRY_COMPARE_WITH_TIMEOUT(browser->Url(), QUrl::fromLocalFile(doc->FullPath()), 60000);
    }
};

QTEST_MAIN(TstPreview)
#include "tst_preview.moc"
