// Start-up: the default page, the main window's initialisation (folder check,
// pending display options, first-start defaults, the start-up template), the
// dispatch of StartupWith, the first document's hand-over, the splash window and
// the exit clean-up.
#include "editor/docfixture.h"

#include "core/engine/settingsstore.h"
#include "core/startup.h"
#include "startup/frmsplash.h"
#include "startup/frmstartup.h"
#include "startup/startupsequence.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace tf;
using tf::test::DocFixture;

namespace {
// Answers the start-up dialog when it shows: chooses with the given button and presses
// Okay (or Cancel when choose is null).
void answerStartupDialog(std::function<QAbstractButton*(frmStartup*)> choose) {
    // StartupDispatch blocks inside the modal dialog's own event loop, so this 10 ms timer,
    // running in that nested loop, is what answers the dialog.
    auto* poll = new QTimer;
    poll->setInterval(10);
    // The timer is the connection's context object, so deleteLater also ends the connection.
    // Stopping on first sight means the dialog is answered only once.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, choose] {
        auto* dlg = qobject_cast<frmStartup*>(QApplication::activeModalWidget());
        if (!dlg) return;
        poll->stop();
        poll->deleteLater();
        // A null chooser means the dialog is cancelled instead of confirmed.
        if (!choose) {
            QTest::mouseClick(dlg->btnCancel, Qt::LeftButton);
            return;
        }
        QTest::mouseClick(choose(dlg), Qt::LeftButton);
        QTest::mouseClick(dlg->btnOkay, Qt::LeftButton);
    });
    poll->start();
}

// Start as the splash does: initialise, with the first editor holding the focus, and dispatch.
void startUp(DocFixture& fx) {
    // Mirrors the splash's order: the window is initialised, activated and its editor focused
    // before the start-up choice is dispatched.
    InitializeMainWindow(fx.main.get());
    QApplication::setActiveWindow(fx.main.get());
    if (TxtFile* ed = ActiveEditor()) ed->setFocus();
    // StartupChoice is cleared so that a value left over from an earlier row cannot drive the
    // focus hand-over.
    StartupChoice.clear();
    // Pending activation and focus events are delivered here, before dispatch runs.
    QCoreApplication::processEvents();
    StartupDispatch();
}
} // namespace

class TstStartup : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void defaultPageIsExact() {
        const QString page = DefaultPageText("1.0");
        QCOMPARE(
            page,
            QString(
                "<!-- Built by Web_Tagforge 1.0 -->\r\n"
                "<html>\r\n"
                "<head>\r\n"
                "   <title></title>\r\n"
                "   <meta name=\"description\" content=\"\">\r\n"
                "   <meta name=\"keywords\" content=\"\">\r\n"
                "   <meta name=\"author\" content=\"\">\r\n"
                "   <meta name=\"generator\" content=\"Web_Tagforge 1.0\">\r\n"
                "   <meta name=\"copyright\" content=\"\">\r\n"
                "</head>\r\n"
                "<body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#FF0000\" vlink=\"#0000FF\">\r\n"
                "\r\n"
                "</body>\r\n"
                "</html>"));
        // The caret sits between the title tags. Seven characters back is the start of "<title>",
        // and fifteen characters span "<title></title>".
        QCOMPARE(page.mid(DefaultPageCaret - 7, 15), QString("<title></title>"));
    }

    // Each row sets StartupWith and the start-up file, then gives the expected window count, the
    // active caption, whether the default page fills it and how many messages appear.
    void startupWithDispatch_data() {
        QTest::addColumn<QString>("with");
        QTest::addColumn<QString>("file"); // "" absent, "-" present but missing, else content
        QTest::addColumn<int>("windows");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("defaultPage");
        QTest::addColumn<int>("messages");
        QTest::newRow("0 start-up dialog, new blank") << "0"
                                                      << "" << 1 << "Untitled" << false << 0;
        QTest::newRow("1 default template") << "1"
                                            << "" << 2 << "Untitled2" << true << 0;
        QTest::newRow("2 start-up file") << "2"
                                         << "<p>start</p>" << 1 << "start.html" << false << 0;
        QTest::newRow("2 no start-up file") << "2"
                                            << "" << 1 << "Untitled" << true << 0;
        QTest::newRow("2 start-up file deleted") << "2"
                                                 << "-" << 1 << "Untitled" << true << 1;
    }
    void startupWithDispatch() {
        QFETCH(QString, with);
        QFETCH(QString, file);
        QFETCH(int, windows);
        QFETCH(QString, caption);
        QFETCH(bool, defaultPage);
        QFETCH(int, messages);
        DocFixture fx;
        WriteSetting("Options", "StartupWith", with);
        if (file == "-")
            WriteSetting("Options", "StartupFile", fx.path("deleted.html"));
        else if (!file.isEmpty())
            WriteSetting("Options", "StartupFile", fx.writeFile("start.html", file.toUtf8()));
        // Only StartupWith "0" shows the dialog, and the answer is armed beforehand because
        // dispatch blocks on it.
        if (with == "0") answerStartupDialog([](frmStartup* d) { return d->optBlank; });
        startUp(fx);
        // Row "1" is allowed to finish without setting StartupChoiceDone. Every other row must set
        // it.
        QVERIFY(StartupChoiceDone || with == "1");
        QCOMPARE(OpenDocumentCount, windows);
        QCOMPARE(fx.documentWindows(), windows);
        frmTemplate* w = ActiveDocumentWindow();
        QCOMPARE(w->Caption(), caption);
        // The status bar shows the caret's line however the document opened.
        QCoreApplication::processEvents();
        // Panel 4 shows the caret's line. The default page's caret is in the title on its fourth
        // line (comment, html, head, title), so it reads "Line: 4"; every other document reads
        // "Line: 1".
        QCOMPARE(fx.main->panelText(4), QString(defaultPage ? "Line: 4" : "Line: 1"));
        if (defaultPage) {
            QCOMPARE(w->txtFile->Text(), DefaultPageText());
            QCOMPARE(w->txtFile->SelStart(), DefaultPageCaret);
        } else if (!file.isEmpty()) {
            QCOMPARE(w->txtFile->Text(), file);
        } else {
            QCOMPARE(w->txtFile->Text(), QString());
        }
        // In the template row, the first window stays blank.
        if (windows == 2) QCOMPARE(DocumentWindow(1)->txtFile->Text(), QString());
        QCOMPARE(fx.env.messages.size(), messages);
        // The message names the missing file in double quotes.
        if (messages) QVERIFY(fx.env.lastMessage().contains("\"deleted.html\""));
    }

    // Files named on the command line take the place of the start-up dialog and of the
    // untouched first page; files handed over later open beside them, and a file already
    // open only comes to the front (no "already open" message).
    void filesFromOutside() {
        DocFixture fx;
        // With StartupWith "0" the start-up dialog would block, so a pass here also shows that
        // named files skip it.
        WriteSetting("Options", "StartupWith", "0"); // would show the start-up dialog
        const QString a = fx.writeFile("a.html", "<p>a</p>");
        const QString b = fx.writeFile("b.html", "<p>b</p>");
        const QString c = fx.writeFile("c.html", "<p>c</p>");
        // The files must be set before startUp, so that dispatch finds them in place of the
        // dialog.
        SetCommandLineFiles({a, b});
        startUp(fx);
        QVERIFY(StartupChoiceDone);
        QCOMPARE(OpenDocumentCount, 2);
        QStringList captions;
        // Slots run from 1 to SlotCount and can be empty. The captions are then sorted, because
        // the test does not fix the order the files open in.
        for (int i = 1; i <= SlotCount(); ++i)
            if (frmTemplate* w = DocumentWindow(i)) captions << w->Caption();
        captions.sort();
        QCOMPARE(captions, QStringList({"a.html", "b.html"}));

        // "a" is already open and "c" is new, so the count rises only from 2 to 3, and the last
        // file handed over ends in front.
        OpenFilesFromOutside({a, c});
        QCOMPARE(OpenDocumentCount, 3);
        QCOMPARE(ActiveDocumentWindow()->Caption(), QString("c.html"));
        // A file that is already open is only brought to the front: the count stays at 3 and no
        // message is shown.
        OpenFilesFromOutside({a});
        QCOMPARE(OpenDocumentCount, 3);
        QCOMPARE(ActiveDocumentWindow()->Caption(), QString("a.html"));
        QCOMPARE(fx.env.messages.size(), 0);
    }

    // Files named on the command line open while the program starts, before the splash's
    // timer (no splash stands before them); when the timer fires, the start-up choice is
    // left out. With no file named the choice comes with the timer, as always. The
    // timer is driven by hand: these runs never wait for it.
    void namedFilesOpenAtOnce_data() {
        QTest::addColumn<QString>("with");
        QTest::addColumn<bool>("named");
        QTest::newRow("dialog, a file named") << "0" << true;
        QTest::newRow("template, a file named") << "1" << true;
        QTest::newRow("dialog, no file") << "0" << false;
    }
    void namedFilesOpenAtOnce() {
        QFETCH(QString, with);
        QFETCH(bool, named);
        // No DocFixture is used here, so the document table, the start-up globals and the setting
        // are reset by hand.
        test::TestEnv env;
        ResetDocumentTable();
        StartupChoice.clear();
        StartupChoiceDone = false;
        AllDocumentsClosed = false;
        WriteSetting("Options", "StartupWith", with);
        const QString page = QDir(env.dir()).filePath("named.html");
        QFile f(page);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<p>named</p>");
        f.close();
        // An empty list stands for a start with no file named.
        SetCommandLineFiles(named ? QStringList{page} : QStringList{});
        int dialogs = 0;
        auto* poll = new QTimer;
        poll->setInterval(10);
        // No context object is given, so the lambda's reference to dialogs stays valid only until
        // poll is deleted below, while dialogs is still alive.
        QObject::connect(poll, &QTimer::timeout, [&dialogs] {
            if (auto* dlg = qobject_cast<frmStartup*>(QApplication::activeModalWidget())) {
                ++dialogs;
                QTest::mouseClick(dlg->optBlank, Qt::LeftButton);
                QTest::mouseClick(dlg->btnOkay, Qt::LeftButton);
            }
        });
        poll->start();
        {
            frmSplash splash;
            splash.Load();
            QVERIFY(splash.MainWindow()->isVisible());
            // The splash stays hidden when a file was named, while the main window is shown either
            // way.
            QCOMPARE(splash.isVisible(), !named);
            QVERIFY(splash.Timer1->isActive());
            // The timer's interval is 1400 ms.
            QCOMPARE(splash.Timer1->interval(), 1400);
            // Before the timer, the named file has already taken the first document's place, and
            // no dialog has appeared.
            QCOMPARE(OpenDocumentCount, 1);
            QCOMPARE(ActiveDocumentWindow()->Caption(), named ? "named.html" : "Untitled");
            QCOMPARE(dialogs, 0);
            // TimerFired is called directly, so the test never waits the 1400 ms.
            splash.TimerFired();
            QVERIFY(!splash.isVisible());
            // The start-up choice runs only when nothing was named. Either way it is marked done,
            // and the count stays at one.
            QCOMPARE(dialogs, named ? 0 : 1);
            QVERIFY(StartupChoiceDone);
            QCOMPARE(OpenDocumentCount, 1);
            QCOMPARE(ActiveDocumentWindow()->Caption(), named ? "named.html" : "Untitled");
            QCOMPARE(ActiveDocumentWindow()->txtFile->Text(),
                     named ? QString("<p>named</p>") : QString());
        }
        delete poll;
        // The command-line files are cleared so that later tests start with none named.
        ResetDocumentTable();
        SetCommandLineFiles({});
    }

    // A file handed over by a later start before the start-up choice opens at once and
    // takes the choice's place.
    void fileHandedOverBeforeTheChoice() {
        DocFixture fx;
        // If dispatch showed the dialog here, it would block, because no answer is armed.
        WriteSetting("Options", "StartupWith", "0"); // would show the start-up dialog
        SetCommandLineFiles({});
        const QString a = fx.writeFile("a.html", "<p>a</p>");
        InitializeMainWindow(fx.main.get());
        // The handed-over file opens at once, before any dispatch.
        OpenFilesFromOutside({a});
        QCOMPARE(OpenDocumentCount, 1);
        QCOMPARE(ActiveDocumentWindow()->Caption(), QString("a.html"));
        // Dispatch sees that a document has already arrived, so it only marks the choice done.
        StartupDispatch(); // no dialog: it would wait for an answer here
        QVERIFY(StartupChoiceDone);
        QCOMPARE(OpenDocumentCount, 1);
    }

    void firstDocumentFocusRunsTheHandOver() {
        DocFixture fx;
        InitializeMainWindow(fx.main.get());
        // "New Default" is the choice the focus hand-over is expected to carry out.
        StartupChoice = "New Default";
        frmTemplate* w = ActiveDocumentWindow();
        QApplication::setActiveWindow(fx.main.get());
        w->txtFile->setFocus();
        // QTRY is used because the focus change reaches the document through the event loop.
        QTRY_VERIFY(StartupChoiceDone);
        QCOMPARE(w->txtFile->Text(), DefaultPageText());
        QCOMPARE(w->Caption(), QString("Untitled"));
        // The default page goes in unmodified, so slot 1 does not count as edited.
        QVERIFY(!SlotRecord(1)->modified);
    }

    void handOverOpen() {
        DocFixture fx;
        InitializeMainWindow(fx.main.get());
        const QString page = fx.writeFile("site/index.html", "<p>");
        // The queued answer is what the open-file dialog returns when the choice is "Open".
        fx.env.fileAnswers = {page};
        StartupChoice = "Open";
        ActiveDocumentWindow()->GotFocus();
        QVERIFY(StartupChoiceDone);
        QCOMPARE(OpenDocumentCount, 1);
        QCOMPARE(ActiveDocumentWindow()->Caption(), QString("index.html"));
        QCOMPARE(ActiveDocument, 1);

        // A cancelled dialog leaves a blank document.
        DocFixture again;
        InitializeMainWindow(again.main.get());
        // The upper-case spelling also takes the open path. No file answer is queued in this
        // fixture, so the dialog comes back cancelled and a fresh "Untitled1" remains.
        StartupChoice = "OPEN";
        ActiveDocumentWindow()->GotFocus();
        QVERIFY(StartupChoiceDone);
        QCOMPARE(OpenDocumentCount, 1);
        QCOMPARE(ActiveDocumentWindow()->Caption(), QString("Untitled1"));
    }

    void handOverNeverDiscardsTypedText() {
        DocFixture fx;
        InitializeMainWindow(fx.main.get());
        frmTemplate* w = ActiveDocumentWindow();
        // Typing makes the first document no longer untouched.
        QTest::keyClicks(w->txtFile, "typed");
        // The choice here is a file path.
        StartupChoice = fx.writeFile("other.html", "other");
        w->GotFocus();
        QVERIFY(StartupChoiceDone);
        QCOMPARE(OpenDocumentCount, 1);
        // The typed text survives, and the count stays at one, so the other file was not opened
        // beside it either.
        QCOMPARE(w->txtFile->Text(), QString("typed"));
    }

    void handOverRunsOnlyForTheOnlyUnclosedDocument() {
        DocFixture fx;
        InitializeMainWindow(fx.main.get());
        StartupChoice = "New Default";
        // While AllDocumentsClosed is set, the hand-over does not run on focus.
        AllDocumentsClosed = true;
        ActiveDocumentWindow()->GotFocus();
        QVERIFY(!StartupChoiceDone);
        AllDocumentsClosed = false;
        // With a second document open, the active one is no longer the only unclosed one, so
        // focusing it still leaves the choice undone and the editor empty.
        NewDocument();
        ActiveDocumentWindow()->GotFocus();
        QVERIFY(!StartupChoiceDone);
        QCOMPARE(ActiveEditor()->Text(), QString());
    }

    void defaultDirIsRepaired() {
        DocFixture fx;
        const QString gone = fx.path("gone");
        // A default folder that no longer exists is replaced by ProgramFolder, both in the
        // settings and as the current directory.
        WriteSetting("Options", "DefaultDir", gone);
        InitializeMainWindow(fx.main.get());
        QCOMPARE(ReadSetting("Options", "DefaultDir"), ProgramFolder);
        QCOMPARE(QDir::toNativeSeparators(QDir::currentPath()), ProgramFolder);

        DocFixture other;
        // An existing folder is kept and becomes the current directory.
        QDir(other.env.dir()).mkpath("work");
        WriteSetting("Options", "DefaultDir", other.path("work"));
        InitializeMainWindow(other.main.get());
        QCOMPARE(ReadSetting("Options", "DefaultDir"), other.path("work"));
        QCOMPARE(QDir::toNativeSeparators(QDir::currentPath()), other.path("work"));
    }

    void firstStartWritesTheOptions() {
        DocFixture fx;
        // An empty settings store is what marks a first start.
        QVERIFY(SettingsStoreEmpty());
        InitializeMainWindow(fx.main.get());
        // The defaults are compared as the strings stored. The "(absent)" fallback makes a missing
        // key fail visibly instead of matching an empty value.
        const QList<QPair<QString, QString>> expected = {{"EditorFontName", "Courier New"},
                                                         {"EditorFontSize", "10"},
                                                         {"EditorFontColor", "16777215"},
                                                         {"EditorBackColor", "986895"},
                                                         {"TagLinkColor", "16744576"},
                                                         {"TagOtherColor", "33023"},
                                                         {"TagsUpperCase", "0"},
                                                         {"HexColors", "1"},
                                                         {"ColorTagsOnOpen", "1"},
                                                         {"InternalBrowser", "True"},
                                                         {"IntBrowserViewing", "FullScreen"},
                                                         {"StartupWith", "0"},
                                                         {"Default Template", "Use default"},
                                                         {"DefaultDir", ProgramFolder},
                                                         {"ExtStylesheets", "*.css"},
                                                         {"PrtLeftMargin", "0.5"},
                                                         {"PrtResolution", "3"},
                                                         {"BeforeViewSave", "0"}};
        for (const auto& [key, value] : expected)
            QCOMPARE(ReadSetting("Options", key, "(absent)"), value);
        // The first start writes neither a start-up file nor any pending "New" key.
        QVERIFY(!SettingExists("Options", "StartupFile"));
        QVERIFY(!SettingExists("Options", "NewTagLinkColor"));
        QCOMPARE(OpenDocumentCount, 1);
        QCOMPARE(ActiveDocumentWindow()->Caption(), QString("Untitled"));
        // The editor picks up the background value written on the first start.
        QCOMPARE(ActiveEditor()->BackColor(), quint32(986895));

        // Not on a later start.
        DocFixture later;
        // Any stored key, even a recent file, makes the store non-empty, so no defaults are
        // written on this start.
        WriteSetting("RecentFiles", "RecentFile1", later.path("x.html"));
        InitializeMainWindow(later.main.get());
        QVERIFY(!SettingExists("Options", "TagLinkColor"));
    }

    void pendingDisplayOptionsBecomeCurrent() {
        DocFixture fx;
        // Each "New" key replaces its current counterpart, and the pending key is then removed.
        WriteSetting("Options", "TagLinkColor", "1");
        WriteSetting("Options", "NewTagLinkColor", "255");
        WriteSetting("Options", "NewEditorBackColor", "0");
        InitializeMainWindow(fx.main.get());
        QCOMPARE(ReadSetting("Options", "TagLinkColor"), QString("255"));
        QCOMPARE(ReadSetting("Options", "EditorBackColor"), QString("0"));
        QCOMPARE(ReadSetting("Options", "EditorFontName", "(absent)"), QString());
        // Every key starting with "New" must be gone. QVERIFY2 names the first one that remains.
        for (const auto& entry : ListSettings("Options"))
            QVERIFY2(!entry.first.startsWith("New"), qPrintable(entry.first));
        // The open editor takes the promoted background value at once.
        QCOMPARE(ActiveEditor()->BackColor(), quint32(0));
    }

    void exitCleansTheTempFolder() {
        DocFixture fx;
        fx.writeFile("temp/preview1.htm", "a");
        fx.writeFile("temp/TempForm.htm", "b");
        // After an error exit, the temp folder is left alone.
        ClosingAfterError = true;
        ExitCleanUp();
        QVERIFY(QFile::exists(fx.path("temp/preview1.htm")));
        ClosingAfterError = false;
        // A normal exit removes the whole temp folder, not just its files.
        ExitCleanUp();
        QVERIFY(!QFileInfo::exists(TempFolder));
        // Running again with no folder left must not fail.
        ExitCleanUp(); // nothing left to clean
    }

    void splashStartsTheProgram() {
        test::TestEnv env;
        ResetDocumentTable();
        StartupChoice.clear();
        StartupChoiceDone = false;
        WriteSetting("Options", "StartupWith", "1");
        frmSplash splash;
        // The splash has a fixed size and frameless, always-on-top flags. Masking with
        // WindowType_Mask isolates the window type so it can be compared with Qt::SplashScreen.
        QCOMPARE(splash.size(), QSize(403, 250));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(splash.windowFlags() & Qt::WindowType_Mask, Qt::SplashScreen);
        splash.Load();
        splash.Load(); // a second load does nothing
        QCOMPARE(splash.lblCaption->text(), "XKR Web_Tagforge " + VersionText());
        QVERIFY(splash.MainWindow());
        // The frame names the document in front (maximised) once.
        QCOMPARE(splash.MainWindow()->windowTitle(),
                 "XKR Web_Tagforge " + VersionText() + " - [Untitled2]");
        QVERIFY(splash.MainWindow()->isVisible());
        QVERIFY(splash.Timer1->isActive());
        QVERIFY(splash.Timer1->isSingleShot());
        QCOMPARE(splash.Timer1->interval(), 1400);
        QCOMPARE(OpenDocumentCount, 2);
        splash.TimerFired();
        QVERIFY(!splash.isVisible());
        // After the timer, StartupChoice holds "New Default" for StartupWith "1".
        QCOMPARE(StartupChoice, QString("New Default"));
        QImage shot(splash.size(), QImage::Format_RGB32);
        splash.render(&shot);
        // A pixel near the top of the 403×250 image must be the palette's highlight colour, and
        // one near the bottom must be white.
        QCOMPARE(shot.pixelColor(200, 8),
                 splash.palette().color(QPalette::Active, QPalette::Highlight));
        QCOMPARE(shot.pixelColor(200, 240), QColor(Qt::white));
    }
};

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
