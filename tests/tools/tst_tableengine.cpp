// The table tool's text: grid walk, attribute order, caption and letter case.
#include "tools/engine/tablebuilder.h"

#include <QtTest>

using namespace tf;

namespace {

// Rows of the grid from the top, cells of a row separated by "|".
TableCells grid(const QStringList& rows) {
    // Each text becomes one cell keyed by row and column index from zero, so an empty row string
    // still writes one empty cell in column 0.
    TableCells cells;
    for (int r = 0; r < rows.size(); ++r) {
        // Splitting "A||C" gives three cells with the middle one empty, and a trailing "|" leaves
        // an empty last cell.
        const QStringList cols = rows[r].split('|');
        for (int c = 0; c < cols.size(); ++c)
            cells[r][c] = cols[c];
    }
    return cells;
}

// In every gridWalk case the first <tr> is written before any cell is read, and the text ends by
// closing the open row and the table.
const QString Head = "<table>\r\n<tr>";
const QString Tail = "\r\n</tr>\r\n</table>";

} // namespace

// Each private slot is a test, and a slot ending in _data fills the rows that QtTest feeds to the
// slot of the same name.
class TstTableEngine : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void gridWalk_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("rowsText"); // between "<tr>" and the last line break

        // Each written cell is its own CR LF line with a three-space indent.
        QTest::newRow("one cell") << QStringList{"A"} << "\r\n   <td>A</td>";
        QTest::newRow("two rows of two")
            << QStringList{"A|B", "C|D"}
            << "\r\n   <td>A</td>\r\n   <td>B</td>\r\n</tr>\r\n<tr>\r\n   <td>C</td>\r\n   "
               "<td>D</td>";
        QTest::newRow("empty cell between")
            << QStringList{"A||C"} << "\r\n   <td>A</td>\r\n   <td>C</td>";
        // A row opens a new <tr> only when its first cell is not empty. "|B" has an empty first
        // cell, so B joins the row of A.
        QTest::newRow("empty first cell continues the row")
            << QStringList{"A", "|B"} << "\r\n   <td>A</td>\r\n   <td>B</td>";
        // The empty middle row opens nothing, so C's row follows straight after A's.
        QTest::newRow("empty row leaves no trace")
            << QStringList{"A", "", "C"} << "\r\n   <td>A</td>\r\n</tr>\r\n<tr>\r\n   <td>C</td>";
        // The <tr> from Head stays even with nothing in it. Rows 0 and 1 are empty, and X's
        // non-empty first cell then closes that row and opens a second one.
        QTest::newRow("leading empty rows open an empty row")
            << QStringList{"", "", "X"} << "\r\n</tr>\r\n<tr>\r\n   <td>X</td>";
        // X sits in column 1 here, so no row is opened and X lands in the row opened by Head.
        QTest::newRow("leading empty rows, text in second cell")
            << QStringList{"", "", "|X"} << "\r\n   <td>X</td>";
        // Column index 7, the eighth cell, is still read.
        QTest::newRow("column 8") << QStringList{"|||||||H"} << "\r\n   <td>H</td>";
        QTest::newRow("cells are not trimmed")
            << QStringList{" A |  "} << "\r\n   <td> A </td>\r\n   <td>  </td>";
        // A first cell of spaces counts as not empty, so it opens a row and is written as it is;
        // TableHasData, by contrast, ignores spaces.
        QTest::newRow("first cell of spaces opens a row")
            << QStringList{"A", " |B"}
            << "\r\n   <td>A</td>\r\n</tr>\r\n<tr>\r\n   <td> "
               "</td>\r\n   <td>B</td>";
        // Markup and entities in a cell are copied without escaping.
        QTest::newRow("text is not escaped")
            << QStringList{"a<b>&amp;\"c\""} << "\r\n   <td>a<b>&amp;\"c\"</td>";
        QTest::newRow("line breaks in a cell become CR LF")
            << QStringList{"one\ntwo"} << "\r\n   <td>one\r\ntwo</td>";
        // This is a list of TableRows empty strings. Writing index 19 below needs TableRows to be
        // at least 20.
        QStringList twenty(TableRows);
        twenty[0] = "A";
        twenty[19] = "T|||||||U";
        // The last row, index 19, opens its own <tr> like any other row, and nothing opens after
        // it, so the text ends with Tail.
        QTest::newRow("row 20 opens its row, no row after it")
            << twenty << "\r\n   <td>A</td>\r\n</tr>\r\n<tr>\r\n   <td>T</td>\r\n   <td>U</td>";
    }
    void gridWalk() {
        QFETCH(QStringList, rows);
        QFETCH(QString, rowsText);
        TableOptions o;
        // Only the cells are set, so the table line has no attributes and there is no caption,
        // which is what Head expects.
        o.cells = grid(rows);
        QCOMPARE(BuildTable(o), Head + rowsText + Tail);
    }

    // A grid has data only when some cell holds something other than spaces. Empty rows and
    // space-only cells never count, wherever they sit.
    void hasData_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("expected");
        QTest::newRow("empty grid") << QStringList{} << false;
        QTest::newRow("spaces only") << QStringList{"  |   ", "", " "} << false;
        QTest::newRow("text in row 20, column 8")
            << QStringList{"", "", "", "", "", "", "", "", "", "",
                           "", "", "", "", "", "", "", "", "", "|||||||x"}
            << true;
        QTest::newRow("text among spaces") << QStringList{" | x "} << true;
    }
    void hasData() {
        QFETCH(QStringList, rows);
        QFETCH(bool, expected);
        QCOMPARE(TableHasData(grid(rows)), expected);
    }

    // Upper case changes tag and attribute names but no values. Hex turns the names Red and Navy
    // into #FF0000 and #000080 and leaves #123456 and Weird as given.
    void attributes_data() {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lower case, names")
            << false << false
            << "<table align=\"left\" background=\"back.gif\" bgcolor=\"Red\" border=\"3\" "
               "bordercolor=\"Navy\" bordercolordark=\"#123456\" bordercolorlight=\"Weird\" "
               "cellpadding=\"4\" cellspacing=\"5\" frame=\"box\" height=\"60%\" valign=\"top\" "
               "width=\"80\">";
        QTest::newRow("upper case, hex values")
            << true << true
            << "<TABLE ALIGN=\"left\" BACKGROUND=\"back.gif\" BGCOLOR=\"#FF0000\" BORDER=\"3\" "
               "BORDERCOLOR=\"#000080\" BORDERCOLORDARK=\"#123456\" BORDERCOLORLIGHT=\"Weird\" "
               "CELLPADDING=\"4\" CELLSPACING=\"5\" FRAME=\"box\" HEIGHT=\"60%\" VALIGN=\"top\" "
               "WIDTH=\"80\">";
    }
    void attributes() {
        QFETCH(bool, upper);
        QFETCH(bool, hex);
        QFETCH(QString, expected);
        TableOptions o;
        o.upperCase = upper;
        o.hexColors = hex;
        // Filled in the reverse of the written order, with spaces where trimmed values go.
        o.width = "80 ";
        o.vAlign = "top";
        // heightPercent appends % to the trimmed height, giving 60%. Width has no percent flag set
        // here, so it is written as 80.
        o.heightPercent = true;
        o.height = " 60";
        o.frame = "box";
        o.cellSpacing = "5";
        o.cellPadding = "4";
        o.borderColorLight = "Weird";
        // Leading and trailing spaces are trimmed from the written value, as for width, height and
        // background.
        o.borderColorDark = " #123456 ";
        o.borderColor = "Navy";
        o.border = "3";
        o.bgColor = "Red";
        o.background = "  back.gif ";
        o.align = "left";
        o.cells = grid({"x"});
        const QString text = BuildTable(o);
        // Section 0 is the table line alone. Section 1 onward holds the rest, which is checked
        // only for the case of the row and cell tags.
        QCOMPARE(text.section("\r\n", 0, 0), expected);
        QCOMPARE(text.section("\r\n", 1),
                 QString(upper ? "<TR>\r\n   <TD>x</TD>\r\n</TR>\r\n</TABLE>"
                               : "<tr>\r\n   <td>x</td>\r\n</tr>\r\n</table>"));
    }

    // An attribute is written once its box holds any text, even only spaces, and its value is the
    // trimmed text. So "   " gives bgcolor="" while "" gives no attribute.
    void colorBoxes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty box writes nothing") << "" << true << "<table>";
        QTest::newRow("name, hex off") << "Red" << false << "<table bgcolor=\"Red\">";
        QTest::newRow("name, hex on") << "Red" << true << "<table bgcolor=\"#FF0000\">";
        QTest::newRow("typed value, hex on") << "#00ff00" << true << "<table bgcolor=\"#00ff00\">";
        // With hex on, " red " is not turned into a hex value; it is only trimmed.
        QTest::newRow("unknown name, hex on") << " red " << true << "<table bgcolor=\"red\">";
        QTest::newRow("spaces, hex off") << "   " << false << "<table bgcolor=\"\">";
        QTest::newRow("spaces, hex on") << "   " << true << "<table bgcolor=\"\">";
    }
    void colorBoxes() {
        QFETCH(QString, typed);
        QFETCH(bool, hex);
        QFETCH(QString, expected);
        TableOptions o;
        o.bgColor = typed;
        o.hexColors = hex;
        o.cells = grid({"x"});
        QCOMPARE(BuildTable(o).section("\r\n", 0, 0), expected);
    }

    // The caption line appears only when the caption box is non-empty, and spaces alone still give
    // an empty caption element. Each alignment attribute appears only when its own box is
    // non-empty.
    void caption_data() {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("align");
        QTest::addColumn<QString>("vAlign");
        QTest::addColumn<QString>("line"); // between the table line and "<tr>"
        QTest::newRow("none") << false << ""
                              << "center"
                              << "top"
                              << "";
        QTest::newRow("trimmed") << false << "  Prices "
                                 << ""
                                 << ""
                                 << "<caption>Prices</caption>\r\n";
        QTest::newRow("spaces only") << false << "   "
                                     << ""
                                     << ""
                                     << "<caption></caption>\r\n";
        QTest::newRow("both alignments")
            << false << "Prices"
            << "center"
            << "bottom"
            << "<caption align=\"center\" valign=\"bottom\">Prices</caption>\r\n";
        QTest::newRow("upper case keeps the text")
            << true << "Prices"
            << ""
            << "top"
            << "<CAPTION VALIGN=\"top\">Prices</CAPTION>\r\n";
    }
    void caption() {
        QFETCH(bool, upper);
        QFETCH(QString, caption);
        QFETCH(QString, align);
        QFETCH(QString, vAlign);
        QFETCH(QString, line);
        TableOptions o;
        o.upperCase = upper;
        o.caption = caption;
        o.captionAlign = align;
        o.captionVAlign = vAlign;
        o.cells = grid({"x"});
        const QString text = BuildTable(o);
        const QString table = upper ? "<TABLE>\r\n" : "<table>\r\n";
        const QString tr = upper ? "<TR>" : "<tr>";
        // startsWith leaves the rows unchecked. The caption line, when present, sits between the
        // table line and the first <tr> and ends with CR LF.
        QVERIFY(text.startsWith(table + line + tr + "\r\n"));
    }

    // In a full table, border is written before width, widthPercent adds %, and the caption line
    // comes before the first row.
    void example() {
        TableOptions o;
        o.border = "1";
        o.width = "80";
        o.widthPercent = true;
        o.caption = "Prices";
        o.captionAlign = "center";
        o.cells = grid({"A|B", "C|D"});
        QCOMPARE(BuildTable(o), QString("<table border=\"1\" width=\"80%\">\r\n"
                                        "<caption align=\"center\">Prices</caption>\r\n"
                                        "<tr>\r\n"
                                        "   <td>A</td>\r\n"
                                        "   <td>B</td>\r\n"
                                        "</tr>\r\n"
                                        "<tr>\r\n"
                                        "   <td>C</td>\r\n"
                                        "   <td>D</td>\r\n"
                                        "</tr>\r\n"
                                        "</table>"));
    }

    // The frame option is off for an empty border box and for zero, with or without spaces, and on
    // for 2 and 10.
    void frameAllowed_data() {
        QTest::addColumn<QString>("border");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("spaced zero") << " 0 " << false;
        QTest::newRow("two") << "2" << true;
        QTest::newRow("ten") << "10" << true;
    }
    void frameAllowed() {
        QFETCH(QString, border);
        QFETCH(bool, allowed);
        QCOMPARE(TableFrameAllowed(border), allowed);
    }
};

// The generated main runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstTableEngine)
#include "tst_tableengine.moc"
