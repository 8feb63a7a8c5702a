/*
 * Builds the Internet Connection dialog: a list of the system's network connection names next to a
 * vertical button row, with the first name chosen. Okay hides the dialog, lets it leave the
 * screen, starts the chosen connection with the default timeout and then closes; ShowDialup runs
 * the dialog modally.
 */
#include "preview/frmdialup.h"

#include "core/frame.h"
#include "core/toolwindow.h"
#include "preview/netconnections.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {
frmDialup::frmDialup(QWidget* parent) : ToolDialog(parent) {
    setObjectName("frmDialup");
    setWindowTitle("Internet Connection");
    fraDialup = new QGroupBox("Select a dialup connection", this);
    cboDialup = new QComboBox(fraDialup);
    cboDialup->setObjectName("cboDialup");
    cboDialup->setMinimumWidth(260);
    auto* inner = new QVBoxLayout(fraDialup);
    inner->addWidget(cboDialup);
    ButtonRow look;
    look.help = HelpLook::None;
    look.orientation = Qt::Vertical;
    look.focusedButtonTakesEnter = true;
    QBoxLayout* buttons = MakeButtonRow(0, look);
    auto* lay = new QHBoxLayout(this);
    lay->addWidget(fraDialup, 1);
    lay->addLayout(buttons);
    connect(btnOkay, &QPushButton::clicked, this, &frmDialup::Okay);

    // Load: the system's connections, the first one chosen.
    cboDialup->addItems(NetworkConnectionNames());
    if (cboDialup->count() > 0) cboDialup->setCurrentIndex(0);
}

void frmDialup::Okay() {
    hide();
    // Pending events are handled after hiding, so the dialog is off the screen before the
    // connection attempt begins.
    QCoreApplication::processEvents();
    const QString name = cboDialup->currentText();
    // With no connections the list is empty, the name is empty, and nothing is started.
    if (!name.isEmpty()) ConnectNetwork(name, parentWidget(), DefaultConnectTimeoutMs);
    accept();
}

void ShowDialup() {
    ToolWindow<frmDialup>::RunModal([] { return new frmDialup(DialogParent()); });
}

} // namespace tf
