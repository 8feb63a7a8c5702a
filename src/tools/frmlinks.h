// frmLinks: the Link tool. A modal dialog that writes a link at the caret of the active
// document, proposing the selected text as its description and offering the addresses
// used before (the link history).
#pragma once

#include "core/fileerror.h"

#include "core/tooldialog.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tf {

class frmLinks : public ToolDialog {
    Q_OBJECT
  public:
    explicit frmLinks(QWidget* parent = nullptr);

    QFrame* fraLink = nullptr;
    QComboBox* cboAddr = nullptr;
    QLineEdit* txtDescr = nullptr;
    QComboBox* cboTarget = nullptr;

    void Okay();
    void Cancel();
    // Trims the address and puts the protocol before "www." and "ftp." addresses.
    void NormaliseAddress();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool checkAddress();
    void markAddress(bool marked);
    void historyFailed(const QString& path, FileAction action, const QString& reason);

    QStringList m_history;
    bool m_activated = false;
    bool m_historyError = false; // one message about the history file is enough
};

} // namespace tf
