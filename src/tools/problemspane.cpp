/*
 * Feeds the Problems dock. ProblemsModel shows a CheckedPage's problems as rows, ProblemsList
 * turns Enter, double-click and Esc into signals, and ProblemsPane builds the dock, owns both and
 * forwards those signals. The model keeps only a pointer to the page. Line and column are worked
 * out from the stored places each time a view asks, so after edits PlacesMoved only has to repaint
 * those cells.
 */
#include "tools/problemspane.h"

#include "editor/frmtemplate.h"
#include "editor/txtfile.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace tf {
namespace {

// Gives the word used for a severity's tooltip and accessible text. The empty return after the
// switch is reached only by a value outside the enum.
QString severityText(ProblemSeverity s) {
    switch (s) {
    case ProblemSeverity::Error:
        return "Error";
    case ProblemSeverity::Warning:
        return "Warning";
    case ProblemSeverity::Access:
        return "Accessibility";
    case ProblemSeverity::Info:
        return "Note";
    }
    return {};
}

// Access and Info share the information icon, so only the tooltip word tells them apart.
QIcon severityIcon(ProblemSeverity s) {
    QStyle* style = QApplication::style();
    switch (s) {
    case ProblemSeverity::Error:
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case ProblemSeverity::Warning:
        return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case ProblemSeverity::Access:
    case ProblemSeverity::Info:
        return style->standardIcon(QStyle::SP_MessageBoxInformation);
    }
    return {};
}

} // namespace

// ---------------------------------------------------------------- model

void ProblemsModel::SetPage(const CheckedPage* page) {
    // A full reset rather than per-row signals, because the whole row set is replaced at once.
    beginResetModel();
    m_page = page;
    endResetModel();
}

// Only the Line and Column cells depend on where the places are now, so only that block is
// reported, and only for DisplayRole. With no rows, index(-1, …) would be invalid, so the signal
// is skipped.
void ProblemsModel::PlacesMoved() {
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, LineColumn), index(rowCount() - 1, ColumnColumn),
                           {Qt::DisplayRole});
}

int ProblemsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_page ? 0 : int(m_page->problems.size());
}

int ProblemsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QPair<int, int> ProblemsModel::LineAndColumn(int row) const {
    // A missing page or an out-of-range row gives {0, 0}. With the editor window gone (the
    // QPointer is null), the line and column recorded by the check are returned unchanged.
    if (!m_page || row < 0 || row >= m_page->problems.size()) return {0, 0};
    const PageProblem& p = m_page->problems[row];
    const TxtFile* sci = m_page->window ? m_page->window->txtFile : nullptr;
    if (!sci) return {p.line, p.column};
    // The byte place is turned back into a line and a character column through Scintilla: the line
    // from the place, that line's start byte, then the characters between the two. Example: place
    // 105 on a line starting at byte 100, with one two-byte character before it, counts 4
    // characters, so the column is 5. A line index of 6 shows as 7.
    const long place = long(m_page->places[row]);
    const long line = sci->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, place);
    const long start = sci->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    const long chars = sci->SendScintilla(QsciScintillaBase::SCI_COUNTCHARACTERS, start, place);
    return {int(line) + 1, int(chars) + 1};
}

QVariant ProblemsModel::data(const QModelIndex& index, int role) const {
    if (!m_page || !index.isValid() || index.row() >= m_page->problems.size()) return {};
    const PageProblem& p = m_page->problems[index.row()];
    const int column = index.column();
    if (role == Qt::DisplayRole) {
        // Line and column are recomputed on every paint, so they follow edits. The severity cell
        // has an icon but no display text.
        if (column == LineColumn) return LineAndColumn(index.row()).first;
        if (column == ColumnColumn) return LineAndColumn(index.row()).second;
        if (column == MessageColumn) return p.message;
    } else if (role == Qt::DecorationRole) {
        if (column == SeverityColumn) return severityIcon(p.severity);
    } else if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole) {
        // The severity word serves as both tooltip and accessible text because that cell shows
        // only an icon.
        if (column == SeverityColumn) return severityText(p.severity);
        if (column == MessageColumn && role == Qt::ToolTipRole) return p.message;
    } else if (role == Qt::TextAlignmentRole) {
        if (column == LineColumn || column == ColumnColumn)
            return int(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant ProblemsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case LineColumn:
        return "Line";
    case ColumnColumn:
        return "Column";
    case MessageColumn:
        return "Message";
    default:
        return {};
    }
}

// ---------------------------------------------------------------- list

void ProblemsList::keyPressEvent(QKeyEvent* e) {
    // Only unmodified Return and Enter, or Esc, are taken here. Keypad Enter arrives with
    // KeypadModifier, hence the second test. Enter with no current row falls through to the tree
    // view.
    if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentIndex().isValid()) {
            Q_EMIT RowActivated(currentIndex().row());
            return;
        }
        if (e->key() == Qt::Key_Escape) {
            Q_EMIT LeaveRequested();
            return;
        }
    }
    QTreeView::keyPressEvent(e);
}

void ProblemsList::mouseDoubleClickEvent(QMouseEvent* e) {
    // On a row, the double-click first makes that row current, so the selection matches the
    // activated row. On empty space the view's default handling runs.
    const QModelIndex index = indexAt(e->position().toPoint());
    if (e->button() == Qt::LeftButton && index.isValid()) {
        setCurrentIndex(index);
        Q_EMIT RowActivated(index.row());
        return;
    }
    QTreeView::mouseDoubleClickEvent(e);
}

// ---------------------------------------------------------------- pane

ProblemsPane::ProblemsPane(QWidget* parent) : QDockWidget("Problems", parent) {
    setObjectName("ProblemsPane");
    // Closable and movable but not floatable, and it docks only along the top or bottom edge.
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    auto* body = new QWidget(this);
    auto* lay = new QVBoxLayout(body);
    lay->setContentsMargins(2, 2, 2, 2);
    lay->setSpacing(2);
    m_summary = new QLabel(body);
    m_summary->setObjectName("lblProblemsSummary");
    m_summary->setTextFormat(Qt::PlainText);
    lay->addWidget(m_summary);
    m_model = new ProblemsModel(this);
    m_list = new ProblemsList(body);
    m_list->setObjectName("lstProblems");
    m_list->setModel(m_model);
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    // One whole row is selected at a time and never edited. Tab leaves the list instead of
    // stepping between cells.
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setTabKeyNavigation(false);
    QHeaderView* header = m_list->header();
    header->setStretchLastSection(true);
    header->setSectionsMovable(false);
    // The narrow columns get fixed widths, and stretchLastSection gives the message column the
    // rest.
    header->resizeSection(ProblemsModel::SeverityColumn, 28);
    header->resizeSection(ProblemsModel::LineColumn, 70);
    header->resizeSection(ProblemsModel::ColumnColumn, 70);
    lay->addWidget(m_list, 1);
    // Focusing the dock or its body lands on the list, so the key handling above applies.
    body->setFocusProxy(m_list);
    setFocusProxy(m_list);
    setWidget(body);
    connect(m_list, &ProblemsList::RowActivated, this, &ProblemsPane::RowActivated);
    connect(m_list, &ProblemsList::LeaveRequested, this, &ProblemsPane::LeaveRequested);
}

void ProblemsPane::ShowPage(const CheckedPage* page) {
    // Returning before the reset keeps the user's current row when the same page is shown again.
    if (page == m_model->Page()) return; // the rows shown stay as they are
    m_model->SetPage(page);
    m_summary->setText(page ? page->summary : QString());
    // A new page starts on its first problem, so Enter works at once.
    if (m_model->rowCount() > 0) m_list->setCurrentIndex(m_model->index(0, 0));
}

} // namespace tf
