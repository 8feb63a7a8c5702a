// frmDialup ("Internet Connection"): offered before an internet address is opened with
// no connection active; starts one of the system's network connections.
#pragma once

#include "core/tooldialog.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace tf {

class frmDialup : public ToolDialog {
    Q_OBJECT
  public:
    explicit frmDialup(QWidget* parent = nullptr);

    QGroupBox* fraDialup = nullptr;
    QComboBox* cboDialup = nullptr;

  private:
    void Okay();
};

// Shows the window modally (one at a time).
void ShowDialup();

} // namespace tf
