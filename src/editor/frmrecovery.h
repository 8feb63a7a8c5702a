// The start-up dialog listing the documents a copy of the program left behind with
// changes nobody saved: name, path and time of each, the files of the recovery folder
// that could not be read, and the choice of restoring the documents, discarding
// everything or keeping it for the next start.
#pragma once

#include "editor/docrecovery.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tf {

class frmRecovery : public QDialog {
    Q_OBJECT
  public:
    explicit frmRecovery(const RecoveryOffer& offer, QWidget* parent = nullptr);

    QTreeWidget* lstDocuments = nullptr;
    QLabel* lblUnreadable = nullptr; // hidden when every file could be read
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
RecoveryChoice AskRecoveryChoice(const RecoveryOffer& offer);

} // namespace tf
