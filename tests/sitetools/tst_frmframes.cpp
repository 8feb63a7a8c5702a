// The Frames tool on real widgets: a layout filled in and inserted as a user does it,
// the checks and their questions, the sliders and the % box, browsing, the body-tag
// warning, and closing.
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/commondialog.h"
#include "core/engine/settingsstore.h"
#include "core/toolwindow.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "editor/txtfile.h"
#include "mainwindow/mditagforge.h"
#include "sitetools/frmframes.h"
#include "support/testenv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

using namespace tf;

namespace {

// Base colour the tool gives a box that failed a check; marked() tests for it.
const QColor Missing(192, 0, 0);
constexpr quint32 Plain = 16777215; // default EditorFontColor
constexpr quint32 Other = 33023;    // default TagOtherColor

// Joins with CR LF, the line end the inserted text uses.
QString lines(const QStringList& l) {
    return l.join("\r\n");
}

// Focus goes first so focus-driven behaviour, such as the name suggestion, runs as it would for a
// user.
void typeInto(QWidget* w, const QString& text) {
    w->setFocus();
    QTest::keyClicks(w, text);
}

// The focus widget is read again on every press, so repeated Tabs follow the focus as it moves.
void pressKey(Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i)
        QTest::keyClick(QApplication::focusWidget(), key);
}

bool marked(const QLineEdit* box) {
    return box->palette().color(QPalette::Base) == Missing;
}

} // namespace

// init gives each test a fresh environment, main window and one empty document. cleanup takes them
// down in the reverse order.
class TstFrmFrames : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    std::unique_ptr<MDITagforge> frame;
    // Editor of the document opened by init, the target of every insertion.
    TxtFile* ed = nullptr;

    // Opens the tool through its menu command and waits until it is the active window. It returns
    // nullptr on any failure, so each caller QVERIFYs the result.
    frmFrames* open() {
        if (!RunCommand(cmd::mnuFramesItem)) return nullptr;
        frmFrames* d = ToolWindow<frmFrames>::Current();
        if (!d) return nullptr;
        QApplication::setActiveWindow(d);
        if (!QTest::qWaitForWindowActive(d)) return nullptr;
        return d;
    }
    // A real click on the tab's centre, so the page change runs through event handling, which also
    // moves the focus the tests check.
    void clickTab(frmFrames* d, int index) {
        QTabBar* bar = d->SSTabFrame->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    // Sources and names of frames 1 and 2 filled in (layouts A and B need no more).
    void fillTwoFrames(frmFrames* d) {
        d->frame[0].source->setText("left.htm");
        d->frame[0].name->setText("l");
        d->frame[1].source->setText("right.htm");
        d->frame[1].name->setText("r");
    }

  private Q_SLOTS:
    // The environment is made first and destroyed last in cleanup, so it outlives the window and
    // the documents.
    void init() {
        env = std::make_unique<test::TestEnv>();
        frame = std::make_unique<MDITagforge>();
        frame->show();
        QVERIFY(NewDocument());
        ed = ActiveEditor();
        QVERIFY(ed);
    }
    // The tool is deleted if a test left it open. The modified flag of each slot from 1 to
    // SlotCount() is cleared before the main window goes, so no document counts as changed when it
    // closes.
    void cleanup() {
        if (frmFrames* d = ToolWindow<frmFrames>::Current()) delete d;
        for (int s = 1; s <= SlotCount(); ++s)
            if (DocumentSlot* r = SlotRecord(s)) r->modified = false;
        frame.reset();
        ResetDocumentTable();
        env.reset();
    }

    // Layout A turns off frame 3's boxes but not its page. The no-frames text holds three lines
    // plus a final line end, so splitting on LF gives 4 parts. No border choice is selected (-1)
    // and scrolling starts empty.
    void opensWithLayoutAAndDefaults() {
        frmFrames* d = open();
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), "Frames Tool");
        QCOMPARE(d->Layout(), 'a');
        QVERIFY(d->optLayout[0]->isChecked());
        QVERIFY(d->btnOkay->isEnabled());
        QVERIFY(d->frame[0].browse->isEnabled());
        QVERIFY(!d->frame[2].browse->isEnabled());
        QVERIFY(!d->frame[2].source->isEnabled());
        QVERIFY(d->frame[2].page->isEnabled()); // the tab stays selectable
        QCOMPARE(QApplication::focusWidget(), d->frame[0].source);
        QVERIFY(d->chkOnTop->isChecked());
        QVERIFY(d->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(d->txtNoFrames->toPlainText().split('\n').size(), 4);
        QCOMPARE(d->SliderH->value(), 20);
        QCOMPARE(d->lblHorizCurrent->text(), "Frame 1: 20%   Frame 2: 80%");
        QVERIFY(!d->SliderV->isEnabled());
        QVERIFY(d->lblVertCurrent->text().isEmpty());
        for (int k = 0; k < 3; ++k)
            QVERIFY(d->frame[k].noResize->isChecked());
        QCOMPARE(d->frame[0].border->currentIndex(), -1);
        QCOMPARE(d->frame[0].scrolling->currentText(), QString());
    }

    // Layout C filled in through the keyboard and mouse, then inserted and coloured
    // up to the outer frameset's end.
    void layoutCInsertedAndColoured() {
        // The text is 8 characters long, so a caret at 8 sits at its end and the frameset is
        // inserted after it.
        ed->SetText("<html>\r\n");
        ed->SetSelStart(8);
        frmFrames* d = open();
        QVERIFY(d);
        QTest::mouseClick(d->optLayout[2], Qt::LeftButton);
        QCOMPARE(d->Layout(), 'c');
        QVERIFY(d->frame[2].source->isEnabled());

        typeInto(d->frame[0].source, "top.htm");
        pressKey(Qt::Key_Tab, 2); // over the browse button to the name: it suggests "top"
        QCOMPARE(QApplication::focusWidget(), d->frame[0].name);
        QCOMPARE(d->frame[0].name->text(), "top");
        QCOMPARE(d->frame[0].name->selectedText(), "top");
        QTest::keyClicks(d->frame[0].name, "banner");
        pressKey(Qt::Key_Tab);
        // In the margin width box the digit is taken and the letter is refused with exactly one
        // beep.
        const int beeps = env->beeps;
        QTest::keyClicks(QApplication::focusWidget(), "5x");
        QCOMPARE(d->frame[0].marginWidth->text(), "5");
        QCOMPARE(env->beeps, beeps + 1);

        // Clicking a frame tab moves the focus to that frame's Source box.
        clickTab(d, frmFrames::TabFrame2);
        QCOMPARE(QApplication::focusWidget(), d->frame[1].source);
        QTest::keyClicks(d->frame[1].source, "left.htm");
        typeInto(d->frame[1].name, "nav");
        // From the empty starting choice, two steps down reach "no".
        d->frame[1].scrolling->setFocus();
        pressKey(Qt::Key_Down, 2);
        QCOMPARE(d->frame[1].scrolling->currentText(), "no");

        clickTab(d, frmFrames::TabFrame3);
        QCOMPARE(QApplication::focusWidget(), d->frame[2].source);
        QTest::keyClicks(d->frame[2].source, "main.htm");
        // The spaces around " main " are trimmed, as the expected text shows.
        typeInto(d->frame[2].name, " main ");
        typeInto(d->frame[2].spacing, "2");
        d->frame[2].noResize->setFocus();
        // Space unchecks no-resize, so frame 3's line lacks noresize.
        pressKey(Qt::Key_Space);

        clickTab(d, frmFrames::TabDimensions);
        d->SliderH->setFocus();
        pressKey(Qt::Key_PageUp); // 20 -> 30
        d->SliderV->setFocus();
        pressKey(Qt::Key_Right, 5); // 20 -> 25
        QCOMPARE(d->lblHorizCurrent->text(), "Frame 2: 30%   Frame 3: 70%");
        QCOMPARE(d->lblVertCurrent->text(), "Frame 1: 25%   Frame 2 & 3: 75%");

        // OK deletes the tool later. Sending the posted deferred deletes and finding the guard
        // null proves it closed.
        const QPointer<frmFrames> guard(d);
        QTest::mouseClick(d->btnOkay, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        QVERIFY(env->messages.isEmpty());

        // Lower case with only filled fields written. The suggested "top" was selected, so typing
        // replaced it with "banner".
        const QString frameset = lines(
            {"<frameset rows=\"25%,75%\">",
             "   <frame src=\"top.htm\" name=\"banner\" marginwidth=\"5\" noresize> <!-- Row 1 "
             "frame -->",
             "   <frameset cols=\"30%,70%\">",
             "      <frame src=\"left.htm\" name=\"nav\" scrolling=\"no\" noresize> <!-- Row 2, "
             "left frame -->",
             "      <frame src=\"main.htm\" name=\"main\" framespacing=\"2\"> <!-- Row 2, right "
             "frame -->",
             "   </frameset>", "   <noframes>",
             "      You need a frames-capable browser to view this page.",
             "      Try <a href=\"http://www.microsoft.com/ie/\">Internet Explorer</a>",
             "      or <a href=\"http://home.netscape.com/\">Netscape Navigator</a>.",
             "   </noframes>", "</frameset>"});
        // Lists are compared so that a failure shows the line that differs.
        QCOMPARE(ed->Text().split("\r\n"), ("<html>\r\n" + frameset).split("\r\n"));
        // The caret ends after the inserted text and the focus returns to the editor.
        QCOMPARE(ed->SelStart(), ed->TextLength());
        QCOMPARE(ed->window()->focusWidget(), ed);
        // Both colouring passes ran: the outer frameset's end is coloured too.
        const QString text = ed->Text();
        // "</frameset>" has 11 characters, so +10 is its closing '>'. The no-frames text keeps the
        // plain editor colour.
        QCOMPARE(ed->CharColor(text.indexOf("<frameset")), Other);
        QCOMPARE(ed->CharColor(text.lastIndexOf("</frameset>")), Other);
        QCOMPARE(ed->CharColor(text.lastIndexOf("</frameset>") + 10), Other);
        QCOMPARE(ed->CharColor(text.indexOf("You need")), Plain);
    }

    // Layout D with the No-frames page shown. Each OK stops at the first failing check, shows its
    // page, focuses and marks the box.
    void checksInOrderWithTheirQuestions() {
        frmFrames* d = open();
        QVERIFY(d);
        QTest::mouseClick(d->optLayout[3], Qt::LeftButton);
        clickTab(d, frmFrames::TabNoFrames);

        // Frame 1's source first.
        QTest::mouseClick(d->btnOkay, Qt::LeftButton);
        QCOMPARE(env->messages.size(), 1);
        QCOMPARE(env->messages[0].title, "Missing Data");
        QCOMPARE(env->messages[0].text,
                 "The source attribute specifies the location and filename of the framed "
                 "document.\r\n\r\nEnter required data in the SOURCE field.");
        QCOMPARE(d->SSTabFrame->currentIndex(), int(frmFrames::TabFrame1));
        QCOMPARE(QApplication::focusWidget(), d->frame[0].source);
        QVERIFY(marked(d->frame[0].source));
        // The C++ literal is a\b.htm with one backslash, which is doubtful.
        QTest::keyClicks(d->frame[0].source, "a\\b.htm");
        QVERIFY(!marked(d->frame[0].source)); // typing takes the mark away

        // Its name next; focusing the empty name suggests one from the source.
        QTest::mouseClick(d->btnOkay, Qt::LeftButton);
        QCOMPARE(env->messages.size(), 2);
        QVERIFY(env->messages[1].text.endsWith("Enter required data in the NAME field."));
        QCOMPARE(QApplication::focusWidget(), d->frame[0].name);
        QCOMPARE(d->frame[0].name->text(), "a\\b");

        // Then the doubtful file name: No stays, marked and selected.
        env->msgAnswers = {Msg::No};
        QTest::mouseClick(d->btnOkay, Qt::LeftButton);
        QCOMPARE(env->messages.size(), 3);
        QCOMPARE(env->messages[2].title, "Confirm");
        QCOMPARE(env->messages[2].style, Msg::YesNo | Msg::Question | Msg::DefaultButton2);
        QCOMPARE(env->messages[2].text, "The Frame 1 source field does not appear to contain a "
                                        "valid filename.\r\n\r\nProceed anyway?");
        QCOMPARE(QApplication::focusWidget(), d->frame[0].source);
        QVERIFY(marked(d->frame[0].source));
        QCOMPARE(d->frame[0].source->selectedText(), "a\\b.htm");
        d->frame[1].source->setFocus(); // leaving the box takes the mark away
        QVERIFY(!marked(d->frame[0].source));

        // Yes goes on to frame 2.
        env->msgAnswers = {Msg::Yes};
        QTest::mouseClick(d->btnOkay, Qt::LeftButton);
        QCOMPARE(env->messages.size(), 5);
        QVERIFY(env->messages[4].text.endsWith("SOURCE field."));
        QCOMPARE(d->SSTabFrame->currentIndex(), int(frmFrames::TabFrame2));
        QCOMPARE(QApplication::focusWidget(), d->frame[1].source);

        // Frame 3: its name is asked for before its source.
        d->frame[1].source->setText("b.htm");
        d->frame[1].name->setText("b");
        env->msgAnswers = {Msg::Yes};
        QTest::mouseClick(d->btnOkay, Qt::LeftButton);
        QCOMPARE(env->messages.size(), 7);
        QVERIFY(env->messages[6].text.endsWith("NAME field."));
        QCOMPARE(d->SSTabFrame->currentIndex(), int(frmFrames::TabFrame3));
        QCOMPARE(QApplication::focusWidget(), d->frame[2].name);
        QVERIFY(marked(d->frame[2].name));
        // No failed or refused check ever inserts text.
        QVERIFY(ed->Text().isEmpty());
    }

    // Layouts A and B neither check nor write frame 3.
    void layoutALeavesFrame3Alone() {
        frmFrames* d = open();
        QVERIFY(d);
        fillTwoFrames(d);
        // "no dot" would be doubtful if frame 3 were checked. The cleared text gives the one empty
        // line.
        d->frame[2].source->setText("no dot");
        d->txtNoFrames->clear();
        QTest::mouseClick(d->btnOkay, Qt::LeftButton);
        QVERIFY(env->messages.isEmpty());
        QCOMPARE(ed->Text(),
                 lines({"<frameset cols=\"20%,80%\">",
                        "   <frame src=\"left.htm\" name=\"l\" noresize> <!-- Left frame -->",
                        "   <frame src=\"right.htm\" name=\"r\" noresize> <!-- Right frame -->", "",
                        "</frameset>"}));
    }

    // Unchecking % sets the pixel range and turns 20% into 20 × 6 = 120. The unused vertical
    // slider keeps its percent range.
    void slidersAndPercentBox() {
        frmFrames* d = open();
        QVERIFY(d);
        clickTab(d, frmFrames::TabDimensions);
        QTest::mouseClick(d->chkPercent, Qt::LeftButton); // to pixels
        QCOMPARE(d->SliderH->maximum(), 600);
        QCOMPARE(d->SliderH->pageStep(), 40);
        QCOMPARE(d->SliderH->singleStep(), 10);
        QCOMPARE(d->SliderH->value(), 120);
        QCOMPARE(d->lblHorizCurrent->text(), "Frame 1: 120 pixels   Frame 2: *");
        QCOMPARE(d->SliderV->maximum(), 100); // not in use: keeps its range

        const int beeps = env->beeps;
        // A click on the turned-off vertical slider only beeps, once.
        QTest::mouseClick(d->SliderV, Qt::LeftButton);
        QCOMPARE(env->beeps, beeps + 1);

        d->SliderH->setFocus();
        pressKey(Qt::Key_PageDown); // 120 -> 80
        QCOMPARE(d->lblHorizCurrent->text(), "Frame 1: 80 pixels   Frame 2: *");
        QTest::mouseClick(d->chkPercent, Qt::LeftButton); // back to percent: 80 / 6 rounded
        QCOMPARE(d->SliderH->maximum(), 100);
        QCOMPARE(d->SliderH->value(), 13);
        QCOMPARE(d->lblHorizCurrent->text(), "Frame 1: 13%   Frame 2: 87%");

        // A new layout starts both of its sliders at 20.
        QTest::mouseClick(d->optLayout[1], Qt::LeftButton);
        QVERIFY(!d->SliderH->isEnabled());
        QVERIFY(d->lblHorizCurrent->text().isEmpty());
        QCOMPARE(d->SliderV->value(), 20);
        QCOMPARE(d->lblVertCurrent->text(), "Frame 1: 20%   Frame 2: 80%");
        // D uses both sliders, each starting at 20.
        QTest::mouseClick(d->optLayout[3], Qt::LeftButton);
        QCOMPARE(d->lblHorizCurrent->text(), "Frame 2: 20%   Frame 3: 80%");
        QCOMPARE(d->lblVertCurrent->text(), "Frame 1: 20%   Frame 3: 80%");
    }

    // Tab walks each page's controls, then the tab strip, the chosen layout, the buttons
    // and the on-top box, and comes round to the start again.
    void keyboardOrder_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("order");
        const QStringList tail = {"qt_tabwidget_tabbar", "optLayout2", "btnOkay",
                                  "btnCancel",           "btnHelp",    "chkOnTop"};
        QTest::newRow("Frame 1") << int(frmFrames::TabFrame1)
                                 << QStringList{"txtFrame1Source",       "btnBrowse1",
                                                "txtFrame1Name",         "txtFrame1MarginWidth",
                                                "txtFrame1MarginHeight", "txtFrame1FrameSpacing",
                                                "cboFrame1FrameBorder",  "cboFrame1Scrolling",
                                                "chkFrame1NoResize"} +
                                        tail + QStringList{"txtFrame1Source"};
        QTest::newRow("Frame 3") << int(frmFrames::TabFrame3)
                                 << QStringList{"txtFrame3Src",      "btnBrowse3",
                                                "txtFrame3Name",     "txtFrame3MaWidth",
                                                "txtFrame3MaHeight", "txtFrame3Spacing",
                                                "cboFrame3Border",   "cboFrame3Scrolling",
                                                "chkFrame3NoResize"} +
                                        tail + QStringList{"txtFrame3Src"};
        QTest::newRow("No frames")
            << int(frmFrames::TabNoFrames)
            << QStringList{"txtNoFrames",         "btnOkay",    "btnCancel", "btnHelp",
                           "qt_tabwidget_tabbar", "optLayout2", "chkOnTop",  "txtNoFrames"};
        QTest::newRow("Dimensions")
            << int(frmFrames::TabDimensions)
            << QStringList{"SliderH", "chkPercent",          "SliderV",    "btnOkay",  "btnCancel",
                           "btnHelp", "qt_tabwidget_tabbar", "optLayout2", "chkOnTop", "SliderH"};
    }
    // Layout C turns frame 3's page on and makes optLayout2 the button in the chain. order.size()
    // − 1 Tab presses walk the whole cycle.
    void keyboardOrder() {
        QFETCH(int, tab);
        QFETCH(QStringList, order);
        frmFrames* d = open();
        QVERIFY(d);
        QTest::mouseClick(d->optLayout[2], Qt::LeftButton);
        clickTab(d, tab);
        d->findChild<QWidget*>(order[0])->setFocus();
        QStringList walked{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < order.size(); ++i) {
            pressKey(Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, order);
        // Back from the start reaches the on-top box; the arrow keys then choose layouts.
        pressKey(Qt::Key_Backtab, 1);
        QCOMPARE(QApplication::focusWidget(), d->chkOnTop);
        d->optLayout[2]->setFocus();
        pressKey(Qt::Key_Right);
        QCOMPARE(d->Layout(), 'd');
        QVERIFY(d->optLayout[3]->isChecked());
    }

    // A layout chosen by keys moves the focus to the Source box of the frame tab shown,
    // as the mouse does.
    void layoutByKeysFocusesTheSource() {
        // Alt+Y reaches the checked layout button. QTRY waits because the focus moves to the shown
        // frame's Source box after further events.
        frmFrames* d = open();
        QVERIFY(d);
        QTest::keyClick(d, Qt::Key_Y, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), d->optLayout[0]);
        pressKey(Qt::Key_Right);
        QCOMPARE(d->Layout(), 'b');
        QTRY_COMPARE(QApplication::focusWidget(), d->frame[0].source);
        // Tab index 1 is frame 2's page.
        clickTab(d, 1);
        QTest::keyClick(d, Qt::Key_Y, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), d->optLayout[1]);
        pressKey(Qt::Key_Left);
        QCOMPARE(d->Layout(), 'a');
        QTRY_COMPARE(QApplication::focusWidget(), d->frame[1].source);
        QTest::mouseClick(d->optLayout[3], Qt::LeftButton);
        QCOMPARE(d->Layout(), 'd');
        QTRY_COMPARE(QApplication::focusWidget(), d->frame[1].source);
    }

    // F1 and the Help button open the topic of the page shown.
    void helpFollowsThePage() {
        // The viewer records only the anchor after '#' and is reset to nullptr afterwards. Frame
        // pages 1 and 3 share a topic.
        QStringList opened;
        SetHelpViewer([&](const QString& file) { opened << file.section('#', 1); });
        frmFrames* d = open();
        QVERIFY(d);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        clickTab(d, frmFrames::TabNoFrames);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        clickTab(d, frmFrames::TabDimensions);
        QTest::mouseClick(d->btnHelp, Qt::LeftButton);
        clickTab(d, frmFrames::TabFrame3);
        QTest::mouseClick(d->btnHelp, Qt::LeftButton);
        SetHelpViewer(nullptr);
        QCOMPARE(opened, QStringList({"topic470", "topic480", "topic490", "topic470"}));
    }

    void browseTakesTheFileNameOnly() {
        // The DefaultDir setting becomes the Open dialog's start folder. fileAnswers supplies its
        // result, and only the file name part is kept. The tool stays visible and on top
        // afterwards.
        WriteSetting("Options", "DefaultDir", "/srv/site");
        frmFrames* d = open();
        QVERIFY(d);
        env->fileAnswers = {"/srv/site/pages/menu.html"};
        clickTab(d, frmFrames::TabFrame2);
        QTest::mouseClick(d->frame[1].browse, Qt::LeftButton);
        QCOMPARE(env->dialogs.size(), 1);
        QCOMPARE(env->dialogs[0], CommonDialog::Kind::Open);
        const CommonDialog& cd = CommonDialog1();
        QCOMPARE(cd.DialogTitle, "Choose a document for this frame");
        QCOMPARE(cd.DefaultExt, ".html");
        QCOMPARE(cd.InitDir, "/srv/site");
        QVERIFY(cd.Filter.startsWith("Web Pages|*.htm"));
        QVERIFY(cd.Filter.endsWith("|Text Files|*.TXT|All Files|*.*"));
        QCOMPARE(d->frame[1].source->text(), "menu.html");
        QCOMPARE(d->focusWidget(), d->frame[1].source);
        QVERIFY(d->isVisible());
        QVERIFY(d->chkOnTop->isChecked());
        QVERIFY(d->windowFlags() & Qt::WindowStaysOnTopHint);

        env->fileAnswers = {""}; // cancelled: the box keeps its text
        QTest::mouseClick(d->frame[1].browse, Qt::LeftButton);
        QCOMPARE(d->frame[1].source->text(), "menu.html");
    }

    // The caret goes just after the first CR LF. The warning is only an OK message: the frameset
    // is inserted either way.
    void bodyTagWarning_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("warned");
        QTest::newRow("lower before") << "<body>\r\n" << true;
        QTest::newRow("upper after") << "\r\n<BODY BGCOLOR=\"white\">" << true;
        QTest::newRow("mixed case") << "<Body>\r\n" << false;
    }
    void bodyTagWarning() {
        QFETCH(QString, document);
        QFETCH(bool, warned);
        ed->SetText(document);
        ed->SetSelStart(document.indexOf("\r\n") + 2);
        frmFrames* d = open();
        QVERIFY(d);
        fillTwoFrames(d);
        QTest::mouseClick(d->btnOkay, Qt::LeftButton);
        QVERIFY(ed->Text().contains("</frameset>"));
        QCOMPARE(env->messages.size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(env->messages[0].title, "HTML Syntax Warning");
            QCOMPARE(env->messages[0].style, Msg::OKOnly | Msg::Exclamation);
            QCOMPARE(env->messages[0].text,
                     "Body tags (<BODY...>...</BODY>) should not appear in HTML documents "
                     "containing frameset (<FRAMESET...>...</FRAMESET>) tags. You will need to "
                     "delete the body tags for the frames to display correctly.");
        }
    }

    // Esc goes to a box inside the tool. In both ways the tool is deleted and the editor stays
    // empty.
    void cancelAndEscInsertNothing() {
        for (bool esc : {false, true}) {
            frmFrames* d = open();
            QVERIFY(d);
            fillTwoFrames(d);
            const QPointer<frmFrames> guard(d);
            if (esc)
                QTest::keyClick(d->frame[0].source, Qt::Key_Escape);
            else
                QTest::mouseClick(d->btnCancel, Qt::LeftButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(guard.isNull());
            QVERIFY(ed->Text().isEmpty());
        }
    }

    // The tool stays usable with no document open and makes one to insert into.
    void insertsIntoANewDocumentWhenNoneIsOpen() {
        // The tool stays open after its document window closes. OK then makes a new document, so
        // the count goes from 0 to 1.
        frmFrames* d = open();
        QVERIFY(d);
        QVERIFY(ActiveDocumentWindow()->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(OpenDocumentCount, 0);
        QVERIFY(ToolWindow<frmFrames>::Current());
        fillTwoFrames(d);
        QTest::mouseClick(d->btnOkay, Qt::LeftButton);
        QCOMPARE(OpenDocumentCount, 1);
        QVERIFY(ActiveEditor()->Text().startsWith("<frameset cols=\"20%,80%\">"));
    }
};

QTEST_MAIN(TstFrmFrames)
#include "tst_frmframes.moc"
