/*
 * Builds the HTML table text from the table tool's grid and attribute fields. BuildTable gathers
 * the cell lines, then the table attributes in a fixed order, then the optional caption, and joins
 * them inside the outer table and row tags. Upper case applies only to tag and attribute names,
 * never to values or cell text. The other two functions answer the dialog's checks on the same
 * inputs.
 */
#include "tools/engine/tablebuilder.h"

#include "core/engine/textcodec.h"
#include "editor/engine/colornames.h"

namespace tf {
namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Indent = QStringLiteral("   ");

QString cased(const QString& s, bool upper) {
    return upper ? s.toUpper() : s;
}

// Writes name="value" after a space; only the name is cased.
QString attribute(const QString& name, const QString& value, bool upper) {
    return " " + cased(name, upper) + "=\"" + value + "\"";
}

} // namespace

bool TableHasData(const TableCells& cells) {
    for (const auto& row : cells)
        for (const QString& cell : row)
            if (!cell.trimmed().isEmpty()) return true;
    return false;
}

bool TableFrameAllowed(const QString& borderText) {
    const QString t = borderText.trimmed();
    // Example: " 0 " forbids a frame, while "00" or "2" allows one.
    return !t.isEmpty() && t != "0";
}

QString BuildTable(const TableOptions& o) {
    const bool up = o.upperCase;

    // The rows: row by row, each non-empty cell one indented line. A row opens a new
    // table row only when its first cell holds text; otherwise its cells continue the
    // previous one.
    QString rows;
    for (int r = 0; r < TableRows; ++r) {
        for (const QString& cell : o.cells[r]) {
            // Only a cell with no text at all is skipped; a cell of spaces still writes a line.
            if (cell.isEmpty()) continue;
            rows += CrLf + Indent + cased("<td>", up) + ToCrLf(cell) + cased("</td>", up);
        }
        // Example: rows "A","B" / "","C" / "D" put A, B and C in the first table row and D in a
        // second, because the middle row's first cell is empty.
        if (r + 1 < TableRows && !o.cells[r + 1][0].isEmpty())
            rows += CrLf + cased("</tr>", up) + CrLf + cased("<tr>", up);
    }

    const auto color = [&](const QString& text) { return ColorValue(text, o.hexColors); };
    QString attrs;
    const auto add = [&](const char* name, const QString& text, const QString& value) {
        // The raw text decides whether the attribute appears; value may be a trimmed or converted
        // form of it.
        if (!text.isEmpty()) attrs += attribute(name, value, up);
    };
    add("align", o.align, o.align);
    add("background", o.background, o.background.trimmed());
    // Colour boxes write ColorValue of their text, with hexColors passed through.
    add("bgcolor", o.bgColor, color(o.bgColor));
    add("border", o.border, o.border.trimmed());
    add("bordercolor", o.borderColor, color(o.borderColor));
    add("bordercolordark", o.borderColorDark, color(o.borderColorDark));
    add("bordercolorlight", o.borderColorLight, color(o.borderColorLight));
    add("cellpadding", o.cellPadding, o.cellPadding.trimmed());
    add("cellspacing", o.cellSpacing, o.cellSpacing.trimmed());
    add("frame", o.frame, o.frame);
    // Example: height or width "50" with its percent box checked writes "50%".
    add("height", o.height, o.height.trimmed() + (o.heightPercent ? "%" : ""));
    add("valign", o.vAlign, o.vAlign);
    add("width", o.width, o.width.trimmed() + (o.widthPercent ? "%" : ""));

    QString caption;
    // The caption is tested untrimmed but written trimmed, followed by its own line break.
    if (!o.caption.isEmpty()) {
        caption = cased("<caption", up);
        if (!o.captionAlign.isEmpty()) caption += attribute("align", o.captionAlign, up);
        if (!o.captionVAlign.isEmpty()) caption += attribute("valign", o.captionVAlign, up);
        caption += ">" + o.caption.trimmed() + cased("</caption>", up) + CrLf;
    }

    // With no cells, the rows part is empty and the result holds a bare <tr> and </tr> pair on two
    // lines.
    return cased("<table", up) + attrs + ">" + CrLf + caption + cased("<tr>", up) + rows + CrLf +
           cased("</tr>", up) + CrLf + cased("</table>", up);
}

} // namespace tf
