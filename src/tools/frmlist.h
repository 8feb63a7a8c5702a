// The list tool: lines of text become the items of a definition, directory, menu,
// ordered or unordered list, inserted at the caret. Modal.
#pragma once

#include "core/tooldialog.h"

class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;

namespace tf {

class frmList : public ToolDialog {
    Q_OBJECT
  public:
    explicit frmList(QWidget* parent = nullptr);

    QFrame* Frame1;
    QLabel* lblItems;
    QPlainTextEdit* txtList;
    QLabel* lblList;
    QComboBox* cboList;
    QLabel* lblType;
    QComboBox* cboType;

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

  private:
    void cboList_Click();
    void btnOkay_Click();
};

} // namespace tf
