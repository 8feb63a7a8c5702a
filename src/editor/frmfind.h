// frmFind: find and replace in the active document.
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tf {

class frmFind : public QDialog {
    Q_OBJECT
  public:
    explicit frmFind(QWidget* parent = nullptr);

    QLineEdit* txtFind = nullptr;
    QLineEdit* txtReplace = nullptr;
    QGroupBox* fraSearch = nullptr;
    QRadioButton* optEntire = nullptr;
    QRadioButton* optCursor = nullptr;
    QRadioButton* optSelectedText = nullptr;
    QGroupBox* fraOptions = nullptr;
    QCheckBox* chkCase = nullptr;
    QCheckBox* chkWholeWord = nullptr;
    QPushButton* btnFind = nullptr;
    QPushButton* btnReplace = nullptr;
    QPushButton* btnReplaceAll = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
    QGroupBox* fraStatus = nullptr;
    QLabel* lblStatus = nullptr;

    // The buttons' actions.
    void FindNext();
    void Replace();
    void ReplaceAll();
    void Cancel();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool findNext(); // true when found
    int findOptions() const;
    void foundOnLine(int line);

    int m_findCount = 0;
    int m_replaceCount = 0;
    bool m_notFound = false;
    bool m_foundAny = false; // a search since load has found (and selected) an occurrence
    bool m_replaceAll = false;
};

// The Find/Replace command: shows frmFind modally over the main window.
void ShowFindDialog();

} // namespace tf
