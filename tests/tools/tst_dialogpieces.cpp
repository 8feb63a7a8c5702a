// The shared pieces of the tool dialogs on real widgets: the Okay/Cancel/Help row,
// typing limits, digit-only boxes, the digit box with its up/down control, program
// changes, "on top" and one window per tool.
#include "core/commondialog.h"
#include "core/digitbox.h"
#include "core/ontop.h"
#include "core/programchange.h"
#include "core/tooldialog.h"
#include "core/toolwindow.h"
#include "core/typingrules.h"
#include "support/testenv.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTimer>
#include <QtTest>

using namespace tf;
using namespace tf::test;

namespace {

// A shown dialog holding one widget in a grid, focused.
struct Host {
    // Held by value, so the dialog, the grid parented to it and every widget placed in the grid
    // are destroyed when the Host leaves scope at the end of a test. Tests pass show a widget made
    // with new and never delete it.
    QDialog dialog;
    QGridLayout* grid = new QGridLayout(&dialog);
    // Puts the widget in cell 0,0. A test that needs more widgets adds them to grid in other cells
    // before calling this, as the default-button test does with row 1.
    void show(QWidget* w) {
        grid->addWidget(w, 0, 0);
        dialog.show();
        // Key clicks only reach the focused widget of the active window, so the dialog is made
        // active and the widget focused before the wait confirms activation.
        QApplication::setActiveWindow(&dialog);
        w->setFocus();
        // A failed QVERIFY here returns from show only, with the failure recorded; the calling
        // test then carries on.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }
};

// Goes through the system clipboard and Ctrl+V so the box's own paste handling runs as it would
// for a user. Whatever was on the clipboard before is replaced.
void paste(QWidget* w, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
}

// A dialog of the kit: one box, then the row of buttons.
class KitDialog : public ToolDialog {
  public:
    // A horizontal row gets a picture Help button and sits under the box; a vertical row gets a
    // text Help button and sits beside it. 310 is the number the help check later finds as
    // "topic310" in the opened file's anchor.
    explicit KitDialog(Qt::Orientation orientation) {
        box = new QLineEdit(this);
        ButtonRow look;
        look.orientation = orientation;
        look.help = orientation == Qt::Horizontal ? HelpLook::Picture : HelpLook::Text;
        QBoxLayout* row = MakeButtonRow(310, look);
        auto* lay = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::TopToBottom
                                                                 : QBoxLayout::LeftToRight,
                                   this);
        lay->addWidget(box);
        lay->addLayout(row);
        // Only Okay is connected here; Cancel, Esc and the close box are expected to reject with
        // no connection made in this class.
        connect(btnOkay, &QPushButton::clicked, this, &QDialog::accept);
    }
    QLineEdit* box;
};

// Two empty dialog types, so ToolWindow<ToolA> and ToolWindow<ToolB> are separate instantiations,
// each tracking its own window.
class ToolA : public QDialog {
  public:
    using QDialog::QDialog;
};
class ToolB : public QDialog {
  public:
    using QDialog::QDialog;
};

} // namespace

class TstDialogPieces : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

  private Q_SLOTS:
    // Tests compare env->beeps with absolute counts such as 3. That holds only because a new
    // TestEnv is made before each test and dropped after it.
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    // ---- the Okay/Cancel/Help row

    void buttonRowKeysAndHelp_data() {
        // Kept as an int in the table and cast back to Qt::Orientation when fetched.
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("helpText");
        // A picture Help button has empty text and the tooltip "Help"; a text Help button has
        // "&Help" and no tooltip.
        QTest::newRow("row") << int(Qt::Horizontal) << QString();
        QTest::newRow("column") << int(Qt::Vertical) << QString("&Help");
    }
    void buttonRowKeysAndHelp() {
        QFETCH(int, orientation);
        QFETCH(QString, helpText);
        QStringList opened;
        // The viewer gets a file name. section('#', 1) keeps only what follows the first '#', so
        // the check looks at the topic anchor and not the path.
        SetHelpViewer([&](const QString& file) { opened << file.section('#', 1); });
        KitDialog dlg{Qt::Orientation(orientation)};
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(dlg.btnOkay->text(), QString("&Okay"));
        QCOMPARE(dlg.btnCancel->text(), QString("&Cancel"));
        QCOMPARE(dlg.btnHelp->text(), helpText);
        QCOMPARE(dlg.btnHelp->toolTip(), helpText.isEmpty() ? QString("Help") : QString());
        QVERIFY(dlg.btnOkay->isDefault());

        // Tab order: the box, Okay, Cancel, Help.
        dlg.box->setFocus();
        // The casts give the braced list one element type, QWidget*, so the range-for can deduce
        // it.
        for (QWidget* next :
             {(QWidget*)dlg.btnOkay, (QWidget*)dlg.btnCancel, (QWidget*)dlg.btnHelp}) {
            // Each Tab goes to whatever holds focus now, so the loop walks the chain one step at a
            // time from the box.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // The Help button and F1 open the topic.
        QTest::mouseClick(dlg.btnHelp, Qt::LeftButton);
        // F1 is sent to the box rather than the button, so help must answer from any child.
        // Together with the click, that makes two opens of the same topic.
        QTest::keyClick(dlg.box, Qt::Key_F1);
        QCOMPARE(opened, QStringList({"topic310", "topic310"}));
        // Cleared so the viewer lambda, which captures the local list, is not called after this
        // test returns.
        SetHelpViewer(nullptr);

        // Enter on Cancel still goes to Okay, the default button.
        dlg.btnCancel->setFocus();
        // Return is sent while Cancel has focus. The expected Accepted result means the default
        // Okay button takes it, not the focused Cancel.
        QTest::keyClick(dlg.btnCancel, Qt::Key_Return);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(dlg.isHidden());
    }

    void cancelEscAndCloseBoxReject_data() {
        // 0 clicks Cancel, 1 presses Esc in the box, and 2 calls close(), which on a QDialog
        // rejects through its close event.
        QTest::addColumn<int>("way");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }
    void cancelEscAndCloseBoxReject() {
        QFETCH(int, way);
        KitDialog dlg{Qt::Horizontal};
        QSignalSpy rejected(&dlg, &QDialog::rejected);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        dlg.box->setFocus();
        if (way == 0) QTest::mouseClick(dlg.btnCancel, Qt::LeftButton);
        if (way == 1) QTest::keyClick(dlg.box, Qt::Key_Escape);
        if (way == 2) dlg.close();
        // Exactly one rejected signal for each way, so no path rejects twice.
        QCOMPARE(rejected.count(), 1);
        QVERIFY(dlg.isHidden());
    }

    // ---- typing limit

    void typingStopsAtTheLimit() {
        Host h;
        auto* box = new QLineEdit;
        SetTypingLimit(box, 4);
        h.show(box);
        QTest::keyClicks(box, "abcdef");
        QCOMPARE(box->text(), QString("abcd"));
        QCOMPARE(TypingLimit(box), 4);
        // The limit does not use maxLength, which stays at QLineEdit's default of 32767, so text
        // set by the program is not truncated.
        QCOMPARE(box->maxLength(), 32767); // setText is never cut
        // Replacing a selection at the limit works.
        box->selectAll();
        // With all four characters selected, typing z replaces them. The limit is therefore
        // measured on the text after the replacement: 4 - 4 + 1 = 1.
        QTest::keyClicks(box, "z");
        QCOMPARE(box->text(), QString("z"));
    }

    void programTextIsNeverCutAndCanBeDeleted() {
        Host h;
        auto* box = new QLineEdit;
        SetTypingLimit(box, 4);
        h.show(box);
        // 28 characters set by the program stay whole although the limit is 4.
        box->setText("a selection longer than four");
        QCOMPARE(box->text(), QString("a selection longer than four"));
        QTest::keyClick(box, Qt::Key_End);
        // Typing is refused while the text is already over the limit, but deleting still works, as
        // the next steps show.
        QTest::keyClicks(box, "x");
        QCOMPARE(box->text(), QString("a selection longer than four")); // cannot grow
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString("a selection longer than fou"));
        QTest::keyClick(box, Qt::Key_Home);
        // Home then Delete removes the leading "a".
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->text(), QString(" selection longer than fou"));
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString());
        // Once the box is emptied, the limit applies again: six digits typed, four kept.
        QTest::keyClicks(box, "123456");
        QCOMPARE(box->text(), QString("1234"));
    }

    void pasteIsCutToFit() {
        Host h;
        auto* box = new QLineEdit;
        SetTypingLimit(box, 4);
        h.show(box);
        QTest::keyClicks(box, "ab");
        // "ab" leaves two free places, so only "12" of the six pasted characters go in and the
        // caret ends after them at 4.
        paste(box, "123456");
        QCOMPARE(box->text(), QString("ab12"));
        QCOMPARE(box->cursorPosition(), 4);
        box->setCursorPosition(1);
        // With the box full, a paste at position 1 inserts nothing, not even a partial piece.
        paste(box, "zz");
        QCOMPARE(box->text(), QString("ab12")); // full: nothing more goes in
    }

    // ---- digits only

    void digitsOnlyBeepsAndDropsOtherCharacters() {
        Host h;
        auto* box = new QLineEdit;
        SetDigitsOnly(box);
        h.show(box);
        // 'a', the space and 'b' are each dropped with one beep, giving 3.
        QTest::keyClicks(box, "1a2 b3");
        QCOMPARE(box->text(), QString("123"));
        QCOMPARE(env->beeps, 3);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString("12"));
        QTest::keyClick(box, Qt::Key_Left);
        // Left moves the caret before '2', so Delete removes it.
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->text(), QString("1"));
        // A paste holding any non-digit is refused whole rather than filtered. The beep count
        // staying at 3 shows it makes no beep.
        paste(box, "4x");
        QCOMPARE(box->text(), QString("1"));
        // An all-digit paste goes in at the caret, here the end.
        paste(box, "45");
        QCOMPARE(box->text(), QString("145"));
        QCOMPARE(env->beeps, 3);
    }

    void enterStillReachesTheDefaultButton() {
        Host h;
        auto* box = new QLineEdit;
        SetDigitsOnly(box);
        auto* ok = new QPushButton("&Okay");
        ok->setDefault(true);
        // Added to row 1 before show, which then puts the box in row 0 and focuses it.
        h.grid->addWidget(ok, 1, 0);
        QSignalSpy clicked(ok, &QPushButton::clicked);
        h.show(box);
        // Return is not eaten by the digit filter: it reaches the default button and does not
        // count as a bad character.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(env->beeps, 0);
    }

    // ---- digit box

    void digitBoxTakesDigitsUpToItsLength() {
        Host h;
        // As the tests below show, two digits can be typed and steps run from 0 to 99.
        auto* box = new DigitBox(nullptr, 2, 0, 99);
        h.show(box);
        QSignalSpy changed(box, &DigitBox::valueChanged);
        // 'x' beeps and is dropped. '3' is dropped silently because two digits already fill the
        // box, so beeps end at 1.
        QTest::keyClicks(box, "1x23");
        QCOMPARE(box->Text(), QString("12"));
        QCOMPARE(env->beeps, 1);
        // One valueChanged per accepted digit, 1 then 12; the step position follows the typed
        // value.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().at(0).toInt(), 12);
        QCOMPARE(box->StepPosition(), 12);
    }

    void digitBoxMayStayEmpty() {
        Host h;
        auto* box = new DigitBox(nullptr, 2, 0, 99);
        h.show(box);
        QTest::keyClicks(box, "5");
        QTest::keyClick(box, Qt::Key_Backspace);
        // The box may be left empty; it then reads as 0 with step position 0.
        QCOMPARE(box->Text(), QString());
        QVERIFY(box->IsEmpty());
        QCOMPARE(box->Value(), 0);
        QCOMPARE(box->StepPosition(), 0);
        // Tab leaves the box without writing a number into it.
        QTest::keyClick(box, Qt::Key_Tab); // leaving the box leaves it empty
        QCOMPARE(box->Text(), QString());
    }

    void leadingZeroShownAsTypedReadAsNumber() {
        Host h;
        auto* box = new DigitBox(nullptr, 2, 0, 99);
        h.show(box);
        QTest::keyClicks(box, "07");
        // The text is shown as typed, leading zero included, while Value reads 7.
        QCOMPARE(box->Text(), QString("07"));
        QCOMPARE(box->Value(), 7);
        QTest::keyClick(box, Qt::Key_Up);
        // Up steps from the value 7 and rewrites the text as "8", dropping the zero.
        QCOMPARE(box->Text(), QString("8"));
    }

    // The step position is kept apart from the text: an empty box set to position 1 shows "2"
    // after Up and "0" after Down.
    void stepsFromItsOwnPosition_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty box, position 1, up") << 1 << int(Qt::Key_Up) << "2";
        QTest::newRow("empty box, position 1, down") << 1 << int(Qt::Key_Down) << "0";
        QTest::newRow("empty box, position 2, up") << 2 << int(Qt::Key_Up) << "3";
        QTest::newRow("empty box, position 2, down") << 2 << int(Qt::Key_Down) << "1";
        // At 99 Up and at 0 Down change nothing: the box stays empty and no signal is sent.
        QTest::newRow("at the top") << 99 << int(Qt::Key_Up) << "";
        QTest::newRow("at the bottom") << 0 << int(Qt::Key_Down) << "";
    }
    void stepsFromItsOwnPosition() {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(QString, text);
        Host h;
        auto* box = new DigitBox(nullptr, 2, 0, 99);
        // Set before show and with no text, so the one key press is the only change.
        box->SetStepPosition(start);
        h.show(box);
        QSignalSpy changed(box, &DigitBox::valueChanged);
        QTest::keyClick(box, Qt::Key(key));
        QCOMPARE(box->Text(), text);
        QCOMPARE(changed.count(), text.isEmpty() ? 0 : 1);
    }

    void arrowsStepByMouse() {
        Host h;
        auto* box = new DigitBox(nullptr, 2, 0, 99);
        h.show(box);
        box->SetValue(5);
        // The arrow rectangles come from the current style with spin-box options, so the clicks
        // land on the arrows whatever style the test runs under. 5 goes up to 6, then down twice
        // to 4.
        QStyleOptionSpinBox opt;
        opt.initFrom(box);
        opt.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        opt.frame = true;
        const QRect up =
            box->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp, box);
        const QRect down =
            box->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxDown, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, up.center());
        QCOMPARE(box->Text(), QString("6"));
        QTest::mouseClick(box, Qt::LeftButton, {}, down.center());
        QTest::mouseClick(box, Qt::LeftButton, {}, down.center());
        QCOMPARE(box->Text(), QString("4"));
    }

    void programChangesAreQuietAndNeverCut() {
        Host h;
        auto* box = new DigitBox(nullptr, 2, 0, 99);
        h.show(box);
        QSignalSpy changed(box, &DigitBox::valueChanged);
        QSignalSpy edited(box, &DigitBox::edited);
        // SetValue moves the step position to 42 as well.
        box->SetValue(42);
        QCOMPARE(box->StepPosition(), 42);
        // Four digits set by the program stay whole, and the step position is held to the top of
        // the range, 99.
        box->SetText("1234"); // longer than can be typed
        QCOMPARE(box->Text(), QString("1234"));
        QCOMPARE(box->StepPosition(), 99);
        box->Clear();
        QCOMPARE(box->StepPosition(), 0);
        box->SetStepPosition(3);
        // None of SetValue, SetText, Clear and SetStepPosition sends valueChanged or edited.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(edited.count(), 0);
        box->SetText("1234");
        QTest::keyClick(box, Qt::Key_End);
        // Deleting is allowed even above the typing length, and it counts as one edit.
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->Text(), QString("123"));
        QCOMPARE(edited.count(), 1);
    }

    // ---- program changes

    void programChangeGuardsNest() {
        // Guards are keyed on an object, and more than one can be active for the same object at
        // once.
        QObject dialog;
        QLineEdit box;
        int userChanges = 0;
        QObject::connect(&box, &QLineEdit::textChanged, &dialog, [&] {
            // Counts only text changes made while no guard on the dialog is active.
            if (!ProgramChange::Active(&dialog)) ++userChanges;
        });
        {
            ProgramChange loading(&dialog);
            box.setText("loaded");
            {
                ProgramChange inner(&dialog);
                box.setText("again");
            }
            // The inner guard has ended, yet the outer one still marks the dialog, so the next
            // setText is not counted either.
            QVERIFY(ProgramChange::Active(&dialog));
            box.setText("still loading");
        }
        QVERIFY(!ProgramChange::Active(&dialog));
        QCOMPARE(userChanges, 0);
        // With every guard gone, the change counts as the user's.
        box.setText("after");
        QCOMPARE(userChanges, 1);
    }

    // ---- on top

    void onTopSwitchKeepsPlaceAndSize() {
        QDialog window;
        // Placed before show, so the geometry read after exposure is the one the switch must keep.
        window.setGeometry(120, 140, 300, 200);
        QCheckBox* box = MakeOnTopBox(&window);
        QCOMPARE(box->text(), QString("Show this screen 'on top'"));
        QCOMPARE(box->objectName(), QString("chkOnTop"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect before = window.geometry();
        // Changing a top-level widget's window flags in Qt hides it. After each switch the window
        // must therefore be visible again with the same geometry.
        box->click();
        QVERIFY(IsOnTop(&window));
        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), before);
        box->click();
        QVERIFY(!IsOnTop(&window));
        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), before);
    }

    // ---- one window per tool

    void modelessToolIsRaisedNotDuplicated() {
        int made = 0;
        auto make = [&] {
            ++made;
            return new ToolA;
        };
        // The factory runs only when no window of that tool exists; a second call returns the same
        // window and leaves made at 1.
        ToolA* first = ToolWindow<ToolA>::ShowModeless(make);
        QVERIFY(first && first->isVisible());
        QCOMPARE(ToolWindow<ToolA>::ShowModeless(make), first);
        QCOMPARE(made, 1);
        QVERIFY(!ToolWindow<ToolB>::Current()); // each tool has its own window
        // QTRY_VERIFY keeps processing events until the check holds, which lets the window be
        // deleted after close returns.
        first->close();                         // deleted on close
        QTRY_VERIFY(!ToolWindow<ToolA>::Current());
        ToolA* second = ToolWindow<ToolA>::ShowModeless(make);
        QCOMPARE(made, 2);
        // Deleted directly so no window outlives the test.
        delete second;
    }

    void modalToolIsRaisedNotDuplicated() {
        int made = 0;
        auto make = [&] {
            ++made;
            return new ToolB;
        };
        int again = 0;
        // A zero-time timer fires inside the first RunModal's event loop. A second RunModal there
        // returns -1 without making a window, and accepting the running one ends the outer call
        // with Accepted.
        QTimer::singleShot(0, [&] {
            again = ToolWindow<ToolB>::RunModal(make); // the command while it runs
            ToolWindow<ToolB>::Current()->accept();
        });
        QCOMPARE(ToolWindow<ToolB>::RunModal(make), int(QDialog::Accepted));
        QCOMPARE(again, -1);
        QCOMPARE(made, 1);
        // Once the modal run ends, no current window remains for the tool.
        QVERIFY(!ToolWindow<ToolB>::Current());
    }
};

// QTEST_MAIN makes a QApplication, which these widget tests need.
QTEST_MAIN(TstDialogPieces)
#include "tst_dialogpieces.moc"
