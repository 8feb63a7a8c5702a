#include "preview/frmdialup.h"

#include "core/frame.h"
#include "preview/netconnections.h"
#include "tools/toolwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {
frmDialup::frmDialup(QWidget* parent) : QDialog(parent) {
    setObjectName("frmDialup");
    setWindowTitle("Internet Connection");
    fraDialup = new QGroupBox("Select a dialup connection", this);
    cboDialup = new QComboBox(fraDialup);
    cboDialup->setObjectName("cboDialup");
    cboDialup->setMinimumWidth(260);
    auto* inner = new QVBoxLayout(fraDialup);
    inner->addWidget(cboDialup);
    btnOkay = new QPushButton("&Okay", this);
    btnOkay->setObjectName("btnOkay");
    btnOkay->setDefault(true);
    btnCancel = new QPushButton("&Cancel", this);
    btnCancel->setObjectName("btnCancel");
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnOkay);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    auto* lay = new QHBoxLayout(this);
    lay->addWidget(fraDialup, 1);
    lay->addLayout(buttons);
    connect(btnOkay, &QPushButton::clicked, this, &frmDialup::Okay);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Load: the system's connections, the first one chosen.
    cboDialup->addItems(NetworkConnectionNames());
    if (cboDialup->count() > 0) cboDialup->setCurrentIndex(0);
}

void frmDialup::Okay() {
    hide();
    QCoreApplication::processEvents();
    const QString name = cboDialup->currentText();
    if (!name.isEmpty()) ConnectNetwork(name, parentWidget(), DefaultConnectTimeoutMs);
    accept();
}

void ShowDialup() {
    ToolWindow<frmDialup>::RunModal([] { return new frmDialup(DialogParent()); });
}

} // namespace tf
