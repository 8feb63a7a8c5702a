/*
 * Builds and runs the modal Link Tool. It has an address box fed by the link history, a
 * description box that starts with the selected text, and a target box offering the standard frame
 * names. The constructor reads the history file into the address list. The first showing centres
 * the dialog and selects the last history entry. Okay normalises and checks the address, appends
 * it to the history, builds the link with BuildLink and inserts it at the caret, then moves the
 * caret back by the amount the builder reports. Hints follow focus, typing and the pointer through
 * eventFilter, and only the first history file failure is reported.
 */
#include "tools/frmlinks.h"
#include "tools/registration.h"

#include "core/activeeditor.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/generic.h"
#include "core/engine/linkhistory.h"
#include "core/engine/registry.h"
#include "core/fileerror.h"
#include "core/frame.h"
#include "core/fxcode.h"
#include "core/msgbox.h"
#include "core/tagforgeapp.h"
#include "core/toolbaricons.h"
#include "core/toolwindow.h"
#include "core/typingrules.h"
#include "editor/documents.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"
#include "tools/engine/linkbuilder.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {
namespace {

// Typing limit of the description box, in characters.
constexpr int DescriptionLimit = 100;
// Base colour of the address box while it is marked. markAddress switches between this colour and
// the dialog's own Base colour.
const QColor MissingColor(192, 0, 0);
const QString AddrHint = "Location of document being linked to.";
const QString DescrHint = "Description of link.";
const QString TargetHint = "Window the linked document should appear in.";

// Runs each handler body through Guard under the given source name, so failures are reported with
// that handler's name.
template <class F> void guarded(const char* source, F&& f) {
    Guard(source, f);
}

} // namespace

frmLinks::frmLinks(QWidget* parent) : ToolDialog(parent) {
    setObjectName("frmLinks");
    setWindowTitle("Link Tool");
    setMouseTracking(true);
    // The dialog filters its own events as well, so a pointer move over its bare area reaches
    // eventFilter and clears the hint.
    installEventFilter(this);

    fraLink = new QFrame(this);
    fraLink->setObjectName("fraLink");
    fraLink->setFrameShape(QFrame::StyledPanel);
    fraLink->setMouseTracking(true);
    // Mouse tracking lets MouseMove arrive without a pressed button; eventFilter uses it to clear
    // the hint over the frame.
    fraLink->installEventFilter(this);

    auto* lblAddr = new QLabel("Address:", fraLink);
    QFont bold = lblAddr->font();
    bold.setBold(true);
    lblAddr->setFont(bold);
    cboAddr = new QComboBox(fraLink);
    cboAddr->setObjectName("cboAddr");
    cboAddr->setEditable(true);
    // NoInsert keeps typed addresses out of the drop-down list. The history grows only through
    // AddToLinkHistory in Okay.
    cboAddr->setInsertPolicy(QComboBox::NoInsert);
    cboAddr->setCompleter(nullptr); // the address is written exactly as typed
    cboAddr->setMinimumContentsLength(36);
    cboAddr->installEventFilter(this);
    lblAddr->setBuddy(cboAddr);

    auto* lblDescr = new QLabel("&Description:", fraLink);
    txtDescr = new QLineEdit(fraLink);
    txtDescr->setObjectName("txtDescr");
    SetTypingLimit(txtDescr, DescriptionLimit);
    txtDescr->installEventFilter(this);
    lblDescr->setBuddy(txtDescr);

    auto* lblTarget = new QLabel("Ta&rget:", fraLink);
    cboTarget = new QComboBox(fraLink);
    cboTarget->setObjectName("cboTarget");
    cboTarget->setEditable(true);
    cboTarget->setInsertPolicy(QComboBox::NoInsert);
    cboTarget->setCompleter(nullptr);
    cboTarget->addItems({"_blank", "_new", "_parent", "_self", "_top"});
    // Nothing is preselected, so BuildLink gets an empty target unless the user picks or types
    // one.
    cboTarget->setCurrentIndex(-1);
    cboTarget->setEditText(QString());
    cboTarget->installEventFilter(this);
    lblTarget->setBuddy(cboTarget);

    auto* g = new QGridLayout(fraLink);
    g->addWidget(lblAddr, 0, 0);
    g->addWidget(cboAddr, 0, 1);
    g->addWidget(lblDescr, 1, 0);
    g->addWidget(txtDescr, 1, 1);
    g->addWidget(lblTarget, 2, 0);
    g->addWidget(cboTarget, 2, 1);
    g->setColumnStretch(1, 1);

    ButtonRow look;
    look.help = HelpLook::PictureButton;
    look.orientation = Qt::Vertical;
    // Creates btnOkay, btnCancel and btnHelp, stacked vertically beside the frame, with the help
    // button drawn as a picture.
    QBoxLayout* buttons = MakeButtonRow(300, look);
    btnOkay->setToolTip("insert link code");
    connect(btnOkay, &QPushButton::clicked, this,
            [this] { guarded("frmLinks.btnOkay_Click", [&] { Okay(); }); });
    auto* main = new QHBoxLayout(this);
    // The dialog takes the size its layout asks for and cannot be resized by the user.
    main->setSizeConstraint(QLayout::SetFixedSize);
    main->addWidget(fraLink, 1);
    main->addLayout(buttons);

    connect(cboAddr->lineEdit(), &QLineEdit::textEdited, this, [] { ShowHint(AddrHint); });
    connect(cboAddr, &QComboBox::activated, this, [] { ShowHint(AddrHint); });
    // Any change to the address, typed or set by code, drops the missing mark. markAddress returns
    // at once when the mark is already off, so most keystrokes cost nothing.
    connect(cboAddr->lineEdit(), &QLineEdit::textChanged, this, [this] { markAddress(false); });
    connect(txtDescr, &QLineEdit::textEdited, this, [] { ShowHint(DescrHint); });
    connect(cboTarget->lineEdit(), &QLineEdit::textEdited, this, [] { ShowHint(TargetHint); });
    connect(cboTarget, &QComboBox::activated, this, [] { ShowHint(TargetHint); });
    setTabOrder(cboAddr, txtDescr);
    setTabOrder(txtDescr, cboTarget);
    setTabOrder(cboTarget, btnOkay);
    setTabOrder(btnOkay, btnCancel);
    setTabOrder(btnCancel, btnHelp);

    // The load steps run under their own guard name: the trimmed selection becomes the
    // description, and the history fills the address list.
    guarded("frmLinks.Form_Load", [&] {
        // The selection becomes the proposed description, whole.
        if (TxtFile* ed = ActiveEditor()) txtDescr->setText(ed->SelText().trimmed());
        const QString path = LinkHistoryPath();
        // Existence is checked before reading, so a failure is reported as a failed read of an
        // existing file or a failed creation of a missing one.
        const bool existed = FileExists(path);
        const LinkHistoryResult h = ReadLinkHistory(path);
        if (!h.ok) historyFailed(path, existed ? FileAction::Read : FileAction::Create, h.error);
        m_history = h.entries;
        cboAddr->addItems(m_history);
        // The list is filled but the box stays blank until the first showing picks an entry.
        cboAddr->setCurrentIndex(-1);
        cboAddr->setEditText(QString());
    });
}

// The first-showing steps run once. m_activated keeps a later showing from recentring the dialog
// or moving the address selection.
void frmLinks::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_activated) return;
    m_activated = true;
    CenterForm(this);
    QApplication::restoreOverrideCursor();
    // Shows the last history entry: with entries a, b, c the box opens on c. An empty history
    // leaves it blank.
    if (cboAddr->count() > 0) cboAddr->setCurrentIndex(cboAddr->count() - 1);
    cboAddr->setFocus();
}

void frmLinks::historyFailed(const QString& path, FileAction action, const QString& reason) {
    // Both the constructor's read and Okay's write can fail; only the first failure produces a
    // message.
    if (m_historyError) return;
    m_historyError = true;
    ShowFileError(path, action, reason);
}

void frmLinks::markAddress(bool marked) {
    // The tfMarked property records the current state, so the palette is touched only when the
    // mark actually changes. Unmarking restores the dialog's own Base colour.
    if (cboAddr->property("tfMarked").toBool() == marked) return;
    cboAddr->setProperty("tfMarked", marked);
    QPalette p = cboAddr->lineEdit()->palette();
    p.setColor(QPalette::Base, marked ? MissingColor : palette().color(QPalette::Base));
    cboAddr->lineEdit()->setPalette(p);
}

void frmLinks::NormaliseAddress() {
    // The mark is removed first so that a corrected address does not stay red. The text is reset
    // only when normalising changed it, which leaves the cursor alone otherwise.
    markAddress(false);
    const QString a = NormaliseLinkAddress(cboAddr->currentText());
    if (a != cboAddr->currentText()) cboAddr->setEditText(a);
}

// Accepted passes. Missing marks the box, shows the missing-data message and refocuses it. Both
// question kinds ask Yes/No with No as the default: Yes accepts the address as it stands, No marks
// the box and refocuses it. markBeforeQuestion decides whether the mark is visible while the
// question is open.
bool frmLinks::checkAddress() {
    const LinkAddressCheck c = CheckLinkAddress(cboAddr->currentText());
    switch (c.kind) {
    case LinkAddressCheck::Accepted:
        return true;
    case LinkAddressCheck::Missing:
        markAddress(true);
        ShowMissingData(c.message, c.field);
        cboAddr->setFocus();
        return false;
    case LinkAddressCheck::PrefixQuestion:
    case LinkAddressCheck::FileNameQuestion:
        if (c.markBeforeQuestion) markAddress(true);
        if (MsgBox(c.message, Msg::YesNo | Msg::Question | Msg::DefaultButton2,
                   LinkQuestionTitle) == Msg::Yes)
            return true;
        markAddress(true);
        cboAddr->setFocus();
        return false;
    }
    // Reached only for a kind not handled above, which is refused.
    return false;
}

void frmLinks::Okay() {
    // The address is normalised before the check, so the check and the history both see the final
    // text.
    NormaliseAddress();
    if (!checkAddress()) return;
    hide();
    const QString address = cboAddr->currentText().trimmed();
    const LinkHistoryResult h = AddToLinkHistory(address);
    // A history write failure is reported but does not stop the insertion.
    if (!h.ok) historyFailed(LinkHistoryPath(), FileAction::Write, h.error);
    const LinkResult link =
        BuildLink({address, cboTarget->currentText(), txtDescr->text(), RefreshTagsUpperCase()});
    // A negative start means nothing was inserted; the caret is moved and the editor focused only
    // for a successful insertion into an editor.
    const int start = InsertGenerated(link.text, link.lastTag, true);
    if (TxtFile* ed = ActiveEditor(); ed && start >= 0) {
        // Steps the caret back from where the insertion left it, never below 0. Caret at 40 with
        // caretBack 4 gives 36; caret at 2 with caretBack 4 gives 0.
        if (link.caretBack > 0) ed->SetSelStart(std::max(0, ed->SelStart() - link.caretBack));
        ed->setFocus();
    }
    accept();
}

void frmLinks::Cancel() {
    // Calls the base reject, not the override below, so Cancel does not loop back into itself.
    ToolDialog::reject();
}

void frmLinks::reject() {
    // Closing the window and the Cancel button both end up here and run Cancel under the guard.
    guarded("frmLinks.btnCancel_Click", [&] { Cancel(); });
}

void frmLinks::keyPressEvent(QKeyEvent* event) {
    // Esc does not close this dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // A plain Esc is consumed before QDialog can turn it into reject. Esc with modifiers
        // passes on.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmLinks::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        if (watched == cboAddr) ShowHint(AddrHint);
        if (watched == txtDescr) ShowHint(DescrHint);
        if (watched == cboTarget) ShowHint(TargetHint);
        break;
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Normalises only on a real focus move. Losing focus to window deactivation or to a
        // pop-up, such as the address box's own drop-down, keeps the text as typed.
        if (watched == cboAddr && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason)
            guarded("frmLinks.cboAddr_LostFocus", [&] { NormaliseAddress(); });
        break;
    }
    case QEvent::Enter:
        if (watched == txtDescr) ShowHint(DescrHint);
        break;
    case QEvent::MouseMove:
        // Only the frame and the dialog itself clear the hint on a pointer move.
        if (watched == fraLink || watched == this) ShowHint(QString());
        break;
    default:
        break;
    }
    // Events are never consumed here; every event continues to its target.
    return QDialog::eventFilter(watched, event);
}

void RegisterLinkToolCommands(CommandRegistry& commands) {
    commands.Register(cmd::mnuLinkItem, [] {
        guarded("MDITagforge.mnuLinkItem_Click", [] {
            // Each run builds a new frmLinks under DialogParent and runs it modally through
            // ToolWindow.
            ToolWindow<frmLinks>::RunModal([] { return new frmLinks(DialogParent()); });
        });
    });
}

} // namespace tf
