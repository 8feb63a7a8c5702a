/*
 * Builds the modeless Table Tool with two pages: table properties, and a TableGrid holding the
 * cell data. Options copies every control into TableOptions. Okay requires grid data, then hides
 * the dialog, inserts the BuildTable text and closes. The browser choice enables or clears the
 * IE-only controls, and the border value decides whether a frame may be chosen, both on border
 * edits and on switching back to IE. ShowTableTool opens the dialog through ToolWindow and can
 * tick the on-top box.
 */
#include "tools/frmtable.h"
#include "tools/registration.h"

#include "core/activeeditor.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/commondialog.h"
#include "core/digitbox.h"
#include "core/engine/generic.h"
#include "core/engine/registry.h"
#include "core/frame.h"
#include "core/msgbox.h"
#include "core/ontop.h"
#include "core/tooldialog.h"
#include "core/toolwindow.h"
#include "core/typingrules.h"
#include "editor/engine/colornames.h"
#include "editor/insertion.h"
#include "tools/namebox.h"
#include "tools/tablegrid.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tf {
namespace {

// Not editable and opens with nothing selected, so its text, and the option Options passes on,
// stays empty until the user picks.
QComboBox* fixedList(const char* name, const QStringList& items, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    c->setCurrentIndex(-1);
    return c;
}

// Editable colour list that keeps whatever is typed. It opens empty with no colour selected, so an
// untouched colour gives an empty option.
QComboBox* colorList(const char* name, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    KeepTypedText(c);
    c->setMaxVisibleItems(16);
    c->addItems(ColorNameList());
    c->setCurrentIndex(-1);
    c->clearEditText();
    return c;
}

// Digits only, at most `digits` characters, so 4 allows values up to 9999.
QLineEdit* numberBox(const char* name, int digits, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    SetDigitsOnly(e);
    SetTypingLimit(e, digits);
    return e;
}

DigitBox* spinBox(const char* name, int stepPosition, QWidget* parent) {
    auto* d = new DigitBox(parent, 2, 0, 99);
    d->setObjectName(name);
    d->SetStepPosition(stepPosition);
    return d;
}

// The text of a box or list as it stands.
QString textOf(const QComboBox* c) {
    return c->currentText();
}

} // namespace

// The pages and buttons must all exist before buildFocusOrder chains them and bindHints attaches
// hints, which is why those two calls come last.
frmTable::frmTable(QWidget* parent) : ToolDialog(parent) {
    setObjectName("frmTable");
    setWindowTitle("Table Tool");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    SSTabTable = new QTabWidget(this);
    SSTabTable->setObjectName("SSTabTable");
    buildPage1();
    buildPage2();

    chkOnTop = MakeOnTopBox(this, this);
    // Enter belongs to the cell editor: no button is the default.
    ButtonRow look;
    look.okayIsDefault = false;
    QBoxLayout* buttons = MakeButtonRow(330, look);
    // The on-top box stands at the far left of the button row.
    buttons->insertWidget(0, chkOnTop);
    auto* main = new QVBoxLayout(this);
    main->addWidget(SSTabTable);
    main->addLayout(buttons);

    connect(btnOkay, &QPushButton::clicked, this, [this] { btnOkay_Click(); });
    connect(SSTabTable, &QTabWidget::currentChanged, this,
            [this](int page) { SSTabTable_Click(page); });
    // Ticking the on-top box clears the hint.
    connect(chkOnTop, &QCheckBox::clicked, this, [] { ShowHint(QString()); });

    buildFocusOrder();
    bindHints();

    // Opening: page 1, the focus on the alignment list.
    SSTabTable->setCurrentIndex(0);
    // Focus goes to the first control of page 1 once all controls exist.
    cboAlign->setFocus();
}

// Labels sit in columns 0 and 2 and controls in columns 1 and 3, with row 0 holding the browser
// choice. The left and right helpers share the counter row, which is reset to 1 for the right
// column.
void frmTable::buildPage1() {
    FrameTable = new QWidget;
    FrameTable->setObjectName("FrameTable");
    SSTabTable->addTab(FrameTable, "&1. Table Properties");
    QWidget* p = FrameTable;

    optIE = new QRadioButton("Microsoft Internet E&xplorer", p);
    optIE->setObjectName("optIE");
    optNetscape = new QRadioButton("Netscape or other", p);
    optNetscape->setObjectName("optNetscape");
    // IE starts selected, so the IE-only controls start enabled. The group keeps the two buttons
    // exclusive.
    optIE->setChecked(true);
    auto* browsers = new QButtonGroup(p);
    browsers->addButton(optIE);
    browsers->addButton(optNetscape);

    cboAlign = fixedList("cboAlign", {"left", "right"}, p);
    txtBackground = new QLineEdit(p);
    txtBackground->setObjectName("txtBackground");
    btnBrowseBack = new QToolButton(p);
    btnBrowseBack->setObjectName("btnBrowseBack");
    btnBrowseBack->setText("...");
    btnBrowseBack->setToolTip("Browse for a file...");
    cboBgColor = colorList("cboBgColor", p);
    txtBorder = spinBox("txtBorder", 0, p);
    cboBorderColor = colorList("cboBorderColor", p);
    cboDarkBorder = colorList("cboDarkBorder", p);
    cboLightBorder = colorList("cboLightBorder", p);
    txtCaption = new QLineEdit(p);
    txtCaption->setObjectName("txtCaption");
    cboCaptionAlign = fixedList("cboCaptionAlign", {"bottom", "center", "left", "right", "top"}, p);
    cboCaptionVAlign = fixedList("cboCaptionVAlign", {"bottom", "top"}, p);
    txtCellPadding = spinBox("txtCellPadding", 1, p);
    txtCellSpacing = spinBox("txtCellSpacing", 2, p);
    cboFrame = fixedList("cboFrame",
                         {"above", "below", "box", "hsides", "lhs", "rhs", "void", "vsides"}, p);
    txtHeight = numberBox("txtHeight", 4, p);
    chkHeightPer = new QCheckBox("%", p);
    chkHeightPer->setObjectName("chkHeightPer");
    cboVAlign = fixedList("cboVAlign", {"top", "bottom"}, p);
    txtWidth = numberBox("txtWidth", 4, p);
    chkWidthPer = new QCheckBox("%", p);
    chkWidthPer->setObjectName("chkWidthPer");

    auto* grid = new QGridLayout(p);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(2, 0);
    grid->setHorizontalSpacing(8);
    const auto label = [p](const char* text, QWidget* buddy) {
        auto* l = new QLabel(text, p);
        l->setBuddy(buddy);
        return l;
    };
    const auto pair = [](QWidget* a, QWidget* b) {
        auto* h = new QHBoxLayout;
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a, 1);
        h->addWidget(b);
        return h;
    };
    auto* browser = new QHBoxLayout;
    browser->addWidget(optIE);
    browser->addSpacing(12);
    browser->addWidget(optNetscape);
    browser->addStretch(1);
    grid->addWidget(new QLabel("Browser:", p), 0, 0);
    grid->addLayout(browser, 0, 1, 1, 3);

    int row = 1;
    // When lay is given it takes the control's cell and w is not used; this is how a box and its
    // button or tick box share a cell.
    const auto left = [&](QLabel* l, QWidget* w, QLayout* lay = nullptr) {
        grid->addWidget(l, row, 0);
        if (lay)
            grid->addLayout(lay, row, 1);
        else
            grid->addWidget(w, row, 1);
        ++row;
    };
    left(label("&Alignment:", cboAlign), cboAlign);
    left(label("Backgro&und:", txtBackground), nullptr, pair(txtBackground, btnBrowseBack));
    left(label("Bac&kground color:", cboBgColor), cboBgColor);
    left(label("Borde&r:", txtBorder), txtBorder);
    left(lblBorderColor = label("Bord&er color:", cboBorderColor), cboBorderColor);
    left(lblDarkBorder = label("&Dark border color:", cboDarkBorder), cboDarkBorder);
    left(lblLightBorder = label("&Light border color:", cboLightBorder), cboLightBorder);
    left(label("Caption&:", txtCaption), txtCaption);

    row = 1;
    const auto right = [&](QLabel* l, QWidget* w, QLayout* lay = nullptr) {
        grid->addWidget(l, row, 2);
        if (lay)
            grid->addLayout(lay, row, 3);
        else
            grid->addWidget(w, row, 3);
        ++row;
    };
    right(label("Cap&tion alignment:", cboCaptionAlign), cboCaptionAlign);
    right(label("Capt&ion vert. alignment:", cboCaptionVAlign), cboCaptionVAlign);
    right(label("Cell &padding:", txtCellPadding), txtCellPadding);
    right(label("Cell &spacing:", txtCellSpacing), txtCellSpacing);
    right(lblFrame = label("&Frame:", cboFrame), cboFrame);
    right(label("&Height:", txtHeight), nullptr, pair(txtHeight, chkHeightPer));
    right(lblVAlign = label("&Vertical alignment:", cboVAlign), cboVAlign);
    right(label("&Width:", txtWidth), nullptr, pair(txtWidth, chkWidthPer));
    // Both columns fill rows 1 to 8, so row is 9 here. That empty row takes the spare height and
    // keeps the fields packed at the top.
    grid->setRowStretch(row, 1);

    // The frame choice waits for a border.
    cboFrame->setEnabled(false);
    // Both start disabled because the border box starts empty; txtBorder_Change and optIE_Click
    // enable them once TableFrameAllowed agrees.
    lblFrame->setEnabled(false);

    connect(optIE, &QRadioButton::clicked, this, [this] { optIE_Click(); });
    connect(optNetscape, &QRadioButton::clicked, this, [this] { optNetscape_Click(); });
    connect(btnBrowseBack, &QToolButton::clicked, this, [this] { btnBrowseBack_Click(); });
    connect(txtBorder, &DigitBox::edited, this, [this] { txtBorder_Change(); });
    // Padding and spacing share one handler, which tells them apart by the box it is given.
    for (DigitBox* d : {txtCellPadding, txtCellSpacing})
        connect(d, &DigitBox::edited, this, [this, d] { digitBox_Change(d); });
}

// The grid fills page 2. Clear and Select All act on the grid directly, without going through the
// dialog.
void frmTable::buildPage2() {
    FramePreview = new QWidget;
    FramePreview->setObjectName("FramePreview");
    SSTabTable->addTab(FramePreview, "&2. Table Data");
    flxTable = new TableGrid(FramePreview);
    btnClear = new QPushButton("Clear", FramePreview);
    btnClear->setObjectName("btnClear");
    btnClear->setToolTip("clear selected cell(s)");
    btnSelectAll = new QPushButton("Select All", FramePreview);
    btnSelectAll->setObjectName("btnSelectAll");
    btnSelectAll->setToolTip("select all cells");
    for (QPushButton* b : {btnClear, btnSelectAll})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnClear);
    buttons->addWidget(btnSelectAll);
    buttons->addStretch(1);
    auto* v = new QVBoxLayout(FramePreview);
    v->addWidget(flxTable, 1);
    v->addLayout(buttons);
    connect(btnClear, &QPushButton::clicked, flxTable, &TableGrid::ClearSelected);
    connect(btnSelectAll, &QPushButton::clicked, flxTable, &TableGrid::SelectAllCells);
}

void frmTable::buildFocusOrder() {
    // One chain; the controls of the page not shown are skipped.
    const QList<QWidget*> chain{
        optIE,       optNetscape,     cboAlign,         txtBackground,  btnBrowseBack,
        cboBgColor,  txtBorder,       cboBorderColor,   cboDarkBorder,  cboLightBorder,
        txtCaption,  cboCaptionAlign, cboCaptionVAlign, txtCellPadding, txtCellSpacing,
        cboFrame,    txtHeight,       chkHeightPer,     cboVAlign,      txtWidth,
        chkWidthPer, flxTable,        btnClear,         btnSelectAll,   chkOnTop,
        btnOkay,     btnCancel,       btnHelp,          SSTabTable};
    // Links each neighbour pair in the chain: 29 widgets give 28 calls.
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void frmTable::bindHints() {
    // Pointer and focus flags combine, so P | F shows a hint both on hover and on focus.
    const int P = HintOnPointer, F = HintOnFocus;
    BindHint(cboAlign, "Specifies how the table is to be aligned on the web page.", F);
    BindHint(txtBackground, "Specify the graphics file to be used as the web page background.", F);
    BindHint(cboBgColor, "Choose the background color of the table.", F);
    BindHint(txtBorder, "Border of the table, in pixels.", P | F);
    BindHint(cboBorderColor, "Border color of the table.", F);
    BindHint(cboDarkBorder, "Dark (shaded) border color of table.", F);
    BindHint(cboLightBorder, "Light border color of table.", F);
    BindHint(txtCaption, "Caption (title) of the table.", P | F);
    BindHint(cboCaptionAlign, "Table caption alignment.", F);
    BindHint(cboCaptionVAlign, "Vertical alignment of table caption.", F);
    BindHint(txtCellPadding, "Space between table cell and cell data.", P | F);
    BindHint(txtCellSpacing, "Space between table cells.", P | F);
    BindHint(cboFrame, "Controls display of table borders.", F);
    BindHint(txtHeight, "Height of the table.", P | F);
    BindHint(chkHeightPer, "Check to specify height as a percent.", P | F);
    BindHint(cboVAlign, "Vertical alignment of table cell text.", F);
    BindHint(txtWidth, "Width of the table.", P | F);
    BindHint(chkWidthPer, "Check to specify width as a percent.", P | F);
    BindHint(flxTable, "Click desired cell, type text, then press Enter key.", F);
    BindHint(flxTable->Editor(), "Click desired cell, type text, then press Enter key.", F);
    BindHint(btnClear, "Delete the contents of a cell or range of cells.", P | F);
    BindHint(btnSelectAll, "Select all cells in the table.", P | F);
    ClearHintOnPointer(this);
    ClearHintOnPointer(FrameTable);

    // Changes by the user show the box's hint again.
    const auto onEdit = [this](QLineEdit* box, const QString& hint) {
        // textEdited fires only on user typing, so text set by code leaves the hint alone.
        connect(box, &QLineEdit::textEdited, this, [hint] { ShowHint(hint); });
    };
    onEdit(txtCaption, "Caption (title) of the table.");
    onEdit(txtHeight, "Height of the table.");
    onEdit(txtWidth, "Width of the table.");
    const auto onChange = [this](QComboBox* c, const QString& hint) {
        connect(c, &QComboBox::activated, this, [hint] { ShowHint(hint); });
        // Only the editable colour lists have a line edit; the fixed lists react only to
        // activated.
        if (c->lineEdit())
            connect(c->lineEdit(), &QLineEdit::textEdited, this, [hint] { ShowHint(hint); });
    };
    onChange(cboCaptionAlign, "Table caption alignment.");
    onChange(cboCaptionVAlign, "Vertical alignment of table caption.");
    onChange(cboFrame, "Controls display of table borders.");
    onChange(cboVAlign, "Vertical alignment of table cell text.");
    onChange(cboBorderColor, "Border color of the table.");
    onChange(cboDarkBorder, "Dark (shaded) border color of table.");
    onChange(cboLightBorder, "Light border color of table.");
    // Picking a colour names its value.
    for (QComboBox* c : {cboBgColor, cboBorderColor, cboDarkBorder, cboLightBorder})
        connect(c, &QComboBox::textActivated, this, [](const QString& t) {
            const QString hint = ColorHint(t);
            // An empty ColorHint result leaves the current hint in place.
            if (!hint.isEmpty()) ShowHint(hint);
        });
    connect(chkHeightPer, &QCheckBox::clicked, this,
            [] { ShowHint("Check to specify height as a percent."); });
    connect(chkWidthPer, &QCheckBox::clicked, this,
            [] { ShowHint("Check to specify width as a percent."); });
}

// Copies the raw text of every control; untouched lists and boxes give empty strings. The percent
// flags travel separately from the numbers, and the case and colour style come from the caller.
TableOptions frmTable::Options(bool upperCase, bool hexColors) const {
    TableOptions o;
    o.upperCase = upperCase;
    o.hexColors = hexColors;
    o.align = textOf(cboAlign);
    o.background = txtBackground->text();
    o.bgColor = textOf(cboBgColor);
    o.border = txtBorder->Text();
    o.borderColor = textOf(cboBorderColor);
    o.borderColorDark = textOf(cboDarkBorder);
    o.borderColorLight = textOf(cboLightBorder);
    o.cellPadding = txtCellPadding->Text();
    o.cellSpacing = txtCellSpacing->Text();
    o.frame = textOf(cboFrame);
    o.height = txtHeight->text();
    o.heightPercent = chkHeightPer->isChecked();
    o.vAlign = textOf(cboVAlign);
    o.width = txtWidth->text();
    o.widthPercent = chkWidthPer->isChecked();
    o.caption = txtCaption->text();
    o.captionAlign = textOf(cboCaptionAlign);
    o.captionVAlign = textOf(cboCaptionVAlign);
    o.cells = flxTable->Cells();
    return o;
}

void frmTable::btnOkay_Click() {
    // An edit still open in the grid is not part of the table.
    if (!TableHasData(flxTable->Cells())) {
        MsgBox("You must first enter some table data.", Msg::OKOnly | Msg::Information,
               "Missing Data");
        // Takes the user to page 2 and the first cell, and opens the editor there.
        SSTabTable->setCurrentIndex(1);
        flxTable->GoToFirstCell();
        flxTable->setFocus();
        flxTable->CommitEditor(); // the grid taking the focus ends an open edit
        flxTable->OpenEditor("\r");
        return;
    }
    hide();
    bool hex = false;
    // hex starts false, and HexColorsOn writes the setting into it before Options reads it.
    HexColorsOn(hex);
    const TableOptions o = Options(RefreshTagsUpperCase(), hex);
    InsertGenerated(BuildTable(o), TableLastTag, true);
    // Closes rather than accepts because the dialog is modeless.
    close();
}

void frmTable::btnBrowseBack_Click() {
    // Each filter entry is a label followed by its patterns; the first entry uses ExtImagesValue.
    // With CancelError false, cancelling just makes ShowOpen return false.
    CommonDialog& cd = CommonDialog1();
    cd.CancelError = false;
    cd.Filter = "Images|" + ExtImagesValue() + "|GIF (*.GIF)|*.GIF" +
                "|JPEG (*.JPG, *.JPEG)|*.JPG;*.JPEG" + "|PNG (*.PNG)|*.PNG" + "|BMP (*.BMP)|*.BMP";
    cd.DialogTitle = "Choose Background Image";
    cd.FileName.clear();
    cd.InitDir = DefaultDirValue();
    // The box gets what FileNameOf returns for the chosen path. Cancelling or an empty name leaves
    // the box unchanged, and focus returns to it either way.
    if (cd.ShowOpen() && !cd.FileName.isEmpty()) txtBackground->setText(FileNameOf(cd.FileName));
    txtBackground->setFocus();
}

void frmTable::txtBorder_Change() {
    ShowHint("Border of the table, in pixels.");
    // When the border does not allow a frame, the frame choice is cleared as well as disabled, so
    // Options passes an empty frame.
    const bool frame = TableFrameAllowed(txtBorder->Text());
    if (!frame) cboFrame->setCurrentIndex(-1);
    cboFrame->setEnabled(frame);
    lblFrame->setEnabled(frame);
    digitBox_Change(txtBorder);
}

void frmTable::digitBox_Change(DigitBox* box) {
    if (box == txtCellPadding) ShowHint("Space between table cell and cell data.");
    if (box == txtCellSpacing) ShowHint("Space between table cells.");
    // The box shows the number its control stands at: "07" becomes "7".
    const QString t = box->Text().trimmed();
    // "07" has Value 7 and differs from "7", so the box is reset to 7 with the cursor at the end.
    // An empty box is left empty, and "7" already matches, so its cursor is not disturbed.
    if (!t.isEmpty() && t != QString::number(box->Value())) {
        box->SetValue(box->Value());
        box->Edit()->end(false);
    }
}

void frmTable::optNetscape_Click() {
    ShowHint(QString());
    // The IE-only values are cleared before their controls are disabled, so Options passes empty
    // strings for them. The frame is disabled whatever the border says.
    for (QComboBox* c : {cboBorderColor, cboDarkBorder, cboLightBorder}) {
        c->setCurrentIndex(-1);
        c->clearEditText();
    }
    cboFrame->setCurrentIndex(-1);
    cboVAlign->setCurrentIndex(-1);
    for (QWidget* w : std::initializer_list<QWidget*>{
             cboBorderColor, cboDarkBorder, cboLightBorder, cboFrame, cboVAlign, lblBorderColor,
             lblDarkBorder, lblLightBorder, lblFrame, lblVAlign})
        w->setEnabled(false);
}

void frmTable::optIE_Click() {
    ShowHint(QString());
    // Re-enables the controls without restoring the values cleared by optNetscape_Click. The frame
    // follows the border rule again.
    for (QWidget* w :
         std::initializer_list<QWidget*>{cboBorderColor, cboDarkBorder, cboLightBorder, cboVAlign,
                                         lblBorderColor, lblDarkBorder, lblLightBorder, lblVAlign})
        w->setEnabled(true);
    const bool frame = TableFrameAllowed(txtBorder->Text());
    if (!frame) cboFrame->setCurrentIndex(-1);
    cboFrame->setEnabled(frame);
    lblFrame->setEnabled(frame);
}

void frmTable::SSTabTable_Click(int page) {
    // Switching pages moves the focus to the first control of the page now shown.
    if (page == 0)
        cboAlign->setFocus();
    else
        flxTable->setFocus();
}

void ShowTableTool(bool onTop) {
    // The wait cursor covers the building of the window.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmTable* t = ToolWindow<frmTable>::ShowModeless([] { return new frmTable(DialogParent()); });
    QApplication::restoreOverrideCursor();
    // Only when the window was actually returned. setChecked emits no clicked signal, so the hint
    // is left alone.
    if (t && onTop) t->chkOnTop->setChecked(true);
}

void RegisterTableToolCommands(CommandRegistry& commands) {
    // The menu command opens the tool with the on-top box unticked.
    commands.Register(cmd::mnuTableItem, [] { ShowTableTool(false); });
    // From the editor's pop-up menu the tool comes up on top.
    commands.Register(cmd::submnuTableItem, [] { ShowTableTool(true); });
}

} // namespace tf
