// The list and font tools on real widgets: their controls and rules, the missing-data
// checks, and Okay inserting into the document with the caret where it belongs.
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/digitbox.h"
#include "core/engine/settingsstore.h"
#include "core/tooldialog.h"
#include "core/toolwindow.h"
#include "editor/editorfixture.h"
#include "support/modalwindow.h"
#include "tools/frmfont.h"
#include "tools/frmlist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace tf;
using namespace tf::test;

namespace {

using test::whileShown;

} // namespace

// Each test builds a fresh EditorFixture in init and drops it in cleanup; the dialogs are created
// either directly or through their menu commands.
class TstFrmListFont : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorFixture> f;

  private Q_SLOTS:
    void init() { f = std::make_unique<EditorFixture>(); }
    void cleanup() { f.reset(); }

    void listControlsAndTypes() {
        // Built directly with the fixture's main window as parent rather than through the menu
        // command, so no Okay path runs here.
        frmList dlg(f->main.get());
        dlg.show();
        QCOMPARE(dlg.windowTitle(), QString("List Tool"));
        QCOMPARE(dlg.cboList->currentText(), QString("Unordered"));
        QCOMPARE(dlg.cboType->count(), 3);
        // Three bullet types are offered, but none is chosen at first.
        QCOMPARE(dlg.cboType->currentIndex(), -1);
        QCOMPARE(dlg.btnOkay->toolTip(), QString("Insert list"));
        QCOMPARE(dlg.cboList->toolTip(), QString("list type"));
        QCOMPARE(dlg.cboType->toolTip(), QString("bullet type"));
        // Directory and Menu have no types.
        dlg.cboList->setFocus();
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
        // tool's reaction to a user's pick.
        dlg.cboList->setCurrentIndex(1);
        emit dlg.cboList->activated(1);
        QVERIFY(!dlg.cboType->isEnabled() && !dlg.lblType->isEnabled());
        QCOMPARE(dlg.cboType->count(), 0);
        dlg.cboList->setCurrentIndex(3);
        emit dlg.cboList->activated(3);
        QVERIFY(dlg.cboType->isEnabled());
        QCOMPARE(dlg.cboType->itemText(0), QString("Capital letters"));
        // The main window's panel 1 shows a hint for the list-type box.
        QCOMPARE(f->main->PanelText(1), QString("Type of list."));
    }

    void listEnterMakesNewLinesAndOkayInserts() {
        WriteSetting("Options", "TagsUpperCase", "1");
        f->setText("x", 1);
        whileShown<frmList>("mnuListItem", [](frmList* dlg) {
            QCOMPARE(QApplication::focusWidget(), dlg->txtList);
            // While focus is in the item text, Okay is not the default button, so Return starts a
            // new line instead of closing the dialog.
            QVERIFY(!dlg->btnOkay->isDefault());
            QTest::keyClicks(dlg->txtList, "First");
            QTest::keyClick(dlg->txtList, Qt::Key_Return);
            QTest::keyClicks(dlg->txtList, "Second");
            QVERIFY(dlg->isVisible());
            dlg->cboList->setCurrentText("Ordered");
            emit dlg->cboList->activated(3);
            dlg->cboType->setCurrentText("Capital letters");
            dlg->cboType->setFocus();
            // Once focus leaves the text, Okay becomes the default, and Return in the type box
            // presses it.
            QVERIFY(dlg->btnOkay->isDefault());
            QTest::keyClick(dlg->cboType, Qt::Key_Return); // Okay
        });
        // Capital letters map to TYPE="A"; each item goes on its own line indented by three
        // spaces, with CRLF breaks.
        QCOMPARE(f->ed->Text(),
                 QString("x<OL TYPE=\"A\">\r\n   <LI>First\r\n   <LI>Second\r\n</OL>"));
    }

    void listEmptyItemsAreMissingData() {
        frmList dlg(f->main.get());
        dlg.show();
        // Items made only of spaces count as no items at all.
        QTest::keyClicks(dlg.txtList, "   ");
        QTest::mouseClick(dlg.btnOkay, Qt::LeftButton);
        QCOMPARE(f->env.lastMessage(), QString("You must enter at least one list item.\r\n\r\n"
                                               "Enter required data in the LIST ITEM field."));
        QCOMPARE(f->env.messages.last().title, QString("Missing Data"));
        QVERIFY(dlg.isVisible());
        QVERIFY(HasMissingMark(dlg.txtList));
        QCOMPARE(f->ed->Text(), QString());
        QTest::keyClicks(dlg.txtList, "a");
        QVERIFY(!HasMissingMark(dlg.txtList));
        QTest::mouseClick(dlg.btnOkay, Qt::LeftButton);
        // The item keeps its leading spaces once real text is present; tags come out lower case
        // here.
        QCOMPARE(f->ed->Text(), QString("<ul>\r\n   <li>   a\r\n</ul>"));
    }

    // The menu command reuses one font dialog and clears its fields each time it is shown.
    void fontIsMadeOnceAndClearedEachShowing() {
        frmFont* first = nullptr;
        whileShown<frmFont>("mnuFontItem", [&](frmFont* dlg) {
            first = dlg;
            QCOMPARE(dlg->windowTitle(), QString("Font Tool"));
            QCOMPARE(QApplication::focusWidget(), dlg->cboFonts[0]);
            // The backup font stays disabled until the first font box holds text.
            QVERIFY(!dlg->cboFonts[1]->isEnabled());
            QCOMPARE(dlg->cboFonts[1]->toolTip(), QString("\"backup\" font"));
            // What the two lists hold: tst_nameboxes.
            QVERIFY(dlg->cboFonts[0]->count() > 0);
            QCOMPARE(dlg->cboFonts[1]->count(), dlg->cboFonts[0]->count());
            QTest::keyClicks(dlg->cboFonts[0]->lineEdit(), "Arial");
            QVERIFY(dlg->cboFonts[1]->isEnabled());
            QTest::keyClicks(dlg->cboFonts[1]->lineEdit(), "Helvetica");
            QTest::keyClicks(dlg->txtFontSize->Edit(), "3");
            QTest::mouseClick(dlg->chkMinus, Qt::LeftButton);
        });
        whileShown<frmFont>("mnuFontItem", [&](frmFont* dlg) {
            QCOMPARE(dlg, first);
            QCOMPARE(dlg->cboFonts[0]->currentText(), QString());
            QCOMPARE(dlg->cboFonts[1]->currentText(), QString());
            QVERIFY(!dlg->cboFonts[1]->isEnabled());
            QCOMPARE(dlg->txtFontSize->Text(), QString());
            QVERIFY(!dlg->chkMinus->isChecked());
        });
    }

    void fontSubstituteAndSizeRules() {
        // The same instance that Instance() returns is shown directly here, without the menu
        // command.
        frmFont* dlg = frmFont::Instance();
        dlg->show();
        QApplication::setActiveWindow(dlg);
        // The keyboard checks below need the dialog to be the active window first.
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        QTest::keyClicks(dlg->cboFonts[0]->lineEdit(), "Arial");
        QTest::keyClicks(dlg->cboFonts[1]->lineEdit(), "Helvetica");
        // Clearing the font empties and disables the substitute.
        dlg->cboFonts[0]->lineEdit()->selectAll();
        QTest::keyClick(dlg->cboFonts[0]->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(dlg->cboFonts[1]->currentText(), QString());
        QVERIFY(!dlg->cboFonts[1]->isEnabled() && !dlg->lblFonts[1]->isEnabled());
        // Sizes above the maximum become the maximum.
        QTest::keyClicks(dlg->txtFontSize->Edit(), "9");
        // Typing 9 exceeds the maximum, so the box holds 7.
        QCOMPARE(dlg->txtFontSize->Text(), QString("7"));
        QTest::keyClick(dlg->txtFontSize->Edit(), Qt::Key_Backspace);
        // "+" puts 1 into an empty box and limits the size to 2; "-" unticks "+".
        QTest::mouseClick(dlg->chkPlus, Qt::LeftButton);
        // Ticking "+" with an empty size box puts 1 into it.
        QCOMPARE(dlg->txtFontSize->Text(), QString("1"));
        QTest::keyClick(dlg->txtFontSize->Edit(), Qt::Key_Backspace);
        QTest::keyClicks(dlg->txtFontSize->Edit(), "5");
        // With "+" ticked, typing 5 is cut to 2.
        QCOMPARE(dlg->txtFontSize->Text(), QString("2"));
        QTest::mouseClick(dlg->chkMinus, Qt::LeftButton);
        QVERIFY(!dlg->chkPlus->isChecked());
        // Ticking "-" unticks "+", and stepping up from 2 stays at 2, so the limit of 2 also holds
        // under "-".
        dlg->txtFontSize->stepBy(1);
        QCOMPARE(dlg->txtFontSize->Text(), QString("2"));
        // Unticked, the maximum is 7 again.
        QTest::mouseClick(dlg->chkMinus, Qt::LeftButton);
        // With no sign ticked, the limit returns to 7, so 2 stepped by 3 gives 5.
        dlg->txtFontSize->stepBy(3);
        QCOMPARE(dlg->txtFontSize->Text(), QString("5"));
        // Leaving the box empty with a sign ticked puts 1 into it.
        QTest::mouseClick(dlg->chkPlus, Qt::LeftButton);
        // Ticking "+" again cuts the 5 to 2.
        QCOMPARE(dlg->txtFontSize->Text(), QString("2"));
        dlg->txtFontSize->Edit()->setFocus();
        QTest::keyClick(dlg->txtFontSize->Edit(), Qt::Key_Backspace);
        dlg->cboFontColor->setFocus();
        // Emptying the box and then moving focus to the colour box, with "+" still ticked, puts 1
        // back.
        QCOMPARE(dlg->txtFontSize->Text(), QString("1"));
        dlg->reject();
    }

    void fontAllEmptyIsMissingData() {
        frmFont* dlg = frmFont::Instance();
        dlg->show();
        QTest::mouseClick(dlg->btnOkay, Qt::LeftButton);
        QCOMPARE(f->env.lastMessage(),
                 QString("You must specify a font name, size or color first.\r\n\r\n"
                         "Enter required data in at least one of these fields."));
        QCOMPARE(f->env.messages.last().title, QString("Missing Data"));
        QCOMPARE(f->env.messages.last().style, Msg::OKOnly | Msg::Information);
        // With font, colour and size all empty, one Missing Data message is shown and all three
        // fields are marked.
        QVERIFY(HasMissingMark(dlg->cboFonts[0]) && HasMissingMark(dlg->cboFontColor) &&
                HasMissingMark(dlg->txtFontSize));
        QVERIFY(dlg->isVisible());
        QTest::keyClicks(dlg->txtFontSize->Edit(), "2");
        // Typing a size clears that box's mark.
        QVERIFY(!HasMissingMark(dlg->txtFontSize));
        dlg->reject();
        // The next showing has no marks.
        dlg->show();
        // Reshowing the dialog starts with no marks left over.
        QVERIFY(!HasMissingMark(dlg->cboFonts[0]));
        dlg->reject();
    }

    void fontResults_data() {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("color");
        QTest::addColumn<bool>("hex");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("inserted");
        // With hex colours on, the name Red is written as #FF0000, while a typed hex value such as
        // #12ab34 keeps its case; with hex off, the name stays as typed.
        QTest::newRow("around the selection, hex")
            << "Hello"
            << "Red" << true << false
            << "<font face=\"Arial, Helvetica\" color=\"#FF0000\" size=\"+2\">Hello</font>";
        QTest::newRow("typed hex kept")
            << "Hello"
            << "#12ab34" << true << false
            << "<font face=\"Arial, Helvetica\" color=\"#12ab34\" size=\"+2\">Hello</font>";
        QTest::newRow("name, upper case")
            << ""
            << "Red" << false << true
            << "<FONT FACE=\"Arial, Helvetica\" COLOR=\"Red\" SIZE=\"+2\"></FONT>";
    }
    void fontResults() {
        QFETCH(QString, selected);
        QFETCH(QString, color);
        QFETCH(bool, hex);
        QFETCH(bool, upper);
        QFETCH(QString, inserted);
        WriteSetting("Options", "HexColors", hex ? "1" : "0");
        WriteSetting("Options", "TagsUpperCase", upper ? "1" : "0");
        // The paragraph's text starts at offset 3, after "<p>", and is selected so the font tags
        // wrap it; in the empty row nothing is selected.
        f->setText("<p>" + selected + "</p>", 3);
        f->ed->Select(3, int(selected.size()));
        whileShown<frmFont>("mnuFontItem", [&](frmFont* dlg) {
            QTest::keyClicks(dlg->cboFonts[0]->lineEdit(), "Arial");
            // The leading space is typed deliberately; the face still comes out as "Arial,
            // Helvetica" with a single space.
            QTest::keyClicks(dlg->cboFonts[1]->lineEdit(), " Helvetica");
            QTest::keyClicks(dlg->cboFontColor->lineEdit(), color);
            QTest::keyClicks(dlg->txtFontSize->Edit(), "2");
            // Ticking "+" with size 2 gives size="+2".
            QTest::mouseClick(dlg->chkPlus, Qt::LeftButton);
            QTest::mouseClick(dlg->btnOkay, Qt::LeftButton);
            QVERIFY(!dlg->isVisible());
        });
        QCOMPARE(f->ed->Text(), "<p>" + inserted + "</p>");
        // The caret stands before the closing tag.
        QCOMPARE(f->ed->SelStart(), 3 + int(inserted.size()) - 7);
        QCOMPARE(f->ed->SelLength(), 0);
    }
};

// QTEST_MAIN supplies the QApplication and main() that run every slot in turn, each between init
// and cleanup.
QTEST_MAIN(TstFrmListFont)
#include "tst_frmlistfont.moc"
