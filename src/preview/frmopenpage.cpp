/*
 * Builds the Open Web Page dialog, which has two modes. In Local disk the address box is read-only
 * and filled from a file dialog, and the browse button takes Enter. In Internet the address is
 * typed and Okay takes Enter. Okay is enabled only while the box holds non-blank text, checked on
 * each edit and every 300 ms by a timer. Okay hides the dialog and shows the page in the internal
 * browser, except for an internet address when IsDialUpConnected is false.
 */
#include "preview/frmopenpage.h"

#include "core/api.h"
#include "core/commondialog.h"
#include "core/engine/helptopics.h"
#include "core/engine/registry.h"
#include "core/frame.h"
#include "core/toolwindow.h"
#include "core/typingrules.h"
#include "preview/preview.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace tf {

frmOpenPage::frmOpenPage(QWidget* parent) : ToolDialog(parent) {
    setObjectName("frmOpenPage");
    setWindowTitle("Open Web Page");
    lblFrom = new QLabel("Open page &from:", this);
    optHardDrive = new QRadioButton("Local disk", this);
    optHardDrive->setObjectName("optHardDrive");
    optHardDrive->setChecked(true);
    optInternet = new QRadioButton("Internet", this);
    optInternet->setObjectName("optInternet");
    lblFrom->setBuddy(optHardDrive);
    txtThePage = new QLineEdit(this);
    txtThePage->setObjectName("txtThePage");
    txtThePage->setMinimumWidth(320);
    SetTypingLimit(txtThePage, 256);
    btnOpen = new QPushButton("...", this);
    btnOpen->setObjectName("btnOpen");
    btnOpen->setToolTip("Browse...");
    btnOpen->setDefault(true);
    ButtonRow look;
    look.help = HelpLook::HiddenUnbound;
    look.orientation = Qt::Vertical;
    // Okay is not the default, because in the starting Local disk mode the browse button takes
    // Enter.
    look.okayIsDefault = false;
    look.focusedButtonTakesEnter = true;
    QBoxLayout* buttons = MakeButtonRow(ContentsTopic, look);
    btnOkay->setToolTip("Open web page in browser");
    btnOkay->setEnabled(false);

    auto* options = new QHBoxLayout;
    options->addWidget(lblFrom);
    options->addWidget(optHardDrive);
    options->addWidget(optInternet);
    options->addStretch();
    auto* page = new QHBoxLayout;
    page->addWidget(txtThePage, 1);
    page->addWidget(btnOpen);
    auto* left = new QVBoxLayout;
    left->addLayout(options);
    left->addLayout(page);
    left->addStretch();
    auto* lay = new QHBoxLayout(this);
    lay->addLayout(left, 1);
    lay->addLayout(buttons);

    connect(optHardDrive, &QRadioButton::clicked, this, &frmOpenPage::LocalDisk);
    connect(optInternet, &QRadioButton::clicked, this, &frmOpenPage::Internet);
    connect(btnOpen, &QPushButton::clicked, this, &frmOpenPage::Browse);
    connect(btnOkay, &QPushButton::clicked, this, &frmOpenPage::Okay);
    connect(txtThePage, &QLineEdit::textChanged, this, &frmOpenPage::UpdateOkay);
    Timer1 = new QTimer(this);
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, &frmOpenPage::UpdateOkay);
    Timer1->start();

    // Local disk: the address comes from the browse button.
    txtThePage->setReadOnly(true);
    txtThePage->setStyleSheet("QLineEdit { background: palette(button); }");
}

void frmOpenPage::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // In Local disk mode the focus starts on the browse button, the only way to fill the box.
    if (optHardDrive->isChecked()) btnOpen->setFocus();
}

void frmOpenPage::UpdateOkay() {
    btnOkay->setEnabled(!txtThePage->text().trimmed().isEmpty());
}

namespace {

// Gives the focus to what a choice names. An arrow key choosing an option gives the
// focus to that option after the choice is made, so it is handed on again once the
// key is handled.
void focusAfterChoice(QRadioButton* option, const std::function<void()>& focus) {
    // The focus is set at once for a mouse click, and set again on the next event loop turn only
    // if the option still holds it, so a focus change the user made in between is not undone.
    focus();
    QTimer::singleShot(0, option, [option, focus] {
        if (QApplication::focusWidget() == option) focus();
    });
}

} // namespace

void frmOpenPage::LocalDisk() {
    btnOpen->setEnabled(true);
    btnOpen->setDefault(true);
    focusAfterChoice(optHardDrive, [this] { btnOpen->setFocus(); });
    txtThePage->setReadOnly(true);
    txtThePage->setStyleSheet("QLineEdit { background: palette(button); }");
    // Clearing the box disables Okay through textChanged until a file is chosen.
    txtThePage->clear();
}

void frmOpenPage::Internet() {
    // Enter goes to Okay while the browse button is off.
    btnOpen->setEnabled(false);
    btnOkay->setDefault(true);
    txtThePage->setReadOnly(false);
    txtThePage->setStyleSheet("QLineEdit { background: white; }");
    // The prefix is selected whole by the focus function, so typing replaces it.
    txtThePage->setText("http://www.");
    focusAfterChoice(optInternet, [this] {
        txtThePage->setFocus();
        txtThePage->selectAll();
    });
}

void frmOpenPage::Browse() {
    CommonDialog& dlg = CommonDialog1();
    dlg.CancelError = false;
    // The shared dialog's FileName is cleared before and after use. An empty FileName after
    // ShowOpen means nothing was chosen, and the box keeps its text.
    dlg.FileName.clear();
    dlg.DefaultExt = ".html";
    dlg.Filter = "Web Pages|" + ExtWebPagesValue();
    dlg.Flags = CdlFlags::OFNPathMustExist | CdlFlags::OFNFileMustExist;
    dlg.InitDir = DefaultDirValue();
    dlg.DialogTitle = "Choose Web Page";
    dlg.ShowOpen();
    const QString chosen = dlg.FileName;
    dlg.FileName.clear();
    if (!chosen.isEmpty()) txtThePage->setText(chosen);
}

void frmOpenPage::Okay() {
    hide();
    const QString page = txtThePage->text();
    // An address without a connection shows nothing, and says nothing.
    if (optHardDrive->isChecked() || IsDialUpConnected()) ShowPageInBrowser(page);
    accept();
}

void ShowOpenPage() {
    ToolWindow<frmOpenPage>::RunModal([] { return new frmOpenPage(DialogParent()); });
}

} // namespace tf
