/*
 * Builds the modal List Tool: items are typed one per line, a list kind is chosen, and a bullet
 * type is offered whose choices depend on the kind. cboList_Click refills the type list whenever
 * the kind is picked, and once at construction for Unordered. Okay refuses text without items,
 * marking the box and showing a missing-data message. Otherwise it hides the dialog, builds the
 * list with BuildList and inserts it. The Okay default is switched off while the item box has
 * focus, so Enter makes new lines there.
 */
#include "tools/frmlist.h"
#include "tools/registration.h"

#include "core/activeeditor.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/registry.h"
#include "core/frame.h"
#include "core/tooldialog.h"
#include "core/toolwindow.h"
#include "editor/insertion.h"
#include "tools/engine/listbuilder.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace tf {

namespace {
// Shown again whenever the item box's text changes while it has focus or carries the missing mark.
const char* ListHint = "List data.";
} // namespace

frmList::frmList(QWidget* parent) : ToolDialog(parent) {
    setObjectName("frmList");
    setWindowTitle("List Tool");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::StyledPanel);
    lblItems = new QLabel("&Enter each list item on a separate line:", Frame1);
    QFont bold = lblItems->font();
    bold.setBold(true);
    lblItems->setFont(bold);
    txtList = new QPlainTextEdit(Frame1);
    txtList->setObjectName("txtList");
    // Long items stay on one screen line, so the lines shown match the items one to one.
    txtList->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab leaves the box instead of putting tab characters into an item.
    txtList->setTabChangesFocus(true);
    lblItems->setBuddy(txtList);
    lblList = new QLabel("&List:", Frame1);
    cboList = new QComboBox(Frame1);
    cboList->setObjectName("cboList");
    cboList->setToolTip("list type");
    cboList->addItems(ListKindNames());
    lblList->setBuddy(cboList);
    lblType = new QLabel("T&ype:", Frame1);
    cboType = new QComboBox(Frame1);
    cboType->setObjectName("cboType");
    cboType->setToolTip("bullet type");
    lblType->setBuddy(cboType);

    QBoxLayout* buttons = MakeButtonRow(310);
    btnOkay->setToolTip("Insert list");

    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(lblItems, 0, 0, 1, 4);
    grid->addWidget(txtList, 1, 0, 1, 4);
    grid->addWidget(lblList, 2, 0);
    grid->addWidget(cboList, 2, 1);
    grid->addWidget(lblType, 2, 2);
    grid->addWidget(cboType, 2, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    auto* main = new QVBoxLayout(this);
    main->addWidget(Frame1, 1);
    main->addLayout(buttons);
    resize(440, 320);

    setTabOrder(txtList, cboList);
    setTabOrder(cboList, cboType);
    setTabOrder(cboType, btnOkay);
    setTabOrder(btnOkay, btnCancel);
    setTabOrder(btnCancel, btnHelp);

    BindHint(txtList, ListHint, HintOnPointer | HintOnFocus);
    BindHint(cboList, "Type of list.", HintOnFocus);
    BindHint(cboType, "Type of list item.", HintOnFocus);
    // A pointer over the bare dialog or its frame clears the hint.
    ClearHintOnPointer(this);
    ClearHintOnPointer(Frame1);
    txtList->installEventFilter(this);

    connect(txtList, &QPlainTextEdit::textChanged, this, [this] {
        // Changes made while the box has no focus are ignored unless it is marked. Typing, or any
        // change after a refusal, clears the mark and restores the hint.
        if (!txtList->hasFocus() && !HasMissingMark(txtList)) return;
        SetMissingMark(txtList, false);
        ShowHint(ListHint);
    });
    connect(cboList, &QComboBox::activated, this, [this] { cboList_Click(); });
    connect(cboType, &QComboBox::activated, this, [] { ShowHint("Type of list item."); });
    connect(btnOkay, &QPushButton::clicked, this, [this] { btnOkay_Click(); });

    // cboList_Click is called directly because setting the text from code does not emit activated,
    // and the type list still needs filling.
    cboList->setCurrentText("Unordered");
    cboList_Click();
    // Clears the hint that cboList_Click just showed, so the dialog opens without a hint.
    ShowHint(QString());
}

void frmList::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Centred on the screen; the focus in the item box.
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    QApplication::restoreOverrideCursor();
    txtList->setFocus();
}

bool frmList::eventFilter(QObject* obj, QEvent* e) {
    // Enter makes new lines in the item box; elsewhere it is Okay.
    if (obj == txtList && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut))
        btnOkay->setDefault(e->type() == QEvent::FocusOut);
    return QDialog::eventFilter(obj, e);
}

void frmList::cboList_Click() {
    ShowHint("Type of list.");
    // The type list is rebuilt and left unselected, so the type is empty until the user picks one.
    // A kind without choices disables both the box and its label.
    const QStringList types = ListTypeChoices(ListKindFromName(cboList->currentText()));
    cboType->clear();
    cboType->addItems(types);
    cboType->setCurrentIndex(-1);
    cboType->setEnabled(!types.isEmpty());
    lblType->setEnabled(!types.isEmpty());
}

void frmList::btnOkay_Click() {
    // ListHasItems decides whether the text holds at least one item; when it does not, nothing is
    // built.
    if (!ListHasItems(txtList->toPlainText())) {
        SetMissingMark(txtList, true);
        txtList->setFocus();
        ShowMissingData("You must enter at least one list item.", "list item");
        return;
    }
    hide();
    ListOptions o;
    o.kind = ListKindFromName(cboList->currentText());
    // Empty when no type was picked or the kind offers none.
    o.type = cboType->currentText();
    o.items = txtList->toPlainText();
    o.upperCase = RefreshTagsUpperCase();
    const ListResult r = BuildList(o);
    InsertGenerated(r.text, r.lastTag, true);
    accept();
}

void RegisterListToolCommands(CommandRegistry& commands) {
    commands.Register(cmd::mnuListItem, [] {
        // Set before the dialog is built; showEvent restores it once the dialog appears.
        QApplication::setOverrideCursor(Qt::WaitCursor); // the showing restores it
        ToolWindow<frmList>::RunModal([] { return new frmList(DialogParent()); });
    });
}

} // namespace tf
