// The pages of the form tool: their controls, focus orders, and the element pages'
// Add and Add Next with the checks, the cells they append and the resets after.
#include "tools/frmform.h"

#include "core/engine/registry.h"
#include "core/msgbox.h"
#include "core/webview.h"
#include "editor/engine/colornames.h"
#include "editor/insertion.h"
#include "tools/digitbox.h"
#include "tools/namebox.h"
#include "tools/tooldialog.h"
#include "tools/typingrules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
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
    c->setCurrentIndex(-1);
    return c;
}

QLabel* label(QWidget* parent, const QString& text, QWidget* buddy, bool required = false) {
    auto* l = new QLabel(text, parent);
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
struct Page {
    QWidget* widget;
    QGridLayout* grid;
    QVBoxLayout* column;
};

Page newPage() {
    Page p;
    p.widget = new QWidget;
    p.column = new QVBoxLayout(p.widget);
    p.grid = new QGridLayout;
    p.grid->setColumnStretch(1, 1);
    p.column->addLayout(p.grid);
    return p;
}

// The slot the shared frames move into when the page is chosen.
void addSharedSlot(Page& p) {
    auto* slot = new QVBoxLayout;
    slot->setObjectName("sharedSlot");
    auto* row = new QHBoxLayout;
    row->addStretch(0); // takes the room of a hidden descriptive text frame
    slot->addLayout(row);
    p.column->addStretch(1);
    p.column->addLayout(slot);
}

void limitDigits(QLineEdit* e, int length) {
    SetTypingLimit(e, length);
    SetDigitsOnly(e);
}

} // namespace

QVBoxLayout* frmForm::sharedSlot(QWidget* page) {
    return page->findChild<QVBoxLayout*>("sharedSlot");
}

// --- Page 1 -------------------------------------------------------------------

QWidget* frmForm::buildFormPage() {
    Page p = newPage();
    QWidget* w = p.widget;
    optFormUrlAction = new QRadioButton("URL", w);
    optFormUrlAction->setObjectName("optFormUrlAction");
    optFormEmailAction = new QRadioButton("E-mail", w);
    optFormEmailAction->setObjectName("optFormEmailAction");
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

    hint(txtFormName, "Name used to identify the form in code.");
    hint(lblName, "Name used to identify the form in code.", false, true);
    hint(cboFormMethod, "Method used to submit form.", true, false);
    hint(lblMethod, "Method used to submit form.", false, true);
    hint(txtFormEnctype, "Media type used to decode form data.");
    hint(txtFormAction, "Address where the form contents will be submitted to.");
    hint(optFormUrlAction, "Submit the form via a URL.", false, true);
    hint(optFormEmailAction, "Submit the form via e-mail.", false, true);
    hint(chkFormSubmitBtn, "Include a submit button in the form.", false, true);
    hint(chkFormResetBtn, "Include a reset button in the form.", false, true);

    connect(optFormUrlAction, &QRadioButton::clicked, this, [this] { setActionMode(true); });
    connect(optFormEmailAction, &QRadioButton::clicked, this, [this] { setActionMode(false); });
    return w;
}

// --- Page 8 -------------------------------------------------------------------

QWidget* frmForm::buildTablePage() {
    Page p = newPage();
    QWidget* w = p.widget;
    auto* note = new QLabel(
        "For better alignment and appearance, this form will be placed inside a table.", w);
    note->setWordWrap(true);
    p.column->insertWidget(0, note);

    cboAlign = fixedList(w, "cboAlign", {"left", "right"});
    txtBackground = lineEdit(w, "txtBackground");
    btnBrowseBackground = new QToolButton(w);
    btnBrowseBackground->setObjectName("btnBrowseBackground");
    btnBrowseBackground->setText("...");
    cboBgColor = new QComboBox(w);
    cboBgColor->setObjectName("cboBgColor");
    cboBgColor->setEditable(true);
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
    txtCellPadding->SetText("4");
    txtCellSpacing = digitBox("txtCellSpacing");
    txtCellSpacing->SetText("4");
    cboVAlign = fixedList(w, "cboVAlign", {"top", "bottom"});
    txtWidth = lineEdit(w, "txtWidth");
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

    hint(cboAlign, "Table alignment.", true, false);
    hint(txtBackground, "Background image of the table.");
    hint(cboBgColor, "Background color of the table.", true, false);
    hint(txtBorder, "Size of the table border, in pixels.");
    hint(txtCellPadding, "Padding between cell data and cell.");
    hint(txtCellSpacing, "Spacing between table cells.");
    hint(cboVAlign, "Table vertical alignment.", true, false);
    hint(txtWidth, "Width of the table.");
    hint(chkWidthPercent, "Check to specify value as a percent.");

    // Picking a colour names its "#RRGGBB" value after the hint.
    connect(cboBgColor, &QComboBox::activated, this, [this] {
        ShowHint("Background color of the table.");
        const QString named = ColorHint(cboBgColor->currentText());
        if (!named.isEmpty()) ShowHint(named);
    });
    return w;
}

// --- Page 12 ------------------------------------------------------------------

QWidget* frmForm::buildPreviewPage() {
    Page p = newPage();
    fraPreview = new QGroupBox("Form", p.widget);
    fraPreview->setObjectName("fraPreview");
    auto* l = new QVBoxLayout(fraPreview);
    l->setContentsMargins(2, 2, 2, 2);
    Web1 = new LazyWebView(fraPreview);
    Web1->setObjectName("Web1");
    l->addWidget(Web1);
    p.column->addWidget(fraPreview, 1);
    return p.widget;
}

// --- The shared frames ----------------------------------------------------------

void frmForm::buildSharedFrames() {
    fraDescText = new QGroupBox("&Descriptive text", this);
    fraDescText->setObjectName("fraDescText");
    txtDescText = lineEdit(fraDescText, "txtDescText");
    SetTypingLimit(txtDescText, 30);
    optLeftAlign = new QRadioButton("left", fraDescText);
    optLeftAlign->setObjectName("optLeftAlign");
    optTopAlign = new QRadioButton("top", fraDescText);
    optTopAlign->setObjectName("optTopAlign");
    optTopAlign->setChecked(true);
    auto* lblText = new QLabel("Text:", fraDescText);
    lblText->setBuddy(txtDescText);
    auto* lblAlign = label(fraDescText, "Ali&gnment:", optLeftAlign);
    lblText->setToolTip("descriptive text alignment");
    lblAlign->setToolTip("descriptive text alignment");
    FocusGroupOnAccessKey(lblAlign, {optLeftAlign, optTopAlign});
    FocusGroupOnAccessKey(fraDescText, {txtDescText, optLeftAlign, optTopAlign});
    auto* g = new QGridLayout(fraDescText);
    g->addWidget(lblText, 0, 0);
    g->addWidget(txtDescText, 0, 1, 1, 3);
    g->addWidget(lblAlign, 1, 0);
    g->addWidget(optLeftAlign, 1, 1);
    g->addWidget(optTopAlign, 1, 2);
    g->setColumnStretch(3, 1);
    hint(txtDescText, QString(), true, false);

    fraAddElement = new QGroupBox(this);
    fraAddElement->setObjectName("fraAddElement");
    fraAddElement->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    cboColSpan =
        fixedList(fraAddElement, "cboColSpan", {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    lblColSpan = label(fraAddElement, "Column s&pan:", cboColSpan);
    btnAdd = new QPushButton("&Add", fraAddElement);
    btnAdd->setObjectName("btnAdd");
    btnAddNext = new QPushButton("Add Next", fraAddElement);
    btnAddNext->setObjectName("btnAddNext");
    auto* a = new QGridLayout(fraAddElement);
    a->addWidget(lblColSpan, 0, 0);
    a->addWidget(cboColSpan, 0, 1);
    a->addWidget(btnAdd, 1, 0);
    a->addWidget(btnAddNext, 1, 1);
    fraDescText->hide();
    fraAddElement->hide();
}

// --- Element pages --------------------------------------------------------------

QWidget* frmForm::buildTextBoxPage() {
    Page p = newPage();
    QWidget* w = p.widget;
    txtTextName = lineEdit(w, "txtTextName");
    SetTypingLimit(txtTextName, 20);
    txtTextSize = lineEdit(w, "txtTextSize");
    limitDigits(txtTextSize, 3);
    txtTextValue = lineEdit(w, "txtTextValue");
    SetTypingLimit(txtTextValue, 100);
    txtTextMaxLen = lineEdit(w, "txtTextMaxLen");
    limitDigits(txtTextMaxLen, 3);
    chkTextPass = new QCheckBox("Pass&word", w);
    chkTextPass->setObjectName("chkTextPass");
    p.grid->addWidget(label(w, "&Name:", txtTextName, true), 0, 0);
    p.grid->addWidget(txtTextName, 0, 1);
    p.grid->addWidget(label(w, "&Size:", txtTextSize), 1, 0);
    p.grid->addWidget(txtTextSize, 1, 1, Qt::AlignLeft);
    p.grid->addWidget(label(w, "&Value:", txtTextValue), 2, 0);
    p.grid->addWidget(txtTextValue, 2, 1);
    p.grid->addWidget(label(w, "&Maxlength:", txtTextMaxLen), 3, 0);
    p.grid->addWidget(txtTextMaxLen, 3, 1, Qt::AlignLeft);
    p.grid->addWidget(chkTextPass, 4, 1);
    addSharedSlot(p);
    hint(txtTextName, "Name used to identify the textbox in code.");
    hint(txtTextSize, "Size (in characters) of the textbox.");
    hint(txtTextValue, "Default text for the textbox.");
    hint(txtTextMaxLen, "Maximum length (in characters) of the textbox.");
    hint(chkTextPass, "Indicates that the textbox's characters will be shielded (***).");
    return w;
}

QWidget* frmForm::buildTextAreaPage() {
    Page p = newPage();
    QWidget* w = p.widget;
    txtTextAreaName = lineEdit(w, "txtTextAreaName");
    txtTextAreaMaxLen = lineEdit(w, "txtTextAreaMaxLen");
    limitDigits(txtTextAreaMaxLen, 3);
    txtTextAreaRows = lineEdit(w, "txtTextAreaRows");
    limitDigits(txtTextAreaRows, 2);
    txtTextAreaCols = lineEdit(w, "txtTextAreaCols");
    limitDigits(txtTextAreaCols, 2);
    txtTextAreaValue = lineEdit(w, "txtTextAreaValue");
    SetTypingLimit(txtTextAreaValue, 200);
    cboTextAreaWrap = fixedList(w, "cboTextAreaWrap", {"off", "virtual", "physical"});
    p.grid->addWidget(label(w, "&Name:", txtTextAreaName, true), 0, 0);
    p.grid->addWidget(txtTextAreaName, 0, 1);
    p.grid->addWidget(label(w, "&Maxlength:", txtTextAreaMaxLen), 1, 0);
    p.grid->addWidget(txtTextAreaMaxLen, 1, 1, Qt::AlignLeft);
    p.grid->addWidget(label(w, "&Rows:", txtTextAreaRows), 2, 0);
    p.grid->addWidget(txtTextAreaRows, 2, 1, Qt::AlignLeft);
    p.grid->addWidget(label(w, "C&ols:", txtTextAreaCols), 3, 0);
    p.grid->addWidget(txtTextAreaCols, 3, 1, Qt::AlignLeft);
    p.grid->addWidget(label(w, "&Value:", txtTextAreaValue), 4, 0);
    p.grid->addWidget(txtTextAreaValue, 4, 1);
    p.grid->addWidget(label(w, "&Wrap:", cboTextAreaWrap), 5, 0);
    p.grid->addWidget(cboTextAreaWrap, 5, 1, Qt::AlignLeft);
    addSharedSlot(p);
    hint(txtTextAreaName, "Name used to identify the textarea in code.");
    hint(txtTextAreaMaxLen, "Maximum length (in characters) of the textarea.");
    hint(txtTextAreaRows, "Number of rows in the textarea.");
    hint(txtTextAreaCols, "Number of columns in the textarea.");
    hint(txtTextAreaValue, "Default text for the textarea.");
    hint(cboTextAreaWrap, "Specifies how word-wrapping is handled.", true, false);
    return w;
}

QWidget* frmForm::buildCheckBoxPage() {
    Page p = newPage();
    QWidget* w = p.widget;
    txtCheckboxName = lineEdit(w, "txtCheckboxName");
    SetTypingLimit(txtCheckboxName, 20);
    chkCheckboxChecked = new QCheckBox("c&hecked", w);
    chkCheckboxChecked->setObjectName("chkCheckboxChecked");
    p.grid->addWidget(label(w, "&Name:", txtCheckboxName, true), 0, 0);
    p.grid->addWidget(txtCheckboxName, 0, 1);
    p.grid->addWidget(chkCheckboxChecked, 1, 1);
    addSharedSlot(p);
    hint(txtCheckboxName, "Named used to identify the checkbox in code.");
    hint(chkCheckboxChecked, "Specifies whether the checkbox is checked by default.");
    return w;
}

QWidget* frmForm::buildButtonPage() {
    Page p = newPage();
    QWidget* w = p.widget;
    txtButtonName = lineEdit(w, "txtButtonName");
    txtButtonValue = lineEdit(w, "txtButtonValue");
    p.grid->addWidget(label(w, "&Name:", txtButtonName, true), 0, 0);
    p.grid->addWidget(txtButtonName, 0, 1);
    p.grid->addWidget(label(w, "&Value:", txtButtonValue, true), 1, 0);
    p.grid->addWidget(txtButtonValue, 1, 1);
    addSharedSlot(p);
    hint(txtButtonName, "Name used to identify the button in code.");
    hint(txtButtonValue, "Caption of the button.");
    return w;
}

QWidget* frmForm::buildHiddenPage() {
    Page p = newPage();
    QWidget* w = p.widget;
    txtHiddenName = lineEdit(w, "txtHiddenName");
    SetTypingLimit(txtHiddenName, 20);
    txtHiddenValue = lineEdit(w, "txtHiddenValue");
    SetTypingLimit(txtHiddenValue, 99);
    p.grid->addWidget(label(w, "&Name:", txtHiddenName, true), 0, 0);
    p.grid->addWidget(txtHiddenName, 0, 1);
    p.grid->addWidget(label(w, "&Value:", txtHiddenValue, true), 1, 0);
    p.grid->addWidget(txtHiddenValue, 1, 1);
    addSharedSlot(p);
    hint(txtHiddenName, "Name used to identify the hidden field in code.");
    hint(txtHiddenValue, "Value of the hidden field.");
    return w;
}

namespace {

// A contents frame: the item list and its Add and Clear buttons.
QGroupBox* contents(QWidget* page, const QString& title, const char* name, QWidget* list,
                    QPushButton** add, const char* addName, const QString& addTip,
                    QPushButton** clear, const char* clearName, const QString& clearTip) {
    auto* f = new QGroupBox(title, page);
    f->setObjectName(name);
    list->setParent(f);
    *add = new QPushButton("Add", f);
    (*add)->setObjectName(addName);
    (*add)->setToolTip(addTip);
    (*add)->setAutoDefault(false);
    *clear = new QPushButton("Clear", f);
    (*clear)->setObjectName(clearName);
    (*clear)->setToolTip(clearTip);
    (*clear)->setAutoDefault(false);
    auto* l = new QHBoxLayout(f);
    l->addWidget(list, 1);
    FocusGroupOnAccessKey(f, {list, *add, *clear});
    auto* b = new QVBoxLayout;
    b->addWidget(*add);
    b->addWidget(*clear);
    b->addStretch(1);
    l->addLayout(b);
    return f;
}

} // namespace

QWidget* frmForm::buildComboPage() {
    Page p = newPage();
    QWidget* w = p.widget;
    txtComboName = lineEdit(w, "txtComboName");
    SetTypingLimit(txtComboName, 20);
    cboActualCombo = new QComboBox;
    cboActualCombo->setObjectName("cboActualCombo");
    cboActualCombo->installEventFilter(this);
    fraComboContents = contents(w, "Com&bobox contents", "fraComboContents", cboActualCombo,
                                &btnAddToCombo, "btnAddToCombo", "add item to combobox",
                                &btnClearCombo, "btnClearCombo", "clear contents of combobox");
    cboActualCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    p.grid->addWidget(label(w, "&Name:", txtComboName, true), 0, 0);
    p.grid->addWidget(txtComboName, 0, 1);
    p.grid->addWidget(fraComboContents, 1, 0, 1, 2);
    addSharedSlot(p);
    hint(txtComboName, "Name used to identify the combobox in code.");
    connect(btnAddToCombo, &QPushButton::clicked, this,
            [this] { addItem(FormElementKind::ComboBox); });
    connect(btnClearCombo, &QPushButton::clicked, this,
            [this] { clearItems(FormElementKind::ComboBox); });
    return w;
}

QWidget* frmForm::buildFileUploadPage() {
    Page p = newPage();
    QWidget* w = p.widget;
    txtFileUpName = lineEdit(w, "txtFileUpName");
    SetTypingLimit(txtFileUpName, 20);
    txtFileUpSize = lineEdit(w, "txtFileUpSize");
    SetTypingLimit(txtFileUpSize, 3);
    p.grid->addWidget(label(w, "&Name:", txtFileUpName, true), 0, 0);
    p.grid->addWidget(txtFileUpName, 0, 1);
    p.grid->addWidget(label(w, "&Size:", txtFileUpSize), 1, 0);
    p.grid->addWidget(txtFileUpSize, 1, 1, Qt::AlignLeft);
    addSharedSlot(p);
    hint(txtFileUpName, "Name used to identify the file upload object in code.");
    hint(txtFileUpSize, "Size (in characters) of the file upload textbox.");
    return w;
}

QWidget* frmForm::buildRadioPage() {
    Page p = newPage();
    QWidget* w = p.widget;
    txtRadioName = lineEdit(w, "txtRadioName");
    lstRadio = new QListWidget;
    lstRadio->setObjectName("lstRadio");
    fraRadioContents = contents(w, "&Radio group contents", "fraRadioContents", lstRadio,
                                &btnAddToRadio, "btnAddToRadio", "add item to listbox",
                                &btnClearRadio, "btnClearRadio", "clear contents of listbox");
    p.grid->addWidget(label(w, "&Name:", txtRadioName, true), 0, 0);
    p.grid->addWidget(txtRadioName, 0, 1);
    p.grid->addWidget(fraRadioContents, 1, 0, 1, 2);
    addSharedSlot(p);
    hint(txtRadioName, "Name used to identify the selected radio button in code.");
    connect(btnAddToRadio, &QPushButton::clicked, this,
            [this] { addItem(FormElementKind::RadioGroup); });
    connect(btnClearRadio, &QPushButton::clicked, this,
            [this] { clearItems(FormElementKind::RadioGroup); });
    return w;
}

QWidget* frmForm::buildListBoxPage() {
    Page p = newPage();
    QWidget* w = p.widget;
    txtListboxName = lineEdit(w, "txtListboxName");
    SetTypingLimit(txtListboxName, 20);
    txtListboxSize = lineEdit(w, "txtListboxSize");
    limitDigits(txtListboxSize, 2);
    txtListboxSize->setText("3");
    lstActualList = new QListWidget;
    lstActualList->setObjectName("lstActualList");
    fraListContents = contents(w, "&Listbox contents", "fraListContents", lstActualList,
                               &btnAddListItem, "btnAddListItem", "add item to listbox",
                               &btnClearList, "btnClearList", "clear contents of listbox");
    chkAllowMultiple = new QCheckBox("allow multiple selections", w);
    chkAllowMultiple->setObjectName("chkAllowMultiple");
    p.grid->addWidget(label(w, "&Name:", txtListboxName, true), 0, 0);
    p.grid->addWidget(txtListboxName, 0, 1);
    p.grid->addWidget(label(w, "&Size:", txtListboxSize, true), 1, 0);
    p.grid->addWidget(txtListboxSize, 1, 1, Qt::AlignLeft);
    p.grid->addWidget(fraListContents, 2, 0, 1, 2);
    p.grid->addWidget(chkAllowMultiple, 3, 1);
    addSharedSlot(p);
    hint(txtListboxName, "Name used to identify the listbox in code.");
    hint(txtListboxSize, "Number of visible list items.");
    hint(chkAllowMultiple, "Allows multiple items to be selected from the listbox.");
    connect(btnAddListItem, &QPushButton::clicked, this,
            [this] { addItem(FormElementKind::ListBox); });
    connect(btnClearList, &QPushButton::clicked, this,
            [this] { clearItems(FormElementKind::ListBox); });
    return w;
}

// --- Focus order ----------------------------------------------------------------

void frmForm::setFocusOrder(FormPage page) {
    QList<QWidget*> chain{SSTabForm->tabBar()};
    switch (page) {
    case FormPage::FormProperties:
        chain << optFormUrlAction << optFormEmailAction << txtFormName << cboFormMethod
              << txtFormEnctype << txtFormAction << chkFormSubmitBtn << chkFormResetBtn;
        break;
    case FormPage::TextBoxes:
        chain << txtTextName << txtTextSize << txtTextValue << txtTextMaxLen << chkTextPass;
        break;
    case FormPage::TextAreas:
        chain << txtTextAreaName << txtTextAreaMaxLen << txtTextAreaRows << txtTextAreaCols
              << txtTextAreaValue << cboTextAreaWrap;
        break;
    case FormPage::CheckBoxes:
        chain << txtCheckboxName << chkCheckboxChecked;
        break;
    case FormPage::Buttons:
        chain << txtButtonName << txtButtonValue;
        break;
    case FormPage::HiddenFields:
        chain << txtHiddenName << txtHiddenValue;
        break;
    case FormPage::ComboBoxes:
        chain << txtComboName << cboActualCombo << btnAddToCombo << btnClearCombo;
        break;
    case FormPage::TableProperties:
        chain << cboAlign << txtBackground << btnBrowseBackground << cboBgColor << txtBorder
              << txtCellPadding << txtCellSpacing << cboVAlign << txtWidth << chkWidthPercent;
        break;
    case FormPage::FileUpload:
        chain << txtFileUpName << txtFileUpSize;
        break;
    case FormPage::RadioButtons:
        chain << txtRadioName << lstRadio << btnAddToRadio << btnClearRadio;
        break;
    case FormPage::ListBoxes:
        chain << chkAllowMultiple << txtListboxName << txtListboxSize << lstActualList
              << btnAddListItem << btnClearList;
        break;
    case FormPage::Preview:
    case FormPage::None:
        break;
    }
    const FormPageLayout l = FormPageLayoutOf(page);
    if (l.descFrame) chain << txtDescText << optLeftAlign << optTopAlign;
    if (l.addFrame) chain << cboColSpan << btnAdd << btnAddNext;
    chain << btnOkay << btnCancel << btnHelp << chkAutoPreview;
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// --- Add and Add Next ------------------------------------------------------------

QLineEdit* frmForm::nameBox(FormElementKind kind) const {
    switch (kind) {
    case FormElementKind::TextBox:
        return txtTextName;
    case FormElementKind::TextArea:
        return txtTextAreaName;
    case FormElementKind::CheckBox:
        return txtCheckboxName;
    case FormElementKind::Button:
        return txtButtonName;
    case FormElementKind::HiddenField:
        return txtHiddenName;
    case FormElementKind::ComboBox:
        return txtComboName;
    case FormElementKind::FileUpload:
        return txtFileUpName;
    case FormElementKind::RadioGroup:
        return txtRadioName;
    case FormElementKind::ListBox:
        return txtListboxName;
    }
    return nullptr;
}

QGroupBox* frmForm::contentsFrame(FormElementKind kind) const {
    switch (kind) {
    case FormElementKind::ComboBox:
        return fraComboContents;
    case FormElementKind::RadioGroup:
        return fraRadioContents;
    case FormElementKind::ListBox:
        return fraListContents;
    default:
        return nullptr;
    }
}

QWidget* frmForm::contentsAddButton(FormElementKind kind) const {
    switch (kind) {
    case FormElementKind::ComboBox:
        return btnAddToCombo;
    case FormElementKind::RadioGroup:
        return btnAddToRadio;
    case FormElementKind::ListBox:
        return btnAddListItem;
    default:
        return nullptr;
    }
}

namespace {

QStringList itemsOf(const QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

QStringList itemsOf(const QListWidget* w) {
    QStringList l;
    for (int i = 0; i < w->count(); ++i)
        l << w->item(i)->text();
    return l;
}

} // namespace

FormElementInput frmForm::checkInput(FormElementKind kind) const {
    FormElementInput in;
    in.kind = kind;
    in.name = nameBox(kind)->text();
    switch (kind) {
    case FormElementKind::Button:
        in.value = txtButtonValue->text();
        break;
    case FormElementKind::HiddenField:
        in.value = txtHiddenValue->text();
        break;
    case FormElementKind::ComboBox:
        in.itemCount = cboActualCombo->count();
        break;
    case FormElementKind::RadioGroup:
        in.itemCount = lstRadio->count();
        break;
    case FormElementKind::ListBox:
        in.itemCount = lstActualList->count();
        in.size = txtListboxSize->text();
        break;
    default:
        break;
    }
    return in;
}

FormElement frmForm::gatherElement(FormElementKind kind) const {
    FormElement e;
    e.kind = kind;
    e.name = nameBox(kind)->text();
    e.description = txtDescText->text().trimmed();
    e.align = optLeftAlign->isChecked() ? FormDescAlign::Left : FormDescAlign::Top;
    e.colSpan = cboColSpan->currentIndex() >= 0 ? cboColSpan->currentText().toInt() : 0;
    switch (kind) {
    case FormElementKind::TextBox:
        e.size = txtTextSize->text();
        e.value = txtTextValue->text();
        e.maxLength = txtTextMaxLen->text();
        e.password = chkTextPass->isChecked();
        break;
    case FormElementKind::TextArea:
        e.maxLength = txtTextAreaMaxLen->text();
        e.rows = txtTextAreaRows->text();
        e.cols = txtTextAreaCols->text();
        e.value = txtTextAreaValue->text();
        e.wrap = cboTextAreaWrap->currentText();
        break;
    case FormElementKind::CheckBox:
        e.checked = chkCheckboxChecked->isChecked();
        break;
    case FormElementKind::Button:
        e.value = txtButtonValue->text();
        break;
    case FormElementKind::HiddenField:
        e.value = txtHiddenValue->text();
        break;
    case FormElementKind::ComboBox:
        e.items = itemsOf(cboActualCombo);
        break;
    case FormElementKind::FileUpload:
        e.size = txtFileUpSize->text();
        break;
    case FormElementKind::RadioGroup:
        e.items = itemsOf(lstRadio);
        break;
    case FormElementKind::ListBox:
        e.size = txtListboxSize->text();
        e.multiple = chkAllowMultiple->isChecked();
        e.items = itemsOf(lstActualList);
        break;
    }
    return e;
}

void frmForm::AddElement(bool addNext) {
    FormElementKind kind;
    if (!FormPageElement(CurrentPage(), &kind)) return;
    if (addNext && kind == FormElementKind::HiddenField) return; // a hidden field joins the row
    const FormCheck check = CheckFormElement(checkInput(kind), addNext);
    if (!check.passed) {
        mark(check);
        return;
    }
    if (addNext) txtAccumulate += BuildFormRowBreak(RefreshTagsUpperCase(), m_tags);
    if (kind == FormElementKind::FileUpload) {
        // A file upload needs this enclosure type; the box stays locked from now on.
        txtFormEnctype->setText("multipart/form-data");
        txtFormEnctype->setReadOnly(true);
        m_enctypeLocked = true;
    }
    const FormElement element = gatherElement(kind);
    txtAccumulate += BuildFormCell(element, RefreshTagsUpperCase(), m_tags);
    resetPage(kind);
    if (chkAutoPreview->isChecked() && kind != FormElementKind::HiddenField)
        ChoosePage(FormPage::Preview);
}

void frmForm::resetPage(FormElementKind kind) {
    if (kind != FormElementKind::RadioGroup) cboColSpan->setCurrentIndex(-1);
    nameBox(kind)->clear();
    bool focusName = true;
    switch (kind) {
    case FormElementKind::TextBox:
        txtTextSize->clear();
        txtTextValue->clear();
        txtTextMaxLen->clear();
        break;
    case FormElementKind::TextArea:
        txtTextAreaMaxLen->clear();
        txtTextAreaRows->clear();
        txtTextAreaCols->clear();
        txtTextAreaValue->clear();
        break;
    case FormElementKind::CheckBox:
        chkCheckboxChecked->setChecked(false);
        break;
    case FormElementKind::Button:
        txtButtonValue->clear();
        focusName = false;
        break;
    case FormElementKind::HiddenField:
        txtHiddenValue->clear();
        focusName = false;
        break;
    case FormElementKind::ComboBox:
        cboActualCombo->clear();
        break;
    case FormElementKind::FileUpload:
        txtFileUpSize->clear();
        break;
    case FormElementKind::RadioGroup:
        lstRadio->clear();
        break;
    case FormElementKind::ListBox:
        lstActualList->clear();
        txtListboxSize->setText("3");
        break;
    }
    if (FormPageLayoutOf(CurrentPage()).descFrame) txtDescText->clear();
    if (focusName) nameBox(kind)->setFocus(Qt::OtherFocusReason);
}

// --- Descriptive text ------------------------------------------------------------

void frmForm::nameLeft(FormElementKind kind) {
    switch (kind) {
    case FormElementKind::TextBox:
    case FormElementKind::TextArea:
    case FormElementKind::CheckBox:
    case FormElementKind::ComboBox:
    case FormElementKind::FileUpload:
    case FormElementKind::ListBox:
        m_suggestion = FormDescSuggestion(nameBox(kind)->text(), kind);
        break;
    default:
        break;
    }
}

void frmForm::descFocused() {
    // The suggestion is offered once: coming back to the box keeps what was typed.
    if (m_suggestion.isEmpty()) return;
    txtDescText->setText(m_suggestion);
    m_suggestion.clear();
    QTimer::singleShot(0, txtDescText, &QLineEdit::selectAll);
}

// --- Item lists ------------------------------------------------------------------

void frmForm::addItem(FormElementKind kind) {
    clearMark(contentsFrame(kind));
    QString prompt, title;
    switch (kind) {
    case FormElementKind::ComboBox:
        prompt = "Enter the text for the combobox item you want to add.";
        title = "Add item to combobox";
        break;
    case FormElementKind::RadioGroup:
        prompt = "Enter the text for the radio button you wish to add to the group.";
        title = "Add item to radio button group";
        break;
    default:
        prompt = "Enter the text for the listbox item you want to add.";
        title = "Add item to listbox";
        break;
    }
    const QString item = InputBox(prompt, title).trimmed();
    if (item.isEmpty()) return;
    if (kind == FormElementKind::ComboBox) {
        cboActualCombo->addItem(item);
        cboActualCombo->setCurrentIndex(0);
    } else if (kind == FormElementKind::RadioGroup) {
        lstRadio->addItem(item);
    } else {
        lstActualList->addItem(item);
    }
}

void frmForm::clearItems(FormElementKind kind) {
    clearMark(contentsFrame(kind));
    int count = 0;
    QString empty, confirm;
    switch (kind) {
    case FormElementKind::ComboBox:
        count = cboActualCombo->count();
        empty = "The combobox is already empty.  Click Add to add an item to the combobox.";
        confirm = "Remove all combobox items?";
        break;
    case FormElementKind::RadioGroup:
        count = lstRadio->count();
        empty = "You must first add a radio button.";
        confirm = "Remove all radio buttons in current group?";
        break;
    default:
        count = lstActualList->count();
        empty = "The listbox is already empty.  Click Add to add an item to the listbox.";
        confirm = "Remove all listbox items?";
        break;
    }
    if (count == 0) {
        MsgBox(empty, Msg::OKOnly | Msg::Information, "Note");
    } else if (MsgBox(confirm, Msg::YesNo | Msg::Question | Msg::DefaultButton2, "Confirm") ==
               Msg::Yes) {
        if (kind == FormElementKind::ComboBox)
            cboActualCombo->clear();
        else if (kind == FormElementKind::RadioGroup)
            lstRadio->clear();
        else
            lstActualList->clear();
    }
    contentsAddButton(kind)->setFocus(Qt::OtherFocusReason);
}

} // namespace tf
