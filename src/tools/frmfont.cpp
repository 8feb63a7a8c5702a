/*
 * Runs the font dialog, which collects a face, a substitute face, a colour and a size (with an
 * optional + or - for a relative size), passes them to BuildFont and inserts the result into the
 * active editor. Instance keeps a single dialog behind a QPointer. Run raises that dialog if it is
 * already showing, and otherwise runs it modally. Each showing calls Prepare, which centres the
 * window and empties the controls. The substitute box is usable only while the first font box has
 * text, and the size box's upper bound follows the two checkboxes through sizeMaximum.
 */
#include "tools/frmfont.h"
#include "tools/registration.h"

#include "core/activeeditor.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/digitbox.h"
#include "core/engine/helptopics.h"
#include "core/engine/registry.h"
#include "core/frame.h"
#include "core/msgbox.h"
#include "core/tooldialog.h"
#include "editor/documents.h"
#include "editor/engine/colornames.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"
#include "tools/engine/fontbuilder.h"
#include "tools/namebox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace tf {
namespace {

const char* FontHint = "Font to be displayed on the web page.";
const char* SubstituteHint = "Font to be displayed if first font is unavailable.";
const char* ColorHintText = "Text color. Select a color name or enter a hex (#rrggbb) code.";
const char* SizeHint = "Size of the font. Valid range of 1 - 7.";

// Makes an editable combo box that never adds typed entries to its list and starts with no value.
QComboBox* editableList(const char* name, const QStringList& items, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    KeepTypedText(c);
    c->setMaxVisibleItems(16);
    c->addItems(items);
    // Adding items to an empty combo selects the first one, so the index is reset and the edit
    // text cleared afterwards to leave the box reading as empty.
    c->setCurrentIndex(-1);
    c->clearEditText();
    return c;
}

} // namespace

frmFont::frmFont(QWidget* parent) : ToolDialog(parent) {
    setObjectName("frmFont");
    setWindowTitle("Font Tool");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    const QStringList families = FontFamilyNames();
    cboFonts[0] = editableList("cboFonts0", families, this);
    cboFonts[1] = editableList("cboFonts1", families, this);
    cboFonts[1]->setToolTip("\"backup\" font");
    lblFonts[0] = new QLabel("&Font:", this);
    lblFonts[1] = new QLabel("&Substitute font:", this);
    cboFontColor = editableList("cboFontColor", ColorNameList(), this);
    lblFontColor = new QLabel("Font &color:", this);
    // The 1 to 7 range matches SizeHint; relative_Click narrows the upper bound through SetRange
    // and Prepare widens it again.
    txtFontSize = new DigitBox(this, 1, 1, 7);
    txtFontSize->setObjectName("txtFontSize");
    lblFontSize = new QLabel("Font si&ze:", this);
    chkPlus = new QCheckBox("+", this);
    chkPlus->setObjectName("chkPlus");
    chkMinus = new QCheckBox("-", this);
    chkMinus->setObjectName("chkMinus");
    lblFonts[0]->setBuddy(cboFonts[0]);
    lblFonts[1]->setBuddy(cboFonts[1]);
    lblFontColor->setBuddy(cboFontColor);
    lblFontSize->setBuddy(txtFontSize);

    // btnOkay, btnCancel and btnHelp are used from here on for tooltips, tab order and
    // connections, so the button row is built first.
    QBoxLayout* buttons = MakeButtonRow(ContentsTopic);
    btnOkay->setToolTip("Insert font code");

    auto* grid = new QGridLayout;
    grid->addWidget(lblFonts[0], 0, 0);
    // The text boxes span columns 1 to 3, while the size row splits those columns into the size
    // box and the two checkboxes.
    grid->addWidget(cboFonts[0], 0, 1, 1, 3);
    grid->addWidget(lblFonts[1], 1, 0);
    grid->addWidget(cboFonts[1], 1, 1, 1, 3);
    grid->addWidget(lblFontColor, 2, 0);
    grid->addWidget(cboFontColor, 2, 1, 1, 3);
    grid->addWidget(lblFontSize, 3, 0);
    grid->addWidget(txtFontSize, 3, 1);
    grid->addWidget(chkPlus, 3, 2);
    grid->addWidget(chkMinus, 3, 3);
    grid->setColumnStretch(1, 1);
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addStretch(1);
    main->addLayout(buttons);
    setMinimumWidth(360);

    setTabOrder(cboFonts[0], cboFonts[1]);
    setTabOrder(cboFonts[1], cboFontColor);
    setTabOrder(cboFontColor, txtFontSize);
    setTabOrder(txtFontSize, chkPlus);
    setTabOrder(chkPlus, chkMinus);
    setTabOrder(chkMinus, btnOkay);
    setTabOrder(btnOkay, btnCancel);
    setTabOrder(btnCancel, btnHelp);

    // Boxes show their hint on focus and labels on pointer; the size box does both.
    BindHint(cboFonts[0], FontHint, HintOnFocus);
    BindHint(lblFonts[0], FontHint, HintOnPointer);
    BindHint(cboFonts[1], SubstituteHint, HintOnFocus);
    BindHint(lblFonts[1], SubstituteHint, HintOnPointer);
    BindHint(cboFontColor, ColorHintText, HintOnFocus);
    BindHint(lblFontColor, ColorHintText, HintOnPointer);
    BindHint(txtFontSize, SizeHint, HintOnFocus | HintOnPointer);
    BindHint(lblFontSize, SizeHint, HintOnPointer);
    BindHint(chkPlus, "Increment font size.", HintOnPointer);
    BindHint(chkMinus, "Decrement font size.", HintOnPointer);

    // Leaving a marked box removes its mark.
    for (QWidget* w : std::initializer_list<QWidget*>{cboFonts[0], cboFontColor, txtFontSize})
        w->installEventFilter(this);

    // editTextChanged also fires on changes made in code, so clearing the first font box anywhere
    // disables the substitute.
    connect(cboFonts[0], &QComboBox::editTextChanged, this, [this] { cboFonts_Change(); });
    // textEdited fires only on user typing, so a missing mark is removed only by the user's own
    // edit.
    connect(cboFonts[0]->lineEdit(), &QLineEdit::textEdited, this, [this] {
        SetMissingMark(cboFonts[0], false);
        ShowHint(FontHint);
    });
    connect(cboFonts[0], &QComboBox::activated, this, [] { ShowHint(FontHint); });
    connect(cboFonts[1]->lineEdit(), &QLineEdit::textEdited, this,
            [] { ShowHint(SubstituteHint); });
    connect(cboFonts[1], &QComboBox::activated, this, [] { ShowHint(SubstituteHint); });
    connect(cboFontColor->lineEdit(), &QLineEdit::textEdited, this, [this] {
        SetMissingMark(cboFontColor, false);
        ShowHint(ColorHintText);
    });
    // Choosing a colour from the list clears its mark and shows whatever hint ColorHint gives for
    // that name, if it gives one.
    connect(cboFontColor, &QComboBox::textActivated, this, [this](const QString& t) {
        SetMissingMark(cboFontColor, false);
        const QString hint = ColorHint(t);
        if (!hint.isEmpty()) ShowHint(hint);
    });
    connect(txtFontSize, &DigitBox::edited, this, [this] { txtFontSize_Change(); });
    connect(chkPlus, &QCheckBox::clicked, this, [this] { relative_Click(chkPlus); });
    connect(chkMinus, &QCheckBox::clicked, this, [this] { relative_Click(chkMinus); });
    connect(btnOkay, &QPushButton::clicked, this, [this] { btnOkay_Click(); });
}

// A QPointer becomes null if the dialog is destroyed, so a later call makes a new one instead of
// returning a dangling pointer.
frmFont* frmFont::Instance() {
    static QPointer<frmFont> instance;
    if (!instance) instance = new frmFont(DialogParent());
    return instance;
}

// Returns -1 when the dialog is already visible and was only brought to the front; otherwise it
// returns the exec result.
int frmFont::Run() {
    frmFont* f = Instance();
    if (f->isVisible()) {
        f->raise();
        f->activateWindow();
        return -1;
    }
    return f->exec();
}

// Each showing, including one after btnOkay_Click has hidden the dialog, starts from reset
// controls.
void frmFont::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Prepare();
}

void frmFont::Prepare() {
    // Centres on the available screen area. For example, with a centre of (960,520) and a 360x200
    // dialog whose rect centre is (179,99), the window moves to (781,421).
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    // Undoes the wait cursor that the registered command sets before calling Run.
    QApplication::restoreOverrideCursor();
    ClearControls(this);
    txtFontSize->Clear();
    // A previous relative choice may have lowered the maximum, so the full 1 to 7 range is
    // restored.
    txtFontSize->SetRange(1, 7);
    for (QWidget* w : std::initializer_list<QWidget*>{cboFonts[0], cboFontColor, txtFontSize})
        SetMissingMark(w, false);
    // Called directly so the substitute box matches the now empty first font box even if no text
    // change signal fired.
    cboFonts_Change();
    chkPlus->setChecked(false);
    chkMinus->setChecked(false);
    cboFonts[0]->setFocus();
}

// Only FocusOut is acted upon, and the event is passed to the base filter in every case, so focus
// handling proceeds normally.
bool frmFont::eventFilter(QObject* obj, QEvent* e) {
    if (e->type() == QEvent::FocusOut) {
        if (obj == cboFonts[0] || obj == cboFontColor)
            SetMissingMark(static_cast<QWidget*>(obj), false);
        if (obj == txtFontSize) {
            SetMissingMark(txtFontSize, false);
            // A relative size is at least 1.
            if (chkPlus->isChecked() || chkMinus->isChecked()) {
                // With + or - checked, leaving the size box rewrites its text through
                // FontSizeRelative, and only when that changes the text.
                const QString t = FontSizeRelative(txtFontSize->Text());
                if (t != txtFontSize->Text()) txtFontSize->SetText(t);
            }
        }
    }
    return QDialog::eventFilter(obj, e);
}

// A substitute only has meaning alongside a first font, so an empty first font box empties and
// disables the substitute box and its label.
void frmFont::cboFonts_Change() {
    const bool given = !cboFonts[0]->currentText().isEmpty();
    if (!given) {
        cboFonts[1]->setCurrentIndex(-1);
        cboFonts[1]->clearEditText();
    }
    cboFonts[1]->setEnabled(given);
    lblFonts[1]->setEnabled(given);
}

int frmFont::sizeMaximum() const {
    return FontSizeMaximum(chkPlus->isChecked(), chkMinus->isChecked());
}

// Runs on each edit: the text is clamped to the current maximum, and after a rewrite the caret
// goes to the end without selecting, so typing continues after the digits.
void frmFont::txtFontSize_Change() {
    SetMissingMark(txtFontSize, false);
    ShowHint(SizeHint);
    const QString clamped = FontSizeClamped(txtFontSize->Text(), sizeMaximum());
    if (clamped != txtFontSize->Text()) {
        txtFontSize->SetText(clamped);
        txtFontSize->Edit()->end(false);
    }
}

// Makes the two checkboxes exclusive: checking one clears the other, while unchecking leaves both
// clear. The range is then recomputed from the resulting pair.
void frmFont::relative_Click(QCheckBox* box) {
    const bool plus = box == chkPlus;
    ShowHint(plus ? "Increment font size." : "Decrement font size.");
    if (box->isChecked()) (plus ? chkMinus : chkPlus)->setChecked(false);
    const int maximum = sizeMaximum();
    txtFontSize->SetRange(1, maximum);
    if (maximum == 2) {
        // A relative size is 1 or 2.
        QString t = FontSizeRelative(txtFontSize->Text());
        t = FontSizeClamped(t, maximum);
        if (t != txtFontSize->Text()) txtFontSize->SetText(t);
    }
}

// All three values are read before the check. When FontHasData rejects them, all three boxes are
// marked, focus returns to the first font and the dialog stays open.
void frmFont::btnOkay_Click() {
    const QString face = cboFonts[0]->currentText();
    const QString color = cboFontColor->currentText();
    const QString size = txtFontSize->Text();
    if (!FontHasData(face, color, size)) {
        for (QWidget* w : std::initializer_list<QWidget*>{cboFonts[0], cboFontColor, txtFontSize})
            SetMissingMark(w, true);
        cboFonts[0]->setFocus();
        MsgBox("You must specify a font name, size or color first.\r\n\r\nEnter required data in "
               "at least one of these fields.",
               Msg::OKOnly | Msg::Information, "Missing Data");
        return;
    }
    FontOptions o;
    TxtFile* ed = ActiveEditor();
    // The selection is read from the active editor before the dialog hides; with no editor it is
    // empty.
    o.selected = ed ? ed->SelText() : QString();
    hide();
    HexColorsOn(o.hexColors);
    o.upperCase = RefreshTagsUpperCase();
    o.face = face;
    // A disabled substitute box gives no substitute, even if it still holds text.
    o.substitute = cboFonts[1]->isEnabled() ? cboFonts[1]->currentText() : QString();
    o.color = color;
    o.size = size;
    o.plus = chkPlus->isChecked();
    o.minus = chkMinus->isChecked();
    const FontResult r = BuildFont(o);
    // A negative start means nothing was inserted, so the caret is not moved.
    const int start = InsertGenerated(r.text, r.lastTag, true);
    if (start >= 0) {
        if (TxtFile* target = ActiveEditor()) {
            // Between the wrapped text and the closing tag.
            target->SetSelStart(start + int(r.text.size()) - r.caretBack);
            target->setFocus();
        }
    }
    // The modal run ends here whether or not the insertion succeeded.
    accept();
}

void RegisterFontToolCommands(CommandRegistry& commands) {
    commands.Register(cmd::mnuFontItem, [] {
        // Prepare restores this cursor once the dialog shows.
        QApplication::setOverrideCursor(Qt::WaitCursor); // the showing restores it
        frmFont::Run();
    });
}

} // namespace tf
