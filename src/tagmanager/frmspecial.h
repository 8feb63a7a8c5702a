// frmSpecial: the "Special Characters" tool window. Sixteen buttons, each writing
// one character into the active document as a named entity or a numeric reference.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace tf {

class frmSpecial : public QDialog {
    Q_OBJECT
  public:
    explicit frmSpecial(QWidget* parent = nullptr);

    QCheckBox* chkEntity = nullptr;
    QPushButton* btnSp[16] = {};

    // The text button i writes with the current entity choice.
    QString TextFor(int index) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void click(int index);
};

// Shows the window (one at a time), modeless and on top.
frmSpecial* ShowSpecialCharacters();

} // namespace tf
