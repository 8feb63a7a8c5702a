// The table tool's text: the grid of cells and the table attributes in, the whole
// table out (CR LF line ends, three-space indents, no line break after the closing
// tag). Pure text; the dialog gathers the values and inserts the result.
#pragma once

#include <QString>

#include <array>

namespace tf {

inline constexpr int TableRows = 20;   // data rows of the grid
inline constexpr int TableColumns = 8; // data columns of the grid

// cells[row][column], both 0-based, holding the text exactly as typed.
using TableCells = std::array<std::array<QString, TableColumns>, TableRows>;

struct TableOptions {
    bool upperCase = false;
    bool hexColors = false;   // listed colour names written as "#RRGGBB"
    QString align;            // cboAlign
    QString background;       // txtBackground
    QString bgColor;          // cboBgColor, as typed
    QString border;           // txtBorder
    QString borderColor;      // cboBorderColor, as typed
    QString borderColorDark;  // cboDarkBorder, as typed
    QString borderColorLight; // cboLightBorder, as typed
    QString cellPadding;
    QString cellSpacing;
    QString frame;
    QString height;
    bool heightPercent = false;
    QString vAlign;
    QString width;
    bool widthPercent = false;
    QString caption;
    QString captionAlign;
    QString captionVAlign;
    TableCells cells;
};

// True when some cell holds more than spaces.
bool TableHasData(const TableCells& cells);

// True when the border text allows a frame choice: neither empty nor "0" once trimmed.
bool TableFrameAllowed(const QString& borderText);

// The whole table. Cell texts with bare line ends get CR LF. A colour box that is not
// empty writes ColorValue of its text.
QString BuildTable(const TableOptions& o);

// The last tag of the table, for colouring the inserted text.
inline constexpr const char* TableLastTag = "</table>";

} // namespace tf
