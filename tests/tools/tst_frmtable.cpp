// The table tool on real widgets: typing into the grid, its editor's keys, the
// attribute boxes and their rules, and Okay inserting into a document.
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/commondialog.h"
#include "core/digitbox.h"
#include "core/engine/settingsstore.h"
#include "core/toolwindow.h"
#include "editor/documents.h"
#include "editor/editorfixture.h"
#include "tools/frmtable.h"
#include "tools/tablegrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

using namespace tf;
using namespace tf::test;

namespace {

// Keys as a user types them: each goes to the widget that has the focus.
void type(const QString& text) {
    // Each character is sent as its Latin-1 code to whichever widget has the focus at that moment,
    // so once a first key opens the cell editor and it takes the focus, the remaining keys go to
    // the editor.
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}
// Sends one key, with modifiers if given (for example Shift+Up to extend a grid selection), to the
// widget that currently has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
}

} // namespace

// Each test gets a fresh EditorFixture from init(), and cleanup() tears down the dialog before the
// fixture, so no test sees another test's window, settings or document text.
class TstFrmTable : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorFixture> f;
    // A QPointer becomes null when the window is deleted; the tests rely on this, through
    // QTRY_VERIFY(!dlg), to see that the tool has closed itself after Okay or Esc.
    QPointer<frmTable> dlg;

    // The tool as its command opens it, on its data page.
    frmTable* open(bool dataPage = true) {
        // Runs the menu command, takes the window it opened, then makes it active and waits for
        // that. It returns nullptr if any step fails, so QVERIFY(open()) stops the test. Alt+2
        // then picks the "&2. Table Data" tab.
        RunCommand("mnuTableItem");
        dlg = ToolWindow<frmTable>::Current();
        if (!dlg) return nullptr;
        QApplication::setActiveWindow(dlg);
        if (!QTest::qWaitForWindowActive(dlg)) return nullptr;
        if (dataPage) QTest::keyClick(dlg, Qt::Key_2, Qt::AltModifier);
        return dlg;
    }
    // Row and column are 1-based, like CellText, and are turned into a 0-based model index. The
    // click goes to the viewport, at the centre of the cell's rectangle, because that widget
    // receives the grid's mouse events.
    void clickCell(int row, int column) {
        TableGrid* g = dlg->flxTable;
        const QRect r = g->visualRect(g->model()->index(row - 1, column - 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Returns the current cell as 1-based (row, column), with x as the row. So QPoint(2, 1) means
    // row 2, column 1.
    QPoint cell() const {
        return {dlg->flxTable->currentRow() + 1, dlg->flxTable->currentColumn() + 1};
    }

  private Q_SLOTS:
    void init() { f = std::make_unique<EditorFixture>(); }
    // If the dialog already closed itself, the QPointer is null and deleting it does nothing.
    void cleanup() {
        delete dlg.data();
        f.reset();
    }

    void opensOnItsFirstPageWithItsDefaults() {
        QVERIFY(open(false));
        QCOMPARE(dlg->windowTitle(), QString("Table Tool"));
        QCOMPARE(dlg->SSTabTable->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), dlg->cboAlign);
        QCOMPARE(dlg->SSTabTable->tabText(0), QString("&1. Table Properties"));
        QCOMPARE(dlg->SSTabTable->tabText(1), QString("&2. Table Data"));
        QVERIFY(dlg->optIE->isChecked());
        QVERIFY(!dlg->cboFrame->isEnabled() && !dlg->lblFrame->isEnabled());
        // The background colour box holds 138 entries, but it starts with no colour chosen.
        QCOMPARE(dlg->cboBgColor->count(), 138);
        QCOMPARE(dlg->cboBgColor->currentText(), QString());
        QCOMPARE(dlg->cboCaptionAlign->itemText(1), QString("center"));
        QCOMPARE(dlg->cboVAlign->itemText(0), QString("top"));
        QVERIFY(!dlg->btnOkay->isDefault() && !dlg->btnOkay->autoDefault());
        QCOMPARE(dlg->btnBrowseBack->toolTip(), QString("Browse for a file..."));
        QCOMPARE(dlg->chkOnTop->text(), QString("Show this screen 'on top'"));
        // The grid: 20 numbered rows, 8 numbered columns.
        QCOMPARE(dlg->flxTable->rowCount(), 20);
        QCOMPARE(dlg->flxTable->columnCount(), 8);
        QCOMPARE(dlg->flxTable->verticalHeaderItem(19)->text(), QString("20"));
        QCOMPARE(dlg->flxTable->horizontalHeaderItem(7)->text(), QString("8"));
        // A second use raises the open window.
        RunCommand("mnuTableItem");
        QCOMPARE(ToolWindow<frmTable>::Current(), dlg.data());
    }

    void typingIntoCellsThroughTheEditor() {
        QVERIFY(open());
        QCOMPARE(QApplication::focusWidget(), dlg->flxTable);
        // The first character replaces, Enter commits and is not part of the text.
        type("Hello");
        QVERIFY(dlg->flxTable->EditorOpen());
        QCOMPARE(dlg->flxTable->CellText(1, 1), QString());
        press(Qt::Key_Return);
        QVERIFY(!dlg->flxTable->EditorOpen());
        QCOMPARE(dlg->flxTable->CellText(1, 1), QString("Hello"));
        QCOMPARE(QApplication::focusWidget(), dlg->flxTable);
        // A typed character replaces the cell's text; Backspace edits it.
        type("W");
        press(Qt::Key_Return);
        QCOMPARE(dlg->flxTable->CellText(1, 1), QString("W"));
        press(Qt::Key_Backspace);
        type("x");
        press(Qt::Key_Return);
        QCOMPARE(dlg->flxTable->CellText(1, 1), QString("Wx"));
        // Down commits and moves; Up commits and moves back; row 1 stays.
        press(Qt::Key_Down);
        QCOMPARE(cell(), QPoint(2, 1));
        type("B");
        press(Qt::Key_Up);
        QCOMPARE(dlg->flxTable->CellText(2, 1), QString("B"));
        QCOMPARE(cell(), QPoint(1, 1));
        type("A");
        press(Qt::Key_Up);
        QCOMPARE(dlg->flxTable->CellText(1, 1), QString("A"));
        QCOMPARE(cell(), QPoint(1, 1));
        // Clicking another cell commits to the cell being left.
        press(Qt::Key_Right);
        type("C");
        clickCell(3, 4);
        QCOMPARE(dlg->flxTable->CellText(1, 2), QString("C"));
        QCOMPARE(dlg->flxTable->CellText(3, 4), QString());
        QVERIFY(!dlg->flxTable->EditorOpen());
        QCOMPARE(cell(), QPoint(3, 4));
        // A double click opens the editor on the cell's own text.
        clickCell(1, 2);
        const TableGrid* g = dlg->flxTable;
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {},
                           g->visualRect(g->model()->index(0, 1)).center());
        QVERIFY(g->EditorOpen());
        QCOMPARE(g->Editor()->toPlainText(), QString("C"));
        QCOMPARE(g->Editor()->textCursor().position(), 1);
        // The editor covers its cell.
        QCOMPARE(g->Editor()->geometry().topLeft(),
                 g->visualRect(g->model()->index(0, 1)).topLeft());
    }

    // Esc with the editor open throws away "Drop" and only closes the editor, leaving "Keep" and
    // the dialog. A second Esc, now on the grid, closes the tool without inserting anything.
    void escInACellKeepsTheDialogOpen() {
        QVERIFY(open());
        type("Keep");
        press(Qt::Key_Return);
        type("Drop");
        press(Qt::Key_Escape);
        QVERIFY(dlg->isVisible());
        QVERIFY(!dlg->flxTable->EditorOpen());
        QCOMPARE(dlg->flxTable->CellText(1, 1), QString("Keep"));
        QCOMPARE(QApplication::focusWidget(), dlg->flxTable);
        // Esc on the grid itself is Cancel.
        press(Qt::Key_Escape);
        QTRY_VERIFY(!dlg);
        QCOMPARE(f->ed->Text(), QString());
    }

    // The 4×4 corner is filled with "rc" texts, for example "23" at row 2, column 3, so each
    // cleared cell can be told apart.
    void clearAndSelectAll() {
        QVERIFY(open());
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c)
                dlg->flxTable->SetCellText(r, c, QString("%1%2").arg(r).arg(c));
        // A block dragged up and to the left from row 3, column 3.
        clickCell(3, 3);
        press(Qt::Key_Up, Qt::ShiftModifier);
        press(Qt::Key_Left, Qt::ShiftModifier);
        QTest::mouseClick(dlg->btnClear, Qt::LeftButton);
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c) {
                const bool cleared = r >= 2 && r <= 3 && c >= 2 && c <= 3;
                QCOMPARE(dlg->flxTable->CellText(r, c).isEmpty(), cleared);
            }
        QCOMPARE(dlg->flxTable->selectedItems().size(), 1);
        QCOMPARE(QApplication::focusWidget(), dlg->flxTable);
        QTest::mouseClick(dlg->btnSelectAll, Qt::LeftButton);
        QCOMPARE(cell(), QPoint(1, 1));
        QCOMPARE(dlg->flxTable->selectedItems().size(), 160);
        QTest::mouseClick(dlg->btnClear, Qt::LeftButton);
        QVERIFY(!TableHasData(dlg->flxTable->Cells()));
    }

    // "X" is still in the editor when Okay is pressed, so the grid counts as empty and the warning
    // appears. Moving to (1,1) commits "X" into (2,2). The second Okay builds the table from that
    // one cell: one <tr> holding one <td>, with no rows or cells for the empty row 1 or column 1.
    void missingDataMovesToTheFirstCell() {
        QVERIFY(open());
        // Text still open in the editor is not part of the grid.
        clickCell(2, 2);
        type("X");
        QTest::mouseClick(dlg->btnOkay, Qt::LeftButton);
        QCOMPARE(f->env.messages.size(), 1);
        const MsgRequest m = f->env.messages.first();
        QCOMPARE(m.text, QString("You must first enter some table data."));
        QCOMPARE(m.title, QString("Missing Data"));
        QCOMPARE(m.style, Msg::OKOnly | Msg::Information);
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->SSTabTable->currentIndex(), 1);
        QCOMPARE(cell(), QPoint(1, 1));
        // Moving there committed the text; the editor is open on row 1, column 1.
        QCOMPARE(dlg->flxTable->CellText(2, 2), QString("X"));
        QVERIFY(dlg->flxTable->EditorOpen());
        QCOMPARE(QApplication::focusWidget(), dlg->flxTable->Editor());
        // A second Okay inserts.
        QTest::mouseClick(dlg->btnOkay, Qt::LeftButton);
        QCOMPARE(f->ed->Text(), QString("<table>\r\n<tr>\r\n   <td>X</td>\r\n</tr>\r\n</table>"));
        QTRY_VERIFY(!dlg);
    }

    // HexColors makes "Red" come out as "#FF0000", and TagsUpperCase "0" keeps the tags lowercase.
    // setText("ab", 1) puts the caret between "a" and "b". So the table lands there, and SelStart
    // ends just after it at 1 + table length.
    void okayInsertsTheTable() {
        WriteSetting("Options", "HexColors", "1");
        WriteSetting("Options", "TagsUpperCase", "0");
        f->setText("ab", 1);
        QVERIFY(open(false));
        // Typing any border width enables the frame choice.
        QTest::keyClicks(dlg->txtBorder->Edit(), "1");
        QVERIFY(dlg->cboFrame->isEnabled());
        QTest::keyClicks(dlg->cboBgColor->lineEdit(), "Red");
        QTest::keyClicks(dlg->cboBorderColor->lineEdit(), "#00ff00");
        QTest::keyClicks(dlg->txtWidth, "80");
        QTest::mouseClick(dlg->chkWidthPer, Qt::LeftButton);
        QTest::keyClicks(dlg->txtCaption, " Prices ");
        dlg->cboCaptionAlign->setCurrentText("center");
        QTest::keyClick(dlg, Qt::Key_2, Qt::AltModifier);
        // The keys fill (1,1) with "A" and (1,2) with "B". Down commits "B" and moves to (2,2),
        // Left moves to (2,1), and "C" goes there. So row 2 yields a single <td>, and the caption
        // text " Prices " comes out trimmed.
        type("A");
        press(Qt::Key_Return);
        press(Qt::Key_Right);
        type("B");
        press(Qt::Key_Down); // commits and moves
        press(Qt::Key_Left);
        type("C");
        press(Qt::Key_Return);
        QTest::mouseClick(dlg->btnOkay, Qt::LeftButton);
        const QString table = "<table bgcolor=\"#FF0000\" border=\"1\" bordercolor=\"#00ff00\" "
                              "width=\"80%\">\r\n"
                              "<caption align=\"center\">Prices</caption>\r\n"
                              "<tr>\r\n"
                              "   <td>A</td>\r\n"
                              "   <td>B</td>\r\n"
                              "</tr>\r\n"
                              "<tr>\r\n"
                              "   <td>C</td>\r\n"
                              "</tr>\r\n"
                              "</table>";
        QCOMPARE(f->ed->Text(), "a" + table + "b");
        QCOMPARE(f->ed->SelStart(), 1 + int(table.size()));
        QTRY_VERIFY(!dlg);
    }

    // With TagsUpperCase set to "1", every tag in the output is uppercase, while the cell text "x"
    // keeps its case.
    void upperCaseTable() {
        WriteSetting("Options", "TagsUpperCase", "1");
        QVERIFY(open());
        type("x");
        press(Qt::Key_Return);
        QTest::mouseClick(dlg->btnOkay, Qt::LeftButton);
        QCOMPARE(f->ed->Text(), QString("<TABLE>\r\n<TR>\r\n   <TD>x</TD>\r\n</TR>\r\n</TABLE>"));
    }

    // Closing every document leaves the tool open. Okay then inserts into a new document, so the
    // count goes from 0 to 1 and the table is that document's whole text.
    void stillOpenAfterTheLastDocumentClosed() {
        QVERIFY(open());
        type("Solo");
        press(Qt::Key_Return);
        RunCommand(cmd::mnuCloseAllItem);
        QCOMPARE(OpenDocumentCount, 0);
        QVERIFY(dlg && dlg->isVisible());
        QTest::mouseClick(dlg->btnOkay, Qt::LeftButton);
        QCOMPARE(OpenDocumentCount, 1);
        QCOMPARE(ActiveEditor()->Text(),
                 QString("<table>\r\n<tr>\r\n   <td>Solo</td>\r\n</tr>\r\n</table>"));
    }

    // Stepping an empty box starts from a base value: padding +1 gives "2" (base 1), and spacing
    // −1 gives "1" (base 2).
    void digitBoxesAndTheirSpinners() {
        QVERIFY(open(false));
        // Padding starts at 1 and spacing at 2 with empty boxes.
        QCOMPARE(dlg->txtCellPadding->Text(), QString());
        dlg->txtCellPadding->stepBy(1);
        QCOMPARE(dlg->txtCellPadding->Text(), QString("2"));
        dlg->txtCellSpacing->stepBy(-1);
        QCOMPARE(dlg->txtCellSpacing->Text(), QString("1"));
        // "07" becomes "7"; an emptied box stays empty.
        dlg->txtBorder->Edit()->setFocus();
        // A leading zero is dropped, so "07" reads "7". One Backspace empties the box, and an
        // empty border disables the frame choice again.
        QTest::keyClicks(dlg->txtBorder->Edit(), "07");
        QCOMPARE(dlg->txtBorder->Text(), QString("7"));
        QTest::keyClick(dlg->txtBorder->Edit(), Qt::Key_Backspace);
        QCOMPARE(dlg->txtBorder->Text(), QString());
        QVERIFY(!dlg->cboFrame->isEnabled());
        // Only digits can be typed; at most four in width and height.
        QTest::keyClicks(dlg->txtWidth, "12a345");
        QCOMPARE(dlg->txtWidth->text(), QString("1234"));
        QVERIFY(f->env.beeps > 0);
    }

    // A border of 2 enables the frame, and values are set in the frame, border colour and vertical
    // alignment. Choosing "Netscape or other" then disables all five boxes and clears them,
    // including the ones that held values.
    void borderFrameAndBrowserRules() {
        QVERIFY(open(false));
        QTest::keyClicks(dlg->txtBorder->Edit(), "2");
        QVERIFY(dlg->cboFrame->isEnabled() && dlg->lblFrame->isEnabled());
        dlg->cboFrame->setCurrentText("box");
        QTest::keyClicks(dlg->cboBorderColor->lineEdit(), "Navy");
        dlg->cboVAlign->setCurrentIndex(0);
        QTest::mouseClick(dlg->optNetscape, Qt::LeftButton);
        for (QComboBox* c : {dlg->cboBorderColor, dlg->cboDarkBorder, dlg->cboLightBorder,
                             dlg->cboFrame, dlg->cboVAlign}) {
            QVERIFY(!c->isEnabled());
            QCOMPARE(c->currentText(), QString());
        }
        // A border still enables the frame choice after "Netscape or other".
        QTest::keyClick(dlg->txtBorder->Edit(), Qt::Key_Backspace);
        QTest::keyClicks(dlg->txtBorder->Edit(), "3");
        QVERIFY(dlg->cboFrame->isEnabled());
        QTest::keyClick(dlg->txtBorder->Edit(), Qt::Key_Backspace);
        QTest::keyClicks(dlg->txtBorder->Edit(), "0");
        QVERIFY(!dlg->cboFrame->isEnabled());
        // Going back to IE re-enables the colour and alignment boxes. The frame stays disabled
        // because the border is still 0.
        QTest::mouseClick(dlg->optIE, Qt::LeftButton);
        QVERIFY(dlg->cboBorderColor->isEnabled() && dlg->lblVAlign->isEnabled());
        QVERIFY(!dlg->cboFrame->isEnabled());
    }

    void backgroundBrowseTakesTheFileNameOnly() {
        QVERIFY(open(false));
        // One answer is queued for the file dialog. The box receives only "back.gif", not the
        // folder, and then gets the focus.
        f->env.fileAnswers.push_back(f->env.dir() + "/pics/back.gif");
        QTest::mouseClick(dlg->btnBrowseBack, Qt::LeftButton);
        QCOMPARE(dlg->txtBackground->text(), QString("back.gif"));
        QCOMPARE(QApplication::focusWidget(), dlg->txtBackground);
        QCOMPARE(CommonDialog1().DialogTitle, QString("Choose Background Image"));
        QVERIFY(CommonDialog1().Filter.startsWith("Images|*.gif;"));
        QVERIFY(CommonDialog1().Filter.endsWith(
            "|GIF (*.GIF)|*.GIF|JPEG (*.JPG, *.JPEG)|*.JPG;*.JPEG|PNG (*.PNG)|*.PNG|BMP "
            "(*.BMP)|*.BMP"));
        // Cancel keeps the box.
        QTest::mouseClick(dlg->btnBrowseBack, Qt::LeftButton);
        QCOMPARE(dlg->txtBackground->text(), QString("back.gif"));
    }

    void rightClickEntryPutsItOnTop() {
        // The right-click menu's command opens the tool with "on top" already checked and the
        // window flag set. Unchecking the box clears the flag.
        RunCommand("submnuTableItem");
        dlg = ToolWindow<frmTable>::Current();
        QVERIFY(dlg);
        QVERIFY(dlg->chkOnTop->isChecked());
        QVERIFY(dlg->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QTest::mouseClick(dlg->chkOnTop, Qt::LeftButton);
        QVERIFY(!dlg->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void hints() {
        QVERIFY(open(false));
        dlg->txtCaption->setFocus();
        // Status panel 1 shows a hint for the widget with the focus. For a colour choice it shows
        // the name with its hex value, and the data page shows typing instructions.
        QCOMPARE(f->main->PanelText(1), QString("Caption (title) of the table."));
        dlg->cboBgColor->setFocus();
        dlg->cboBgColor->textActivated("Red");
        QCOMPARE(f->main->PanelText(1), QString("Red (#FF0000)"));
        QTest::keyClick(dlg, Qt::Key_2, Qt::AltModifier);
        QCOMPARE(f->main->PanelText(1),
                 QString("Click desired cell, type text, then press Enter key."));
    }
};

QTEST_MAIN(TstFrmTable)
#include "tst_frmtable.moc"
