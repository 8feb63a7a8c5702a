/*
 * Builds the form tool's pages and how their boxes behave. Each FormToolPage builds its widgets in
 * Build, gives its focus order and first control, and hands its values out. The properties and
 * table pages do this through Fill, the element pages through Check, Gather and Reset. What spans
 * pages goes through FormPageHost: hints, red marks, and whether Enter adds the element. Element
 * pages name the widget for a FormField through MarkedField and FocusedField. MakeFormPages
 * creates all twelve pages in their fixed order.
 */
#include "tools/formpages.h"

#include "core/api.h"
#include "core/digitbox.h"
#include "core/frame.h"
#include "core/msgbox.h"
#include "core/tooldialog.h"
#include "core/typingrules.h"
#include "core/webview.h"
#include "editor/engine/colornames.h"
#include "editor/insertion.h"
#include "tools/namebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tf {
namespace {

QLineEdit* lineEdit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

QComboBox* fixedList(QWidget* parent, const char* name, const QStringList& items) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    // Starts with nothing chosen, so currentText is empty until the user picks an entry.
    c->setCurrentIndex(-1);
    return c;
}

QLabel* label(QWidget* parent, const QString& text, QWidget* buddy, bool required = false) {
    auto* l = new QLabel(text, parent);
    // The buddy takes the focus when the label's access key is pressed; required fields get a bold
    // label.
    l->setBuddy(buddy);
    if (required) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// A page: a grid of label/control rows at the top, the place of the shared frames
// below it.
struct PageGrid {
    QWidget* widget;
    QGridLayout* grid;
    QVBoxLayout* column;
};

PageGrid newPage() {
    PageGrid p;
    // Created without a parent; the caller places the returned widget.
    p.widget = new QWidget;
    p.column = new QVBoxLayout(p.widget);
    p.grid = new QGridLayout;
    // Column 1 stretches, so the controls take the extra width and the labels keep their own.
    p.grid->setColumnStretch(1, 1);
    p.column->addLayout(p.grid);
    return p;
}

// The slot the shared frames move into when the page is chosen.
void addSharedSlot(PageGrid& p) {
    auto* slot = new QVBoxLayout;
    slot->setObjectName("sharedSlot");
    auto* row = new QHBoxLayout;
    row->addStretch(0); // takes the room of a hidden descriptive text frame
    slot->addLayout(row);
    // This stretch sits above the slot and pushes it to the foot of the page.
    p.column->addStretch(1);
    p.column->addLayout(slot);
}

void limitDigits(QLineEdit* e, int length) {
    // Caps the length and refuses non-digits; a length of 3 allows up to "999".
    SetTypingLimit(e, length);
    SetDigitsOnly(e);
}

FormElementKind kindOf(FormPage page) {
    // TextBox is the value kept if FormPageElement writes none.
    FormElementKind kind = FormElementKind::TextBox;
    FormPageElement(page, &kind);
    return kind;
}

} // namespace

bool FocusReturns(QEvent* e) {
    // Focus that comes back when another window or a popup closes, as after a message box, counts
    // as a return. Callers skip their entry reactions then, so a note or an offer is not repeated.
    const auto reason = static_cast<QFocusEvent*>(e)->reason();
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

FormToolPage::FormToolPage(FormPage page, FormPageHost& host, QObject* parent)
    : QObject(parent), m_host(host), m_page(page) {}

// The kind is fixed from the page at construction.
FormElementPage::FormElementPage(FormPage page, FormPageHost& host, QObject* parent)
    : FormToolPage(page, host, parent), m_kind(kindOf(page)) {}

QWidget* FormElementPage::FirstControl() const {
    // Null until Build has set m_name.
    return m_name;
}

FormElementInput FormElementPage::Check() const {
    // Carries the kind and name; subclasses add the value, size or item count their checks need.
    FormElementInput in;
    in.kind = m_kind;
    in.name = m_name->text();
    return in;
}

QWidget* FormElementPage::MarkedField(FormField field) const {
    // Only the name maps to a widget here; other fields give null unless a subclass maps them.
    return field == FormField::Name ? m_name : nullptr;
}

QWidget* FormElementPage::FocusedField(FormField field) const {
    // By default the focus goes to the same widget that is marked.
    return MarkedField(field);
}

// --- Page 1 -------------------------------------------------------------------

FormPropertiesPage::FormPropertiesPage(FormPageHost& host, QObject* parent)
    : FormToolPage(FormPage::FormProperties, host, parent) {}

QWidget* FormPropertiesPage::Build() {
    PageGrid p = newPage();
    QWidget* w = p.widget;
    optFormUrlAction = new QRadioButton("URL", w);
    optFormUrlAction->setObjectName("optFormUrlAction");
    optFormEmailAction = new QRadioButton("E-mail", w);
    optFormEmailAction->setObjectName("optFormEmailAction");
    // E-mail is the starting action mode, and both button choices start checked.
    optFormEmailAction->setChecked(true);
    auto* modes = new QHBoxLayout;
    modes->addWidget(optFormUrlAction);
    modes->addWidget(optFormEmailAction);
    modes->addStretch(1);
    txtFormName = lineEdit(w, "txtFormName");
    cboFormMethod = fixedList(w, "cboFormMethod", {"get", "post"});
    txtFormEnctype = lineEdit(w, "txtFormEnctype");
    txtFormAction = lineEdit(w, "txtFormAction");
    chkFormSubmitBtn = new QCheckBox("Subm&it button", w);
    chkFormSubmitBtn->setObjectName("chkFormSubmitBtn");
    chkFormSubmitBtn->setChecked(true);
    chkFormResetBtn = new QCheckBox("Reset b&utton", w);
    chkFormResetBtn->setObjectName("chkFormResetBtn");
    chkFormResetBtn->setChecked(true);

    QLabel* lblName = label(w, "&Name:", txtFormName);
    QLabel* lblMethod = label(w, "Meth&od:", cboFormMethod);
    QLabel* lblAction = label(w, "&Action:", optFormUrlAction);
    // The action label's access key is given both radio buttons as one group.
    FocusGroupOnAccessKey(lblAction, {optFormUrlAction, optFormEmailAction});
    p.grid->addWidget(lblAction, 0, 0);
    p.grid->addLayout(modes, 0, 1);
    p.grid->addWidget(lblName, 1, 0);
    p.grid->addWidget(txtFormName, 1, 1);
    p.grid->addWidget(lblMethod, 2, 0);
    p.grid->addWidget(cboFormMethod, 2, 1, Qt::AlignLeft);
    p.grid->addWidget(label(w, "&Enclosure type:", txtFormEnctype), 3, 0);
    p.grid->addWidget(txtFormEnctype, 3, 1);
    p.grid->addWidget(label(w, "Action addre&ss:", txtFormAction), 4, 0);
    p.grid->addWidget(txtFormAction, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkFormSubmitBtn);
    buttons->addWidget(chkFormResetBtn);
    buttons->addStretch(1);
    p.grid->addLayout(buttons, 5, 1);
    p.column->addStretch(1);

    // Watched before the hints, so that a box's hint shows before its own reaction.
    txtFormAction->installEventFilter(this);
    txtFormEnctype->installEventFilter(this);
    m_host.Hint(txtFormName, "Name used to identify the form in code.");
    m_host.Hint(lblName, "Name used to identify the form in code.", false, true);
    m_host.Hint(cboFormMethod, "Method used to submit form.", true, false);
    m_host.Hint(lblMethod, "Method used to submit form.", false, true);
    m_host.Hint(txtFormEnctype, "Media type used to decode form data.");
    m_host.Hint(txtFormAction, "Address where the form contents will be submitted to.");
    m_host.Hint(optFormUrlAction, "Submit the form via a URL.", false, true);
    m_host.Hint(optFormEmailAction, "Submit the form via e-mail.", false, true);
    m_host.Hint(chkFormSubmitBtn, "Include a submit button in the form.", false, true);
    m_host.Hint(chkFormResetBtn, "Include a reset button in the form.", false, true);

    // Clicking either mode rewrites the action address for that mode.
    connect(optFormUrlAction, &QRadioButton::clicked, this, [this] { setActionMode(true); });
    connect(optFormEmailAction, &QRadioButton::clicked, this, [this] { setActionMode(false); });
    return w;
}

QList<QWidget*> FormPropertiesPage::FocusChain() const {
    // The order focus moves through on this page starts at the action buttons, though FirstControl
    // names the name box.
    return {optFormUrlAction, optFormEmailAction, txtFormName,      cboFormMethod,
            txtFormEnctype,   txtFormAction,      chkFormSubmitBtn, chkFormResetBtn};
}

QWidget* FormPropertiesPage::FirstControl() const {
    return txtFormName;
}

void FormPropertiesPage::Fill(FormOptions& o) const {
    // Texts are copied as typed and untrimmed; the method is empty until one is chosen.
    o.name = txtFormName->text();
    o.action = txtFormAction->text();
    o.method = cboFormMethod->currentText();
    o.enctype = txtFormEnctype->text();
    o.submitButton = chkFormSubmitBtn->isChecked();
    o.resetButton = chkFormResetBtn->isChecked();
}

QString FormPropertiesPage::Name() const {
    return txtFormName->text();
}

void FormPropertiesPage::LockEnctype() {
    // No code in this page sets the lock back, so the enctype stays fixed once this is called.
    txtFormEnctype->setText("multipart/form-data");
    txtFormEnctype->setReadOnly(true);
    m_enctypeLocked = true;
}

void FormPropertiesPage::setActionMode(bool url) {
    // Replacing the text also takes back any red mark on the box.
    txtFormAction->setText(FormActionModeText(url));
    m_host.ClearMark(txtFormAction);
}

void FormPropertiesPage::actionFocused() {
    int start = 0, length = 0;
    // FormActionFocusSelection decides whether and what to select in the address for the current
    // mode.
    if (FormActionFocusSelection(txtFormAction->text(), optFormUrlAction->isChecked(), &start,
                                 &length))
        txtFormAction->setSelection(start, length);
}

void FormPropertiesPage::enctypeFocused() {
    // The note only appears once a File Upload element has locked the box.
    if (!m_enctypeLocked) return;
    MsgBox("You cannot change this field now.  You have added a File Upload object\r\n"
           "which requires this field to be set to 'multipart/form-data'.",
           Msg::OKOnly | Msg::Information, "Note");
}

bool FormPropertiesPage::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
        // Deferred because the filter sees FocusIn before the line edit does, and the line edit's
        // own focus handling would replace a selection made now.
        if (watched == txtFormAction) QTimer::singleShot(0, this, [this] { actionFocused(); });
        // The note's message box takes the focus; FocusReturns keeps its closing from showing the
        // note again.
        if (watched == txtFormEnctype && !FocusReturns(e)) enctypeFocused();
    } else if (e->type() == QEvent::KeyPress && watched == txtFormAction) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Only Home, Left and Backspace are named to the rule; every other key is Other.
        FormActionKey key = FormActionKey::Other;
        if (k->key() == Qt::Key_Home) key = FormActionKey::Home;
        if (k->key() == Qt::Key_Left) key = FormActionKey::Left;
        if (k->key() == Qt::Key_Backspace) key = FormActionKey::Backspace;
        const FormActionKeyResult r =
            FormActionKeyRule(txtFormAction->text(), txtFormAction->cursorPosition(), key,
                              optFormUrlAction->isChecked());
        if (r.beep) Beep();
        if (r.caret >= 0) txtFormAction->setCursorPosition(r.caret);
        // A handled key is swallowed so the line edit never sees it; an unhandled one goes on
        // after any caret move.
        if (r.handled) return true;
    }
    return false;
}

// --- Page 8 -------------------------------------------------------------------

FormTablePage::FormTablePage(FormPageHost& host, QObject* parent)
    : FormToolPage(FormPage::TableProperties, host, parent) {}

QWidget* FormTablePage::Build() {
    PageGrid p = newPage();
    QWidget* w = p.widget;
    auto* note = new QLabel(
        "For better alignment and appearance, this form will be placed inside a table.", w);
    note->setWordWrap(true);
    // The note goes above the grid, at the top of the column.
    p.column->insertWidget(0, note);

    cboAlign = fixedList(w, "cboAlign", {"left", "right"});
    txtBackground = lineEdit(w, "txtBackground");
    btnBrowseBackground = new QToolButton(w);
    btnBrowseBackground->setObjectName("btnBrowseBackground");
    btnBrowseBackground->setText("...");
    cboBgColor = new QComboBox(w);
    cboBgColor->setObjectName("cboBgColor");
    cboBgColor->setEditable(true);
    // Typed colours are not added to the list; the names come from ColorNameList, and the box
    // starts with nothing chosen or typed.
    cboBgColor->setInsertPolicy(QComboBox::NoInsert);
    KeepTypedText(cboBgColor);
    cboBgColor->addItems(ColorNameList());
    cboBgColor->setCurrentIndex(-1);
    cboBgColor->setEditText(QString());
    auto digitBox = [w](const char* name) {
        auto* d = new DigitBox(w, 2, 0, 99);
        d->setObjectName(name);
        return d;
    };
    txtBorder = digitBox("txtBorder");
    txtCellPadding = digitBox("txtCellPadding");
    // Padding and spacing start at 4; the border starts empty.
    txtCellPadding->SetText("4");
    txtCellSpacing = digitBox("txtCellSpacing");
    txtCellSpacing->SetText("4");
    cboVAlign = fixedList(w, "cboVAlign", {"top", "bottom"});
    txtWidth = lineEdit(w, "txtWidth");
    // Up to four digits; the percent box decides whether % is appended.
    limitDigits(txtWidth, 4);
    chkWidthPercent = new QCheckBox("%", w);
    chkWidthPercent->setObjectName("chkWidthPercent");

    auto* background = new QHBoxLayout;
    background->addWidget(txtBackground, 1);
    background->addWidget(btnBrowseBackground);
    auto* width = new QHBoxLayout;
    width->addWidget(txtWidth);
    width->addWidget(chkWidthPercent);
    width->addStretch(1);
    int r = 0;
    // Adds one label/control row at row r and moves r on. A row given a layout places the layout
    // instead, and its control is then null.
    auto row = [&](const QString& text, QWidget* buddy, QWidget* control,
                   QLayout* layout = nullptr) {
        p.grid->addWidget(label(w, text, buddy), r, 0);
        if (layout)
            p.grid->addLayout(layout, r, 1);
        else
            p.grid->addWidget(control, r, 1, Qt::AlignLeft);
        ++r;
    };
    row("&Alignment:", cboAlign, cboAlign);
    row("Backgro&und:", txtBackground, nullptr, background);
    row("Bac&kground color:", cboBgColor, cboBgColor);
    row("B&order:", txtBorder, txtBorder);
    row("Cell &padding:", txtCellPadding, txtCellPadding);
    row("Cell &spacing:", txtCellSpacing, txtCellSpacing);
    row("&Vertical alignment:", cboVAlign, cboVAlign);
    row("&Width:", txtWidth, nullptr, width);
    p.column->addStretch(1);

    m_host.Hint(cboAlign, "Table alignment.", true, false);
    m_host.Hint(txtBackground, "Background image of the table.");
    m_host.Hint(cboBgColor, "Background color of the table.", true, false);
    m_host.Hint(txtBorder, "Size of the table border, in pixels.");
    m_host.Hint(txtCellPadding, "Padding between cell data and cell.");
    m_host.Hint(txtCellSpacing, "Spacing between table cells.");
    m_host.Hint(cboVAlign, "Table vertical alignment.", true, false);
    m_host.Hint(txtWidth, "Width of the table.");
    m_host.Hint(chkWidthPercent, "Check to specify value as a percent.");

    // Picking a colour names its "#RRGGBB" value after the hint.
    connect(cboBgColor, &QComboBox::activated, this, [this] {
        ShowHint("Background color of the table.");
        // An empty ColorHint leaves only the plain hint shown.
        const QString named = ColorHint(cboBgColor->currentText());
        if (!named.isEmpty()) ShowHint(named);
    });
    return w;
}

QList<QWidget*> FormTablePage::FocusChain() const {
    // The browse button is part of the focus order, between the background box and the colour.
    return {cboAlign,       txtBackground,  btnBrowseBackground, cboBgColor, txtBorder,
            txtCellPadding, txtCellSpacing, cboVAlign,           txtWidth,   chkWidthPercent};
}

QWidget* FormTablePage::FirstControl() const {
    return cboAlign;
}

void FormTablePage::Fill(FormOptions& o) const {
    // Copied as typed; the digit boxes give their text through Text().
    o.align = cboAlign->currentText();
    o.background = txtBackground->text();
    o.bgColor = cboBgColor->currentText();
    o.border = txtBorder->Text();
    o.cellPadding = txtCellPadding->Text();
    o.cellSpacing = txtCellSpacing->Text();
    o.vAlign = cboVAlign->currentText();
    o.width = txtWidth->text();
    o.widthPercent = chkWidthPercent->isChecked();
}

// --- Page 12 ------------------------------------------------------------------

FormPreviewPage::FormPreviewPage(FormPageHost& host, QObject* parent)
    : FormToolPage(FormPage::Preview, host, parent) {}

QWidget* FormPreviewPage::Build() {
    // The preview has no grid rows and no shared slot; the framed web view fills the page.
    PageGrid p = newPage();
    fraPreview = new QGroupBox("Form", p.widget);
    fraPreview->setObjectName("fraPreview");
    auto* l = new QVBoxLayout(fraPreview);
    l->setContentsMargins(2, 2, 2, 2);
    Web1 = new LazyWebView(fraPreview);
    Web1->setObjectName("Web1");
    l->addWidget(Web1);
    // Stretch factor 1 lets the preview grow with the page.
    p.column->addWidget(fraPreview, 1);
    return p.widget;
}

// --- Element pages --------------------------------------------------------------

namespace {

// A required name, size, default value, maximum length and password choice.
class TextBoxPage : public FormElementPage {
  public:
    TextBoxPage(FormPageHost& host, QObject* parent)
        : FormElementPage(FormPage::TextBoxes, host, parent) {}

    QWidget* Build() override {
        PageGrid p = newPage();
        QWidget* w = p.widget;
        m_name = lineEdit(w, "txtTextName");
        // Name up to 20 characters and value up to 100; size and maximum length up to three digits
        // each.
        SetTypingLimit(m_name, 20);
        m_size = lineEdit(w, "txtTextSize");
        limitDigits(m_size, 3);
        m_value = lineEdit(w, "txtTextValue");
        SetTypingLimit(m_value, 100);
        m_maxLength = lineEdit(w, "txtTextMaxLen");
        limitDigits(m_maxLength, 3);
        m_password = new QCheckBox("Pass&word", w);
        m_password->setObjectName("chkTextPass");
        p.grid->addWidget(label(w, "&Name:", m_name, true), 0, 0);
        p.grid->addWidget(m_name, 0, 1);
        p.grid->addWidget(label(w, "&Size:", m_size), 1, 0);
        p.grid->addWidget(m_size, 1, 1, Qt::AlignLeft);
        p.grid->addWidget(label(w, "&Value:", m_value), 2, 0);
        p.grid->addWidget(m_value, 2, 1);
        p.grid->addWidget(label(w, "&Maxlength:", m_maxLength), 3, 0);
        p.grid->addWidget(m_maxLength, 3, 1, Qt::AlignLeft);
        p.grid->addWidget(m_password, 4, 1);
        addSharedSlot(p);
        // The password box is not watched, so focusing it leaves the Add default alone.
        for (QLineEdit* box : {m_name, m_size, m_value, m_maxLength})
            box->installEventFilter(this);
        m_host.Hint(m_name, "Name used to identify the textbox in code.");
        m_host.Hint(m_size, "Size (in characters) of the textbox.");
        m_host.Hint(m_value, "Default text for the textbox.");
        m_host.Hint(m_maxLength, "Maximum length (in characters) of the textbox.");
        m_host.Hint(m_password, "Indicates that the textbox's characters will be shielded (***).");
        return w;
    }
    QList<QWidget*> FocusChain() const override {
        return {m_name, m_size, m_value, m_maxLength, m_password};
    }
    void Gather(FormElement& e) const override {
        // The name is left to Check, which carries it.
        e.size = m_size->text();
        e.value = m_value->text();
        e.maxLength = m_maxLength->text();
        e.password = m_password->isChecked();
    }
    bool Reset() override {
        // Reset keeps the name and the password choice.
        m_size->clear();
        m_value->clear();
        m_maxLength->clear();
        return true;
    }

  protected:
    // Enter adds the text box while one of its boxes has the focus; the maximum
    // length offers the size.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) {
            // Entering any of the four boxes makes Enter add the text box.
            m_host.SetAddDefault(true);
            if (watched == m_maxLength && !FocusReturns(e)) {
                // When the maximum length is entered by tab or click rather than by a window
                // returning, it is filled with FormMaxLengthOffer of the size, unless the offer is
                // empty.
                const QString offer = FormMaxLengthOffer(m_size->text());
                if (!offer.isEmpty()) {
                    m_maxLength->setText(offer);
                    // Deferred so the line edit's own focus handling does not undo the selection.
                    QTimer::singleShot(0, m_maxLength, &QLineEdit::selectAll);
                }
            }
        } else if (e->type() == QEvent::FocusOut && watched == m_name && !FocusReturns(e)) {
            // Only leaving the name box, and not through a window or popup switch, turns the Add
            // default off.
            m_host.SetAddDefault(false);
        }
        // Never consumes the event, so the boxes and the hint filters still get it.
        return false;
    }

  private:
    QLineEdit* m_size = nullptr;
    QLineEdit* m_value = nullptr;
    QLineEdit* m_maxLength = nullptr;
    QCheckBox* m_password = nullptr;
};

// A required name, maximum length, rows, columns, default value and a wrap choice.
class TextAreaPage : public FormElementPage {
  public:
    TextAreaPage(FormPageHost& host, QObject* parent)
        : FormElementPage(FormPage::TextAreas, host, parent) {}

    QWidget* Build() override {
        PageGrid p = newPage();
        QWidget* w = p.widget;
        m_name = lineEdit(w, "txtTextAreaName");
        m_maxLength = lineEdit(w, "txtTextAreaMaxLen");
        // Maximum length up to three digits, rows and columns up to two each, value up to 200
        // characters; the name has no limit here.
        limitDigits(m_maxLength, 3);
        m_rows = lineEdit(w, "txtTextAreaRows");
        limitDigits(m_rows, 2);
        m_cols = lineEdit(w, "txtTextAreaCols");
        limitDigits(m_cols, 2);
        m_value = lineEdit(w, "txtTextAreaValue");
        SetTypingLimit(m_value, 200);
        m_wrap = fixedList(w, "cboTextAreaWrap", {"off", "virtual", "physical"});
        p.grid->addWidget(label(w, "&Name:", m_name, true), 0, 0);
        p.grid->addWidget(m_name, 0, 1);
        p.grid->addWidget(label(w, "&Maxlength:", m_maxLength), 1, 0);
        p.grid->addWidget(m_maxLength, 1, 1, Qt::AlignLeft);
        p.grid->addWidget(label(w, "&Rows:", m_rows), 2, 0);
        p.grid->addWidget(m_rows, 2, 1, Qt::AlignLeft);
        p.grid->addWidget(label(w, "C&ols:", m_cols), 3, 0);
        p.grid->addWidget(m_cols, 3, 1, Qt::AlignLeft);
        p.grid->addWidget(label(w, "&Value:", m_value), 4, 0);
        p.grid->addWidget(m_value, 4, 1);
        p.grid->addWidget(label(w, "&Wrap:", m_wrap), 5, 0);
        p.grid->addWidget(m_wrap, 5, 1, Qt::AlignLeft);
        addSharedSlot(p);
        m_host.Hint(m_name, "Name used to identify the textarea in code.");
        m_host.Hint(m_maxLength, "Maximum length (in characters) of the textarea.");
        m_host.Hint(m_rows, "Number of rows in the textarea.");
        m_host.Hint(m_cols, "Number of columns in the textarea.");
        m_host.Hint(m_value, "Default text for the textarea.");
        m_host.Hint(m_wrap, "Specifies how word-wrapping is handled.", true, false);
        return w;
    }
    QList<QWidget*> FocusChain() const override {
        return {m_name, m_maxLength, m_rows, m_cols, m_value, m_wrap};
    }
    void Gather(FormElement& e) const override {
        e.maxLength = m_maxLength->text();
        e.rows = m_rows->text();
        e.cols = m_cols->text();
        e.value = m_value->text();
        // Empty until a wrap choice is picked.
        e.wrap = m_wrap->currentText();
    }
    bool Reset() override {
        // Name and wrap choice survive a reset.
        m_maxLength->clear();
        m_rows->clear();
        m_cols->clear();
        m_value->clear();
        return true;
    }

  private:
    QLineEdit* m_maxLength = nullptr;
    QLineEdit* m_rows = nullptr;
    QLineEdit* m_cols = nullptr;
    QLineEdit* m_value = nullptr;
    QComboBox* m_wrap = nullptr;
};

class CheckBoxPage : public FormElementPage {
  public:
    CheckBoxPage(FormPageHost& host, QObject* parent)
        : FormElementPage(FormPage::CheckBoxes, host, parent) {}

    QWidget* Build() override {
        PageGrid p = newPage();
        QWidget* w = p.widget;
        m_name = lineEdit(w, "txtCheckboxName");
        SetTypingLimit(m_name, 20);
        m_checked = new QCheckBox("c&hecked", w);
        m_checked->setObjectName("chkCheckboxChecked");
        p.grid->addWidget(label(w, "&Name:", m_name, true), 0, 0);
        p.grid->addWidget(m_name, 0, 1);
        p.grid->addWidget(m_checked, 1, 1);
        addSharedSlot(p);
        m_host.Hint(m_name, "Named used to identify the checkbox in code.");
        m_host.Hint(m_checked, "Specifies whether the checkbox is checked by default.");
        return w;
    }
    QList<QWidget*> FocusChain() const override { return {m_name, m_checked}; }
    // Only the checked state is gathered; the name travels through Check.
    void Gather(FormElement& e) const override { e.checked = m_checked->isChecked(); }
    bool Reset() override {
        // Reset clears the checked state but keeps the name.
        m_checked->setChecked(false);
        return true;
    }

  private:
    QCheckBox* m_checked = nullptr;
};

// The button and hidden field pages: a name and a value, both required. After an Add
// the focus stays where it was.
class NameValuePage : public FormElementPage {
  public:
    NameValuePage(FormPage page, FormPageHost& host, QObject* parent)
        : FormElementPage(page, host, parent) {}

    QWidget* Build() override {
        // One class serves both pages; Kind tells them apart and picks the object names and hints.
        const bool button = Kind() == FormElementKind::Button;
        PageGrid p = newPage();
        QWidget* w = p.widget;
        m_name = lineEdit(w, button ? "txtButtonName" : "txtHiddenName");
        m_value = lineEdit(w, button ? "txtButtonValue" : "txtHiddenValue");
        // Only the hidden field limits its boxes, to 20 and 99 characters.
        if (!button) {
            SetTypingLimit(m_name, 20);
            SetTypingLimit(m_value, 99);
        }
        p.grid->addWidget(label(w, "&Name:", m_name, true), 0, 0);
        p.grid->addWidget(m_name, 0, 1);
        p.grid->addWidget(label(w, "&Value:", m_value, true), 1, 0);
        p.grid->addWidget(m_value, 1, 1);
        addSharedSlot(p);
        if (button) {
            m_host.Hint(m_name, "Name used to identify the button in code.");
            m_host.Hint(m_value, "Caption of the button.");
        } else {
            m_host.Hint(m_name, "Name used to identify the hidden field in code.");
            m_host.Hint(m_value, "Value of the hidden field.");
        }
        return w;
    }
    QList<QWidget*> FocusChain() const override { return {m_name, m_value}; }
    FormElementInput Check() const override {
        // The value joins the name in the check, since both are required.
        FormElementInput in = FormElementPage::Check();
        in.value = m_value->text();
        return in;
    }
    void Gather(FormElement& e) const override { e.value = m_value->text(); }
    bool Reset() override {
        m_value->clear();
        // Only the value is cleared, and false is answered, unlike every other element page.
        return false;
    }
    QWidget* MarkedField(FormField field) const override {
        // Value maps to the value box; other fields fall back to the name mapping.
        return field == FormField::Value ? m_value : FormElementPage::MarkedField(field);
    }

  private:
    QLineEdit* m_value = nullptr;
};

class FileUploadPage : public FormElementPage {
  public:
    FileUploadPage(FormPageHost& host, QObject* parent)
        : FormElementPage(FormPage::FileUpload, host, parent) {}

    QWidget* Build() override {
        PageGrid p = newPage();
        QWidget* w = p.widget;
        m_name = lineEdit(w, "txtFileUpName");
        SetTypingLimit(m_name, 20);
        m_size = lineEdit(w, "txtFileUpSize");
        // The size is capped at three characters but, unlike the text box size, not held to
        // digits.
        SetTypingLimit(m_size, 3);
        p.grid->addWidget(label(w, "&Name:", m_name, true), 0, 0);
        p.grid->addWidget(m_name, 0, 1);
        p.grid->addWidget(label(w, "&Size:", m_size), 1, 0);
        p.grid->addWidget(m_size, 1, 1, Qt::AlignLeft);
        addSharedSlot(p);
        m_host.Hint(m_name, "Name used to identify the file upload object in code.");
        m_host.Hint(m_size, "Size (in characters) of the file upload textbox.");
        return w;
    }
    QList<QWidget*> FocusChain() const override { return {m_name, m_size}; }
    void Gather(FormElement& e) const override { e.size = m_size->text(); }
    bool Reset() override {
        // Only the size is cleared.
        m_size->clear();
        return true;
    }

  private:
    QLineEdit* m_size = nullptr;
};

// The combo box, radio group and list box pages: a list of items with Add and Clear.
class ItemsPage : public FormElementPage {
  public:
    // The page's titles, object names, tips and messages; the pointers are to string literals
    // passed by the subclasses, so copying the struct keeps them valid.
    struct Texts {
        const char* frameTitle;
        const char* frameName;
        const char* addName;
        const char* addTip;
        const char* clearName;
        const char* clearTip;
        const char* prompt; // asking for an item
        const char* promptTitle;
        const char* empty;   // Clear on an empty list
        const char* confirm; // Clear on a full one
    };
    ItemsPage(FormPage page, const Texts& texts, FormPageHost& host, QObject* parent)
        : FormElementPage(page, host, parent), m_texts(texts) {}

    FormElementInput Check() const override {
        FormElementInput in = FormElementPage::Check();
        // The item count goes into the check along with the name.
        in.itemCount = itemCount();
        return in;
    }
    // A Contents problem marks the whole frame but moves the focus to its Add button.
    QWidget* MarkedField(FormField field) const override {
        return field == FormField::Contents ? m_frame : FormElementPage::MarkedField(field);
    }
    QWidget* FocusedField(FormField field) const override {
        return field == FormField::Contents ? m_add : FormElementPage::FocusedField(field);
    }

  protected:
    // Subclasses supply the list itself: its count, adding, clearing and reading the items back.
    virtual int itemCount() const = 0;
    virtual void addToList(const QString& item) = 0;
    virtual void clearList() = 0;
    virtual QStringList items() const = 0;

    // The frame with the item list and its Add and Clear buttons.
    QGroupBox* makeFrame(QWidget* page, QWidget* list) {
        m_frame = new QGroupBox(m_texts.frameTitle, page);
        m_frame->setObjectName(m_texts.frameName);
        // The list may be created without a parent; the frame adopts it here.
        list->setParent(m_frame);
        m_add = new QPushButton("Add", m_frame);
        m_add->setObjectName(m_texts.addName);
        m_add->setToolTip(m_texts.addTip);
        // Neither button becomes the default on focus, so Enter does not press Add or Clear.
        m_add->setAutoDefault(false);
        m_clear = new QPushButton("Clear", m_frame);
        m_clear->setObjectName(m_texts.clearName);
        m_clear->setToolTip(m_texts.clearTip);
        m_clear->setAutoDefault(false);
        auto* l = new QHBoxLayout(m_frame);
        l->addWidget(list, 1);
        FocusGroupOnAccessKey(m_frame, {list, m_add, m_clear});
        auto* b = new QVBoxLayout;
        b->addWidget(m_add);
        b->addWidget(m_clear);
        b->addStretch(1);
        l->addLayout(b);
        connect(m_add, &QPushButton::clicked, this, [this] { addItem(); });
        connect(m_clear, &QPushButton::clicked, this, [this] { clearItems(); });
        return m_frame;
    }

    QGroupBox* m_frame = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_clear = nullptr;

  private:
    void addItem() {
        // Pressing Add takes back the frame's red mark first, whatever the answer.
        m_host.ClearMark(m_frame);
        const QString item = InputBox(m_texts.prompt, m_texts.promptTitle).trimmed();
        // The answer is trimmed; an empty one adds nothing.
        if (!item.isEmpty()) addToList(item);
    }
    void clearItems() {
        m_host.ClearMark(m_frame);
        // An empty list only gets a note; a full one is cleared after a Yes, with No as the
        // default button.
        if (itemCount() == 0) {
            MsgBox(m_texts.empty, Msg::OKOnly | Msg::Information, "Note");
        } else if (MsgBox(m_texts.confirm, Msg::YesNo | Msg::Question | Msg::DefaultButton2,
                          "Confirm") == Msg::Yes) {
            clearList();
        }
        // The focus returns to Add after either message.
        m_add->setFocus(Qt::OtherFocusReason);
    }

    Texts m_texts;
};

class ComboBoxPage : public ItemsPage {
  public:
    ComboBoxPage(FormPageHost& host, QObject* parent)
        : ItemsPage(FormPage::ComboBoxes,
                    {"Com&bobox contents", "fraComboContents", "btnAddToCombo",
                     "add item to combobox", "btnClearCombo", "clear contents of combobox",
                     "Enter the text for the combobox item you want to add.",
                     "Add item to combobox",
                     "The combobox is already empty.  Click Add to add an item to the combobox.",
                     "Remove all combobox items?"},
                    host, parent) {}

    QWidget* Build() override {
        PageGrid p = newPage();
        QWidget* w = p.widget;
        m_name = lineEdit(w, "txtComboName");
        SetTypingLimit(m_name, 20);
        // Created without a parent for makeFrame to adopt, and watched so that visiting it clears
        // the frame's mark.
        m_list = new QComboBox;
        m_list->setObjectName("cboActualCombo");
        m_list->installEventFilter(this);
        makeFrame(w, m_list);
        // The list stretches across the frame but keeps one line's height.
        m_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        p.grid->addWidget(label(w, "&Name:", m_name, true), 0, 0);
        p.grid->addWidget(m_name, 0, 1);
        // The frame spans both grid columns.
        p.grid->addWidget(m_frame, 1, 0, 1, 2);
        addSharedSlot(p);
        m_host.Hint(m_name, "Name used to identify the combobox in code.");
        return w;
    }
    QList<QWidget*> FocusChain() const override { return {m_name, m_list, m_add, m_clear}; }
    void Gather(FormElement& e) const override { e.items = items(); }
    bool Reset() override {
        m_list->clear();
        return true;
    }

  protected:
    int itemCount() const override { return m_list->count(); }
    void addToList(const QString& item) override {
        m_list->addItem(item);
        // Shows the first item after each addition, whatever was added.
        m_list->setCurrentIndex(0);
    }
    void clearList() override { m_list->clear(); }
    QStringList items() const override {
        QStringList l;
        for (int i = 0; i < m_list->count(); ++i)
            l << m_list->itemText(i);
        return l;
    }
    // Visiting the list takes back the frame's red mark.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == m_list && e->type() == QEvent::FocusIn) m_host.ClearMark(m_frame);
        return false;
    }

  private:
    QComboBox* m_list = nullptr;
};

// The radio group and list box pages keep their items in a list widget.
class ListItemsPage : public ItemsPage {
  public:
    using ItemsPage::ItemsPage;

  protected:
    int itemCount() const override { return m_list->count(); }
    void addToList(const QString& item) override { m_list->addItem(item); }
    void clearList() override { m_list->clear(); }
    QStringList items() const override {
        QStringList l;
        for (int i = 0; i < m_list->count(); ++i)
            l << m_list->item(i)->text();
        return l;
    }
    // Called as makeFrame's argument, so m_list is set before the frame adopts it.
    QListWidget* makeList(const char* name) {
        m_list = new QListWidget;
        m_list->setObjectName(name);
        return m_list;
    }

    QListWidget* m_list = nullptr;
};

class RadioGroupPage : public ListItemsPage {
  public:
    RadioGroupPage(FormPageHost& host, QObject* parent)
        : ListItemsPage(FormPage::RadioButtons,
                        {"&Radio group contents", "fraRadioContents", "btnAddToRadio",
                         "add item to listbox", "btnClearRadio", "clear contents of listbox",
                         "Enter the text for the radio button you wish to add to the group.",
                         "Add item to radio button group", "You must first add a radio button.",
                         "Remove all radio buttons in current group?"},
                        host, parent) {}

    QWidget* Build() override {
        PageGrid p = newPage();
        QWidget* w = p.widget;
        // The radio group's name has no typing limit.
        m_name = lineEdit(w, "txtRadioName");
        makeFrame(w, makeList("lstRadio"));
        p.grid->addWidget(label(w, "&Name:", m_name, true), 0, 0);
        p.grid->addWidget(m_name, 0, 1);
        p.grid->addWidget(m_frame, 1, 0, 1, 2);
        addSharedSlot(p);
        m_host.Hint(m_name, "Name used to identify the selected radio button in code.");
        return w;
    }
    QList<QWidget*> FocusChain() const override { return {m_name, m_list, m_add, m_clear}; }
    void Gather(FormElement& e) const override { e.items = items(); }
    bool Reset() override {
        // Clearing the list keeps the group name.
        m_list->clear();
        return true;
    }
};

class ListBoxPage : public ListItemsPage {
  public:
    ListBoxPage(FormPageHost& host, QObject* parent)
        : ListItemsPage(FormPage::ListBoxes,
                        {"&Listbox contents", "fraListContents", "btnAddListItem",
                         "add item to listbox", "btnClearList", "clear contents of listbox",
                         "Enter the text for the listbox item you want to add.",
                         "Add item to listbox",
                         "The listbox is already empty.  Click Add to add an item to the listbox.",
                         "Remove all listbox items?"},
                        host, parent) {}

    QWidget* Build() override {
        PageGrid p = newPage();
        QWidget* w = p.widget;
        m_name = lineEdit(w, "txtListboxName");
        SetTypingLimit(m_name, 20);
        m_size = lineEdit(w, "txtListboxSize");
        limitDigits(m_size, 2);
        // The visible size starts at 3, and its label marks it as required.
        m_size->setText("3");
        makeFrame(w, makeList("lstActualList"));
        m_multiple = new QCheckBox("allow multiple selections", w);
        m_multiple->setObjectName("chkAllowMultiple");
        p.grid->addWidget(label(w, "&Name:", m_name, true), 0, 0);
        p.grid->addWidget(m_name, 0, 1);
        p.grid->addWidget(label(w, "&Size:", m_size, true), 1, 0);
        p.grid->addWidget(m_size, 1, 1, Qt::AlignLeft);
        p.grid->addWidget(m_frame, 2, 0, 1, 2);
        p.grid->addWidget(m_multiple, 3, 1);
        addSharedSlot(p);
        m_size->installEventFilter(this);
        m_host.Hint(m_name, "Name used to identify the listbox in code.");
        m_host.Hint(m_size, "Number of visible list items.");
        m_host.Hint(m_multiple, "Allows multiple items to be selected from the listbox.");
        return w;
    }
    QList<QWidget*> FocusChain() const override {
        // The focus order starts at the multiple-selection box, while FirstControl still names the
        // name box.
        return {m_multiple, m_name, m_size, m_list, m_add, m_clear};
    }
    FormElementInput Check() const override {
        FormElementInput in = ListItemsPage::Check();
        // The size joins the name and item count in the check.
        in.size = m_size->text();
        return in;
    }
    void Gather(FormElement& e) const override {
        e.size = m_size->text();
        e.multiple = m_multiple->isChecked();
        e.items = items();
    }
    bool Reset() override {
        m_list->clear();
        // A reset clears the items and restores the size to 3; the multiple-selection choice is
        // kept.
        m_size->setText("3");
        return true;
    }
    QWidget* MarkedField(FormField field) const override {
        // Size maps to the size box; Name and Contents fall back to the inherited mappings.
        return field == FormField::Size ? m_size : ListItemsPage::MarkedField(field);
    }

  protected:
    // Visiting the size selects it for typing over.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == m_size && e->type() == QEvent::FocusIn)
            QTimer::singleShot(0, m_size, &QLineEdit::selectAll);
        return false;
    }

  private:
    QLineEdit* m_size = nullptr;
    QCheckBox* m_multiple = nullptr;
};

} // namespace

QList<FormToolPage*> MakeFormPages(FormPageHost& host, QObject* parent) {
    // The twelve pages in their fixed order, each a QObject child of parent; Buttons and
    // HiddenFields share NameValuePage.
    return {
        new FormPropertiesPage(host, parent),
        new TextBoxPage(host, parent),
        new TextAreaPage(host, parent),
        new CheckBoxPage(host, parent),
        new NameValuePage(FormPage::Buttons, host, parent),
        new NameValuePage(FormPage::HiddenFields, host, parent),
        new ComboBoxPage(host, parent),
        new FormTablePage(host, parent),
        new FileUploadPage(host, parent),
        new RadioGroupPage(host, parent),
        new ListBoxPage(host, parent),
        new FormPreviewPage(host, parent),
    };
}

} // namespace tf
