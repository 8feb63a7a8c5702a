// F1 in each dialog opens that dialog's help topic, as the user reaches it: the dialog
// shown and active, the key pressed where the focus is.
#include "core/commondialog.h"
#include "core/engine/helptopics.h"
#include "options/frmoptions.h"
#include "sitetools/frmimage.h"
#include "startup/frmabout.h"
#include "startup/frmstartup.h"
#include "startup/frmtemplates.h"
#include "support/testenv.h"
#include "tools/frmfont.h"
#include "tools/frmlinks.h"
#include "tools/frmlist.h"
#include "tools/frmtable.h"

#include <QApplication>
#include <QtTest>
#include <functional>
#include <memory>

using namespace tf;

using DialogMaker = std::function<QWidget*()>;
// This registration lets the std::function factory serve as a QTest data column.
Q_DECLARE_METATYPE(DialogMaker)

class TstDialogHelp : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

  private Q_SLOTS:
    void init() { env = std::make_unique<test::TestEnv>(); }
    // The viewer is cleared before the environment goes, because the lambda set in the test holds
    // a reference to a list that has already died.
    void cleanup() {
        SetHelpViewer(nullptr);
        env.reset();
    }

    void f1OpensTheDialogsTopic_data() {
        QTest::addColumn<DialogMaker>("make");
        QTest::addColumn<int>("topic");
        // Each dialog row is paired with the topic its F1 must open: either a number or one of the
        // named topic constants.
        QTest::newRow("table") << DialogMaker([] { return new frmTable; }) << 330;
        QTest::newRow("list") << DialogMaker([] { return new frmList; }) << 310;
        QTest::newRow("links") << DialogMaker([] { return new frmLinks; }) << 300;
        QTest::newRow("font") << DialogMaker([] { return new frmFont; }) << ContentsTopic;
        QTest::newRow("image") << DialogMaker([] { return new frmImage; }) << ContentsTopic;
        QTest::newRow("options") << DialogMaker([] { return new frmOptions; }) << 250;
        QTest::newRow("start-up") << DialogMaker([] { return new frmStartup; }) << StartupTopic;
        QTest::newRow("templates")
            << DialogMaker([] { return new frmTemplates; }) << TemplatesTopic;
        QTest::newRow("about") << DialogMaker([] { return new frmAbout; }) << AboutTopic;
    }
    void f1OpensTheDialogsTopic() {
        QFETCH(DialogMaker, make);
        QFETCH(int, topic);
        QStringList opened;
        // The viewer records the requested file instead of opening it, so the test can compare
        // paths.
        SetHelpViewer([&opened](const QString& file) { opened << file; });
        // The unique_ptr deletes the dialog when the row ends, whether the checks pass or fail.
        std::unique_ptr<QWidget> dialog(make());
        dialog->show();
        dialog->activateWindow();
        // The key is sent only after the dialog is truly active, so F1 reaches it the way a user's
        // key press would.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QWidget* focus = QApplication::focusWidget();
        // Falls back to the dialog itself when nothing inside it holds the focus.
        QTest::keyClick(focus ? focus : dialog.get(), Qt::Key_F1);
        // Exactly one request must arrive, and it must be the path HelpTopicPath gives for the
        // row's topic.
        QCOMPARE(opened, QStringList{HelpTopicPath(topic)});
    }
};

// QTEST_MAIN builds a full QApplication, which the shown and activated dialogs need.
QTEST_MAIN(TstDialogHelp)
#include "tst_dialoghelp.moc"
