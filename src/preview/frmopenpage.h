// frmOpenPage ("Open Web Page"): a local web page or an internet address to show in the
// internal browser (File > Open > File In Browser, and the browser's Open item).
#pragma once

#include "core/tooldialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace tf {

class frmOpenPage : public ToolDialog {
    Q_OBJECT
  public:
    explicit frmOpenPage(QWidget* parent = nullptr);

    QLabel* lblFrom = nullptr;
    QRadioButton* optHardDrive = nullptr;
    QRadioButton* optInternet = nullptr;
    QLineEdit* txtThePage = nullptr;
    QPushButton* btnOpen = nullptr;
    QTimer* Timer1 = nullptr;

    // "&Okay" is enabled exactly when the address, trimmed, is not empty.
    void UpdateOkay();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void LocalDisk();
    void Internet();
    void Browse();
    void Okay();
};

// Shows the dialog modally (one at a time).
void ShowOpenPage();

} // namespace tf
