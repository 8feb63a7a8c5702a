// The font tool: wraps the selected text in a font element with a face, a colour and
// a size. Modal; made once and afterwards only hidden and shown again, each showing
// starting from empty controls.
#pragma once

#include "core/tooldialog.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace tf {

class DigitBox;

class frmFont : public ToolDialog {
    Q_OBJECT
  public:
    explicit frmFont(QWidget* parent = nullptr);

    // The one font tool of this run, made on first use.
    static frmFont* Instance();
    // Shows the tool modally (cleared, centred) and answers how it was closed.
    static int Run();

    QComboBox* cboFonts[2];
    QLabel* lblFonts[2];
    QComboBox* cboFontColor;
    QLabel* lblFontColor;
    DigitBox* txtFontSize;
    QLabel* lblFontSize;
    QCheckBox* chkPlus;
    QCheckBox* chkMinus;

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

  private:
    void Prepare();
    void cboFonts_Change();
    void txtFontSize_Change();
    void relative_Click(QCheckBox* box);
    int sizeMaximum() const;
    void btnOkay_Click();
};

} // namespace tf
