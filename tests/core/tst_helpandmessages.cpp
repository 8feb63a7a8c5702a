// Help topics opened through the help viewer hook (Help button and F1), and the
// message for a file that cannot be used.
#include "core/commondialog.h"
#include "core/engine/appglobals.h"
#include "core/engine/helptopics.h"
#include "core/fileerror.h"
#include "core/helptopic.h"
#include "mainwindow/helpviewer.h"
#include "support/testenv.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

using namespace tf;
using namespace tf::test;

class TstHelpAndMessages : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // Holds each file name the help viewer hook is asked to open, in order.
    QStringList opened;

  private Q_SLOTS:
    // Each test gets a fresh environment and a hook that records files instead of showing them.
    void init() {
        env = std::make_unique<TestEnv>();
        opened.clear();
        SetHelpViewer([this](const QString& file) { opened << file; });
    }
    // Clearing the hook keeps later tests from calling into this object's list.
    void cleanup() {
        SetHelpViewer(nullptr);
        env.reset();
    }

    // A numbered topic opens tools.html in HelpFolder with the anchor topic followed by the
    // number. 4242 and ContentsTopic both open HelpFile itself.
    void topicOpensItsPageAndAnchor() {
        ShowHelpTopic(330);
        ShowHelpTopic(4242);
        ShowHelpTopic(ContentsTopic);
        QCOMPARE(opened, QStringList({HelpFolder + QDir::separator() + "tools.html#topic330",
                                      HelpFile, HelpFile}));
    }

    // BindHelp takes a callback that is read at each request. page changes from 350 to 460 between
    // F1 and the button click, and each opened file carries the value current at that moment.
    void helpButtonAndF1OpenTheDialogsTopic() {
        QDialog dialog;
        auto* lay = new QVBoxLayout(&dialog);
        auto* box = new QLineEdit;
        auto* help = new QPushButton("Help");
        lay->addWidget(box);
        lay->addWidget(help);
        int page = 350;
        BindHelp(&dialog, help, [&] { return page; });
        dialog.show();
        // The dialog is made the active window before the key press, and focus goes to the line
        // edit, so F1 starts from a child widget.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_F1);
        page = 460;
        help->click();
        QCOMPARE(opened.size(), 2);
        QVERIFY(opened[0].endsWith("tools.html#topic350"));
        QVERIFY(opened[1].endsWith("tools.html#topic460"));
    }

    // A message with a Help button opens the help contents and stays until answered.
    void messageHelpButtonOpensContents() {
        SetMsgHandler(nullptr); // the real box
        int clicks = 0;
        // Polls every 20 ms for the modal box, pressing Help the first time and Ok the second, and
        // re-arms itself until both are done. The second press can only happen because the box
        // stays up after Help.
        std::function<void()> press = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->isVisible())
                box->button(clicks++ == 0 ? QMessageBox::Help : QMessageBox::Ok)->click();
            if (clicks < 2) QTimer::singleShot(20, press);
        };
        QTimer::singleShot(20, press);
        // MsgBox blocks in the box's event loop while the timer presses the buttons. The Help
        // press opens only HelpFile.
        QCOMPARE(MsgBox("Gone.", Msg::OKOnly | Msg::Critical | Msg::HelpButton, "Missing"),
                 int(Msg::OK));
        QCOMPARE(clicks, 2);
        QCOMPARE(opened, QStringList({HelpFile}));
    }

    void theHelpViewerShowsTheAnchor() {
        // QFINDTESTDATA finds the shipped help pages relative to the test source.
        const QString shipped = QFINDTESTDATA("../../data/help");
        QVERIFY(!shipped.isEmpty());
        InitProgramFolders(QFileInfo(shipped).absolutePath()); // HelpFolder = the shipped pages
        // This time the hook really shows the file, so the viewer's browser can be inspected.
        SetHelpViewer([](const QString& file) { ShowHelpFile(file); });
        ShowHelpTopic(490);
        HelpViewer* viewer = TheHelpViewer(false);
        QVERIFY(viewer);
        const QUrl source = viewer->browser()->source();
        QCOMPARE(source.fileName(), QString("tools.html"));
        QCOMPARE(source.fragment(), QString("topic490"));
        // The page text confirms that the browser loaded the page and not just its address.
        QVERIFY(viewer->browser()->toPlainText().contains("Frames tool: frameset dimensions"));
        delete viewer;
    }

    // A blank reason counts as none, so the text ends with the sentence and no empty line follows.
    // Folder actions name only the folder path, not a file and its directory.
    void fileErrorNamesFileAndReason_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("read") << int(FileAction::Read) << "/data/site/TIPOFDAY.TXT"
                              << "Permission denied"
                              << "The file \"TIPOFDAY.TXT\" in directory\r\n\"/data/site\" could "
                                 "not be read.\r\n\r\nPermission denied"
                              << "Cannot Read File";
        QTest::newRow("write, no reason") << int(FileAction::Write) << "/p/links.tagf"
                                          << " "
                                          << "The file \"links.tagf\" in directory\r\n\"/p\" "
                                             "could not be written."
                                          << "Cannot Write File";
        QTest::newRow("folder") << int(FileAction::ReadFolder) << "/pics"
                                << "The folder does not exist."
                                << "The folder \"/pics\" could not be read.\r\n\r\nThe folder "
                                   "does not exist."
                                << "Cannot Read Folder";
        QTest::newRow("temp folder") << int(FileAction::CreateFolder) << "/p/temp"
                                     << "A file of that name is in the way."
                                     << "The folder \"/p/temp\" could not be created.\r\n\r\nA "
                                        "file of that name is in the way."
                                     << "Cannot Create Folder";
    }
    void fileErrorNamesFileAndReason() {
        QFETCH(int, action);
        QFETCH(QString, path);
        QFETCH(QString, reason);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QCOMPARE(ShowFileError(path, FileAction(action), reason), int(Msg::OK));
        QCOMPARE(env->messages.size(), 1);
        QCOMPARE(env->messages[0].text, text);
        QCOMPARE(env->messages[0].title, title);
        // Each row expects an OK-only box with the exclamation style, recorded in the test
        // environment's messages.
        QCOMPARE(env->messages[0].style, Msg::OKOnly | Msg::Exclamation);
    }
};

QTEST_MAIN(TstHelpAndMessages)
#include "tst_helpandmessages.moc"
