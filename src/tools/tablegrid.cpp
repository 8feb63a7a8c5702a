/*
 * Runs the table tool's grid and its floating cell editor. TableGrid gives every cell an item and
 * keeps a hidden TableCellEditor in its viewport, which it opens over the current cell, keeps
 * placed on it, and then commits or drops. A commit can come from the editor's keys, from the
 * current cell changing, or from the grid regaining focus. m_dropping stops that last path from
 * firing when the grid takes the focus back itself.
 */
#include "tools/tablegrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace tf {
namespace {

// Twips to pixels at the screen's logical resolution.
int px(const QWidget* w, int twips) {
    // Twips are 1/1440 inch. At 96 dpi, 1700 twips gives 1700 * 96 / 1440 = 113.3, which rounds to
    // 113 px.
    return qRound(twips * w->logicalDpiX() / 1440.0);
}

} // namespace

// Parented to the viewport, so the cell rectangles from visualRect apply to it directly. It starts
// hidden, and EditorOpen is just its visibility.
TableCellEditor::TableCellEditor(TableGrid* grid) : QPlainTextEdit(grid->viewport()), m_grid(grid) {
    setObjectName("txtEdit");
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setFont(QFont("Arial", 9));
    document()->setDocumentMargin(1);
    hide();
}

void TableCellEditor::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_grid->CommitEditor();
        m_grid->setFocus();
        return;
    case Qt::Key_Escape:
        m_grid->CancelEditor();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // Commits and returns the focus first, then moves one row unless already at the first or
        // last row. By then the editor is hidden, so the cell change does not commit a second
        // time.
        const bool up = e->key() == Qt::Key_Up;
        m_grid->CommitEditor();
        m_grid->setFocus();
        const int row = m_grid->currentRow();
        if (up ? row > 0 : row < TableRows - 1)
            m_grid->setCurrentCell(row + (up ? -1 : 1), m_grid->currentColumn());
        return;
    }
    default:
        QPlainTextEdit::keyPressEvent(e);
    }
}

void TableCellEditor::focusInEvent(QFocusEvent* e) {
    QPlainTextEdit::focusInEvent(e);
    emit focused();
}

TableGrid::TableGrid(QWidget* parent) : QTableWidget(TableRows, TableColumns, parent) {
    setObjectName("flxTable");
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    QStringList columns, rows;
    for (int c = 1; c <= TableColumns; ++c)
        columns << QString::number(c);
    for (int r = 1; r <= TableRows; ++r)
        rows << QString::number(r);
    setHorizontalHeaderLabels(columns);
    setVerticalHeaderLabels(rows);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // At 96 dpi the columns are 113 px wide. For the header, 1700 / 6 = 283 twips gives 19 px;
    // times 10 / 9 in integer math that is 21, plus 1 makes 22 px.
    horizontalHeader()->setDefaultSectionSize(px(this, 1700));
    horizontalHeader()->setFixedHeight(px(this, 1700 / 6) * 10 / 9 + 1);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setMinimumWidth(px(this, 1700 / 6));
    // A row is 300 twips (20 px at 96 dpi) or the font height plus 6, whichever is larger.
    verticalHeader()->setDefaultSectionSize(qMax(px(this, 300), fontMetrics().height() + 6));
    verticalHeader()->setHighlightSections(false);
    for (int r = 0; r < TableRows; ++r)
        for (int c = 0; c < TableColumns; ++c)
            setItem(r, c, new QTableWidgetItem);
    setCurrentCell(0, 0);

    m_editor = new TableCellEditor(this);
    connect(m_editor, &TableCellEditor::focused, this, &TableGrid::focused);
    // Leaving a cell commits the edit to the cell being left.
    connect(this, &QTableWidget::currentCellChanged, this, [this] {
        if (EditorOpen()) CommitEditor();
    });
}

QString TableGrid::CellText(int row, int column) const {
    // Converts the 1-based arguments to 0-based items. Outside the grid, item gives null, so
    // CellText returns an empty string and SetCellText does nothing.
    const QTableWidgetItem* it = item(row - 1, column - 1);
    return it ? it->text() : QString();
}

void TableGrid::SetCellText(int row, int column, const QString& text) {
    if (QTableWidgetItem* it = item(row - 1, column - 1)) it->setText(text);
}

TableCells TableGrid::Cells() const {
    TableCells cells;
    for (int r = 0; r < TableRows; ++r)
        for (int c = 0; c < TableColumns; ++c)
            cells[r][c] = CellText(r + 1, c + 1);
    return cells;
}

void TableGrid::OpenEditor(const QString& typed) {
    const int row = currentRow(), column = currentColumn();
    if (row < 0 || column < 0) return;
    // Only a first character above code 32 replaces the cell's text. Space, carriage return
    // (Enter), backspace and the " " passed by a double click are 32 or below, so they reopen the
    // cell's own text.
    const bool replaces = !typed.isEmpty() && typed[0].unicode() > 32;
    m_editor->setPlainText(replaces ? typed.left(1) : CellText(row + 1, column + 1));
    m_editor->moveCursor(QTextCursor::End);
    m_editRow = row;
    m_editColumn = column;
    scrollTo(model()->index(row, column));
    placeEditor();
    m_editor->show();
    m_editor->setFocus();
}

void TableGrid::CommitEditor() {
    if (!EditorOpen()) return;
    SetCellText(m_editRow + 1, m_editColumn + 1, m_editor->toPlainText());
    // The focus goes back to the grid, not on to the next control.
    m_dropping = true;
    // At this point the editor is still shown. Without the flag, the grid's focusInEvent would see
    // it open and commit again from inside this call.
    if (m_editor->hasFocus()) setFocus();
    m_editor->hide();
    m_dropping = false;
}

void TableGrid::CancelEditor() {
    m_dropping = true;
    setFocus();
    m_editor->hide();
    m_dropping = false;
}

void TableGrid::ClearSelected() {
    if (EditorOpen()) CancelEditor();
    for (const QTableWidgetSelectionRange& range : selectedRanges())
        for (int r = range.topRow(); r <= range.bottomRow(); ++r)
            for (int c = range.leftColumn(); c <= range.rightColumn(); ++c)
                SetCellText(r + 1, c + 1, QString());
    // The current cell is emptied too, even when it lies outside the selection, and the selection
    // then collapses to it.
    if (QTableWidgetItem* cur = currentItem()) SetCellText(cur->row() + 1, cur->column() + 1, {});
    setCurrentCell(currentRow(), currentColumn(), QItemSelectionModel::ClearAndSelect);
    setFocus();
}

void TableGrid::SelectAllCells() {
    setCurrentCell(0, 0, QItemSelectionModel::ClearAndSelect);
    setRangeSelected(QTableWidgetSelectionRange(0, 0, TableRows - 1, TableColumns - 1), true);
}

void TableGrid::GoToFirstCell() {
    setCurrentCell(0, 0, QItemSelectionModel::ClearAndSelect);
    scrollToTop();
    horizontalScrollBar()->setValue(0);
}

void TableGrid::keyPressEvent(QKeyEvent* e) {
    const QString text = e->text();
    // Shift still counts as plain, so capital letters open the editor as well. Delete and Tab
    // produce text but are kept out.
    const bool plain =
        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const int key = e->key();
    const bool opens = plain && !text.isEmpty() && key != Qt::Key_Escape && key != Qt::Key_Tab &&
                       key != Qt::Key_Backtab && key != Qt::Key_Delete;
    if (opens) {
        OpenEditor(text);
        return;
    }
    if (key == Qt::Key_Escape) {
        e->ignore(); // the dialog's Cancel
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void TableGrid::focusInEvent(QFocusEvent* e) {
    QTableWidget::focusInEvent(e);
    // Focus arriving any other way, such as a click on the grid, commits the open edit.
    if (!m_dropping && EditorOpen()) CommitEditor();
    emit focused();
}

void TableGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    if (indexAt(e->position().toPoint()).isValid())
        OpenEditor(" ");
    else
        QTableWidget::mouseDoubleClickEvent(e);
}

void TableGrid::resizeEvent(QResizeEvent* e) {
    QTableWidget::resizeEvent(e);
    // Resizing or scrolling moves the cell, so the editor is laid over it again; the same happens
    // after a scroll.
    if (EditorOpen()) placeEditor();
}

void TableGrid::scrollContentsBy(int dx, int dy) {
    QTableWidget::scrollContentsBy(dx, dy);
    if (EditorOpen()) placeEditor();
}

void TableGrid::placeEditor() {
    const QRect cell = visualRect(model()->index(m_editRow, m_editColumn));
    // Shrunk by one pixel at the right and bottom, which leaves the cell's grid lines showing.
    m_editor->setGeometry(cell.adjusted(0, 0, -1, -1));
}

} // namespace tf
