// The start-up dialog listing the documents a copy of the program left behind with
// changes nobody saved: name, path and time of each, and the choice of restoring them,
// discarding them or keeping them for the next start.
#pragma once

#include "editor/docrecovery.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace tf {

class frmRecovery : public QDialog {
    Q_OBJECT
  public:
    explicit frmRecovery(const QList<RecoveryRecord>& records, QWidget* parent = nullptr);

    QTreeWidget* lstDocuments = nullptr;
    QPushButton* cmdRestore = nullptr;
    QPushButton* cmdDiscard = nullptr;
    QPushButton* cmdLater = nullptr;

    // What was chosen; closing the window otherwise answers Later.
    RecoveryChoice Choice() const { return m_choice; }

  private:
    void choose(RecoveryChoice choice);
    RecoveryChoice m_choice = RecoveryChoice::Later;
};

// Shows the dialog modally and answers the choice.
RecoveryChoice AskRecoveryChoice(const QList<RecoveryRecord>& records);

} // namespace tf
