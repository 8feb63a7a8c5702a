// The table tool's cell grid (flxTable): 20 data rows and 8 data columns under
// numbered headers, typed into through its own in-cell editor (txtEdit).
//
// - A character typed on the grid opens the editor on the current cell holding just
//   that character; Space, Enter, Backspace or a double click open it holding the
//   cell's text, the caret at its end.
// - In the editor Enter commits, Esc drops the edit, Up and Down commit and move one
//   row. Moving to another cell or clicking the grid commits; anything else (a button,
//   another page) leaves the editor open and its text outside the grid.
#pragma once

#include "tools/engine/tablebuilder.h"

#include <QPlainTextEdit>
#include <QTableWidget>

namespace tf {

class TableGrid;

class TableCellEditor : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit TableCellEditor(TableGrid* grid);

  Q_SIGNALS:
    void focused();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

  private:
    TableGrid* m_grid;
};

class TableGrid : public QTableWidget {
    Q_OBJECT
  public:
    explicit TableGrid(QWidget* parent = nullptr);

    // Cells by 1-based row and column.
    QString CellText(int row, int column) const;
    void SetCellText(int row, int column, const QString& text);
    TableCells Cells() const;

    TableCellEditor* Editor() const { return m_editor; }
    bool EditorOpen() const { return m_editor->isVisible(); }
    // Opens the editor on the current cell: with the one character typed, or (text
    // empty or a control character) with the cell's own text.
    void OpenEditor(const QString& typed = QString());
    // Writes the editor's text into the cell it covers and hides it.
    void CommitEditor();
    // Hides the editor without writing its text and gives the grid the focus.
    void CancelEditor();

    // Empties every cell of the selected block and leaves just the current cell
    // selected. An open edit is dropped.
    void ClearSelected();
    // Row 1, column 1 current, the whole grid selected.
    void SelectAllCells();
    // Row 1, column 1 current and scrolled to the top, the selection collapsed to it.
    void GoToFirstCell();

  Q_SIGNALS:
    void focused();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    void placeEditor();

    TableCellEditor* m_editor;
    int m_editRow = -1; // the cell the editor covers (0-based)
    int m_editColumn = -1;
    bool m_dropping = false; // focus comes back from a dropped edit
};

} // namespace tf
