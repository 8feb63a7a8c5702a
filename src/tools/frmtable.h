// The table tool: the table's attributes on one page, its cells in a grid on the
// other; Okay inserts the whole table at the caret. Modeless; it stays open when the
// last document closes and then inserts into a new one.
#pragma once

#include "tools/engine/tablebuilder.h"

#include "core/tooldialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace tf {

class DigitBox;
class TableGrid;

class frmTable : public ToolDialog {
    Q_OBJECT
  public:
    explicit frmTable(QWidget* parent = nullptr);

    // The options the controls hold, with the given settings.
    TableOptions Options(bool upperCase, bool hexColors) const;

    QTabWidget* SSTabTable;
    QWidget* FrameTable;
    QWidget* FramePreview;
    QRadioButton* optIE;
    QRadioButton* optNetscape;
    QComboBox* cboAlign;
    QLineEdit* txtBackground;
    QToolButton* btnBrowseBack;
    QComboBox* cboBgColor;
    DigitBox* txtBorder;
    QComboBox* cboBorderColor;
    QComboBox* cboDarkBorder;
    QComboBox* cboLightBorder;
    QLineEdit* txtCaption;
    QComboBox* cboCaptionAlign;
    QComboBox* cboCaptionVAlign;
    DigitBox* txtCellPadding;
    DigitBox* txtCellSpacing;
    QComboBox* cboFrame;
    QLineEdit* txtHeight;
    QCheckBox* chkHeightPer;
    QComboBox* cboVAlign;
    QLineEdit* txtWidth;
    QCheckBox* chkWidthPer;
    TableGrid* flxTable;
    QPushButton* btnClear;
    QPushButton* btnSelectAll;
    QCheckBox* chkOnTop;

    QLabel* lblFrame;
    QLabel* lblBorderColor;
    QLabel* lblDarkBorder;
    QLabel* lblLightBorder;
    QLabel* lblVAlign;

  private:
    void buildPage1();
    void buildPage2();
    void buildFocusOrder();
    void bindHints();

    void btnOkay_Click();
    void btnBrowseBack_Click();
    void txtBorder_Change();
    void digitBox_Change(DigitBox* box);
    void optIE_Click();
    void optNetscape_Click();
    void SSTabTable_Click(int page);
};

// Shows the table tool (raises it when open); onTop ticks "Show this screen 'on top'".
void ShowTableTool(bool onTop);

} // namespace tf
