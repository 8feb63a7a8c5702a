// The Problems pane: a dock under the document area listing the problems the last
// page check found in a document, one row each (severity icon, line, column, message)
// in order of their place, under a summary line. Rows belong to the document that was
// checked and stay on their text while it is edited: their places are byte offsets in
// the editor's document that follow its edits, and line and column are read from the
// editor where the place is now.
#pragma once

#include "core/engine/pagecheck.h"

#include <QAbstractTableModel>
#include <QDockWidget>
#include <QPointer>
#include <QTreeView>
#include <QVector>

class QLabel;

namespace tf {

class frmTemplate;

// A document's last check.
struct CheckedPage {
    QPointer<frmTemplate> window;
    QList<PageProblem> problems;
    QVector<qint64> places; // one per problem: byte offset in the editor's document
    QString summary;
};

class ProblemsModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { SeverityColumn, LineColumn, ColumnColumn, MessageColumn, ColumnCount };
    using QAbstractTableModel::QAbstractTableModel;

    // The rows of a check (null: none). The page must outlive its showing.
    void SetPage(const CheckedPage* page);
    const CheckedPage* Page() const { return m_page; }
    // The places moved: line and column are read again.
    void PlacesMoved();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Line and column (from 1, characters) of a row where its place is now.
    QPair<int, int> LineAndColumn(int row) const;

  private:
    const CheckedPage* m_page = nullptr;
};

// The list: Enter or a double-click activates a row; Esc gives the keyboard back to
// the document.
class ProblemsList : public QTreeView {
    Q_OBJECT
  public:
    using QTreeView::QTreeView;
  Q_SIGNALS:
    void RowActivated(int row);
    void LeaveRequested();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class ProblemsPane : public QDockWidget {
    Q_OBJECT
  public:
    explicit ProblemsPane(QWidget* parent = nullptr);

    // Shows a document's check (null: an empty list and no summary).
    void ShowPage(const CheckedPage* page);
    const CheckedPage* Page() const { return m_model->Page(); }
    void PlacesMoved() { m_model->PlacesMoved(); }

    ProblemsList* List() const { return m_list; }
    ProblemsModel* Model() const { return m_model; }
    QLabel* Summary() const { return m_summary; }

  Q_SIGNALS:
    void RowActivated(int row);
    void LeaveRequested();

  private:
    ProblemsModel* m_model = nullptr;
    ProblemsList* m_list = nullptr;
    QLabel* m_summary = nullptr;
};

} // namespace tf
