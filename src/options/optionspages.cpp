/*
 * Builds the six Options tabs and the Check Page group, and moves option values between their
 * controls and an OptionsValues. Each page's constructor stacks its widgets into the column layout
 * of OptionsPage, and Load/Save run the page's own loadControls/saveControls and then each added
 * group in turn. The browse, colour and font buttons all drive the shared CommonDialog1 object,
 * and the colour and font pickers emit DisplayChanged for a new choice or ChoiceUnchanged for a
 * repeated colour. The Files tab is the exception to load/save: its extension lists are written to
 * the settings store on every add or delete, so KeepExtensions must snapshot them before any edit
 * for RestoreExtensions to undo.
 */
#include "options/optionspages.h"

#include "core/commondialog.h"
#include "core/engine/appglobals.h"
#include "core/engine/failure.h"
#include "core/engine/filecategories.h"
#include "core/engine/linkhistory.h"
#include "core/engine/pagecheck.h"
#include "core/engine/registry.h"
#include "core/engine/settingkeys.h"
#include "core/fileerror.h"
#include "core/msgbox.h"
#include "editor/documents.h"
#include "editor/editorfont.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"
#include "options/engine/extensionrules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace tf {
namespace {

// Indexed in step with the names array in the Tags constructor and with the colour order in
// OptionsTagsPage::loadControls and saveControls, so all four lists must keep the same order.
const char* const kTagColorCaptions[8] = {
    "Links:", "Paragraphs & line breaks:", "Images:", "Fonts:", "Comments:", "Forms:", "Tables:",
    "Other:"};
const char* const kMarginCaptions[4] = {"Left:", "Right:", "Top:", "Bottom:"};

// Stored colours keep red in the low byte, green in the next and blue in the third, so 0x0000FF
// gives pure red and 0xFF0000 pure blue; any higher byte is ignored.
QColor qcolor(quint32 c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Sets the Window role, which only shows because makeSwatch turns on autoFillBackground.
void paintSwatch(QFrame* swatch, quint32 color) {
    QPalette pal = swatch->palette();
    pal.setColor(QPalette::Window, qcolor(color));
    swatch->setPalette(pal);
}

// Without autoFillBackground the frame would not paint its palette's Window colour and paintSwatch
// would have no visible effect.
QFrame* makeSwatch(QWidget* parent, const QString& name) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameStyle(QFrame::Box | QFrame::Plain);
    f->setAutoFillBackground(true);
    f->setFixedSize(48, 18);
    return f;
}

QPushButton* makeBrowse(QWidget* parent, const QString& name) {
    auto* b = new QPushButton("...", parent);
    b->setObjectName(name);
    b->setFixedWidth(32);
    return b;
}

// These fields are never typed into: they are filled by the browse buttons or by loadControls, and
// cleared when their radio button's default option is clicked.
QLineEdit* makeReadOnlyField(QWidget* parent, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    return e;
}

// A cancelled colour or font dialog raises the cancel failure: answers false then.
template <class Show> bool runCommonDialog(Show show) {
    // Works on the one shared dialog, so its CancelError is saved, forced to true for this call so
    // a cancel surfaces as a Failure, and put back on both the normal and the cancel path.
    CommonDialog& dlg = CommonDialog1();
    const bool cancelError = dlg.CancelError;
    dlg.CancelError = true;
    bool ok = false;
    try {
        ok = show(dlg);
    } catch (const Failure& f) {
        dlg.CancelError = cancelError;
        // Only the cancel failure becomes a false answer; any other Failure is passed on to the
        // caller.
        if (f.number != Err::CancelError) throw;
        return false;
    }
    dlg.CancelError = cancelError;
    return ok;
}

// The margin's up/down control: 0..6 quarter inches, up increases; the label beside it
// shows the value.
class MarginSpin : public QSpinBox {
  public:
    // The number in the edit box is hidden by the read-only, transparent text so only the arrows
    // show; the value is shown in the label next to it, which OptionsPrintingPage keeps in step.
    explicit MarginSpin(QWidget* parent) : QSpinBox(parent) {
        setRange(0, 6);
        setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        lineEdit()->setReadOnly(true);
        lineEdit()->setStyleSheet("color: transparent; background: transparent;");
        setFrame(false);
        setFixedWidth(18);
        setWrapping(false);
    }
};

// Check Page (Editor tab): a check after each save, warnings, the doctype assumed.
class PageCheckGroup : public QGroupBox, public OptionsGroup {
  public:
    explicit PageCheckGroup(QWidget* parent) : QGroupBox("Check Page", parent) {
        setObjectName("fraCheckPage");
        auto* g = new QGridLayout(this);
        m_afterSave = new QCheckBox("Chec&k the page after every save", this);
        m_afterSave->setObjectName("chkCheckAfterSave");
        m_warnings = new QCheckBox("Show &warnings", this);
        m_warnings->setObjectName("chkCheckShowWarnings");
        m_doctype = new QComboBox(this);
        m_doctype->setObjectName("cboCheckDoctype");
        m_doctype->addItems(PageDoctypeNames());
        auto* lblDoctype = new QLabel("&Doctype of a page without one:", this);
        lblDoctype->setBuddy(m_doctype);
        g->addWidget(m_afterSave, 0, 0, 1, 2);
        g->addWidget(m_warnings, 1, 0, 1, 2);
        g->addWidget(lblDoctype, 2, 0);
        g->addWidget(m_doctype, 2, 1);
        g->setColumnStretch(2, 1);
    }
    void Load(const OptionsValues& v) override {
        m_afterSave->setChecked(v.checkAfterSave);
        m_warnings->setChecked(v.checkShowWarnings);
        // A non-editable combo box only moves to an item whose text matches, so a stored doctype
        // missing from the list leaves whichever item was current.
        m_doctype->setCurrentText(v.checkDefaultDoctype);
    }
    void Save(OptionsValues& v) const override {
        v.checkAfterSave = m_afterSave->isChecked();
        v.checkShowWarnings = m_warnings->isChecked();
        v.checkDefaultDoctype = m_doctype->currentText();
    }

  private:
    QCheckBox* m_afterSave;
    QCheckBox* m_warnings;
    QComboBox* m_doctype;
};

// FileName is cleared before showing so the result is empty unless the dialog filled it in, and
// cleared again afterwards so the shared dialog carries no name into its next use.
QString chooseFile(const QString& title) {
    CommonDialog& dlg = CommonDialog1();
    // With CancelError off a cancel does not throw; the caller just sees an empty name and keeps
    // its field.
    dlg.CancelError = false;
    dlg.FileName.clear();
    dlg.DefaultExt = ".html";
    dlg.Filter = SaveFileFilter();
    dlg.Flags = CdlFlags::OFNPathMustExist | CdlFlags::OFNFileMustExist;
    dlg.InitDir = DefaultDirValue();
    dlg.DialogTitle = title;
    dlg.ShowOpen();
    const QString name = dlg.FileName;
    dlg.FileName.clear();
    return name;
}

} // namespace

// ---------------------------------------------------------------- a tab

OptionsPage::OptionsPage(QWidget* parent) : QWidget(parent), m_column(new QVBoxLayout(this)) {}

// The page's own controls are loaded first, then each group in the order it was added; Save below
// keeps the same order.
void OptionsPage::Load(const OptionsValues& v) {
    loadControls(v);
    for (OptionsGroup* g : m_groups)
        g->Load(v);
}

void OptionsPage::Save(OptionsValues& v) const {
    saveControls(v);
    for (const OptionsGroup* g : m_groups)
        g->Save(v);
}

void OptionsPage::addGroupWidget(QWidget* widget, OptionsGroup* group, int stretch) {
    // Above the room left at the end of the column, if the column has it.
    m_column->insertWidget(m_ended ? m_column->count() - 1 : -1, widget, stretch);
    m_groups << group;
}

// Pushes the column's content to the top; from here on addGroupWidget inserts above this stretch
// rather than under it.
void OptionsPage::EndColumn() {
    m_column->addStretch();
    m_ended = true;
}

// ---------------------------------------------------------------- Browser

OptionsBrowserPage::OptionsBrowserPage(QWidget* parent) : OptionsPage(parent) {
    auto* fraDefault = new QGroupBox("Default browser", this);
    OptExternal = new QRadioButton("External", fraDefault);
    OptExternal->setObjectName("OptExternal");
    optInternal = new QRadioButton("Internal", fraDefault);
    optInternal->setObjectName("optInternal");
    auto* l1 = new QHBoxLayout(fraDefault);
    l1->addWidget(OptExternal);
    l1->addWidget(optInternal);
    l1->addStretch();
    m_column->addWidget(fraDefault);

    auto* fraSave = new QGroupBox("Before viewing web page changes in browser", this);
    auto* l2 = new QVBoxLayout(fraSave);
    // The button index is the stored beforeViewSave value, 0 to 3.
    const char* saveCaptions[4] = {"Always prompt to save", "Always save",
                                   "Always save as a temporary file", "Do not save"};
    for (int i = 0; i < 4; ++i) {
        optSaveBeforeView[i] = new QRadioButton(saveCaptions[i], fraSave);
        optSaveBeforeView[i]->setObjectName(QString("optSaveBeforeView%1").arg(i));
        l2->addWidget(optSaveBeforeView[i]);
    }
    m_column->addWidget(fraSave);

    auto* fraInternal = new QGroupBox("Internal browser options", this);
    auto* l3 = new QVBoxLayout(fraInternal);
    l3->addWidget(new QLabel("When viewing web page:", fraInternal));
    optTileHoriz = new QRadioButton("Horizontally tile web page and HTML", fraInternal);
    optTileHoriz->setObjectName("optTileHoriz");
    optTileVertical = new QRadioButton("Vertically tile web page and HTML", fraInternal);
    optTileVertical->setObjectName("optTileVertical");
    optWebPageOnly = new QRadioButton("View web page only", fraInternal);
    optWebPageOnly->setObjectName("optWebPageOnly");
    optFullScreen = new QRadioButton("View web page only - full screen", fraInternal);
    optFullScreen->setObjectName("optFullScreen");
    for (QRadioButton* b : {optTileHoriz, optTileVertical, optWebPageOnly, optFullScreen})
        l3->addWidget(b);
    m_column->addWidget(fraInternal);
    EndColumn();
}

void OptionsBrowserPage::loadControls(const OptionsValues& v) {
    (v.internalBrowser ? optInternal : OptExternal)->setChecked(true);
    // Stored values out of range are clamped, so 7 checks "Do not save" and -1 checks "Always
    // prompt to save".
    optSaveBeforeView[qBound(0, v.beforeViewSave, 3)]->setChecked(true);
    // Any viewing string other than the three named ones, the empty string included, checks the
    // full-screen option.
    if (v.intBrowserViewing == QLatin1String("TileHoriz"))
        optTileHoriz->setChecked(true);
    else if (v.intBrowserViewing == QLatin1String("TileVert"))
        optTileVertical->setChecked(true);
    else if (v.intBrowserViewing == QLatin1String("WebPageOnly"))
        optWebPageOnly->setChecked(true);
    else
        optFullScreen->setChecked(true);
}

// If no save button were checked, beforeViewSave would keep whatever value v already held;
// loadControls always checks one.
void OptionsBrowserPage::saveControls(OptionsValues& v) const {
    v.internalBrowser = optInternal->isChecked();
    for (int i = 0; i < 4; ++i)
        if (optSaveBeforeView[i]->isChecked()) v.beforeViewSave = i;
    v.intBrowserViewing = optTileHoriz->isChecked()      ? "TileHoriz"
                          : optTileVertical->isChecked() ? "TileVert"
                          : optWebPageOnly->isChecked()  ? "WebPageOnly"
                                                         : "FullScreen";
}

// ---------------------------------------------------------------- Editor

OptionsEditorPage::OptionsEditorPage(QWidget* parent) : OptionsPage(parent) {
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Background Color:", this), 0, 0);
    shpEditorBackColor = makeSwatch(this, "shpEditorBackColor");
    grid->addWidget(shpEditorBackColor, 0, 1);
    btnBackColor = makeBrowse(this, "btnBackColor");
    grid->addWidget(btnBackColor, 0, 2);
    grid->addWidget(new QLabel("Font:", this), 1, 0);
    lblFont = new QLabel(this);
    lblFont->setObjectName("lblFont");
    lblFont->setAutoFillBackground(true);
    lblFont->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblFont->setMinimumSize(220, 40);
    lblFont->setAlignment(Qt::AlignCenter);
    grid->addWidget(lblFont, 1, 1);
    btnFont = makeBrowse(this, "btnFont");
    grid->addWidget(btnFont, 1, 2);
    chkOfferFormat = new QCheckBox("Offer to format pages with very long lines", this);
    chkOfferFormat->setObjectName("chkOfferFormat");
    chkOfferFormat->setToolTip("When a page with lines longer than 10,000 characters opens, "
                               "offer to lay it out for editing");
    grid->addWidget(chkOfferFormat, 2, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    m_column->addLayout(grid);
    // The group is loaded and saved through OptionsPage::Load and Save, after this page's own
    // controls.
    AddGroup(new PageCheckGroup(this));
    EndColumn();
    connect(btnBackColor, &QPushButton::clicked, this, &OptionsEditorPage::PickBackColor);
    connect(btnFont, &QPushButton::clicked, this, &OptionsEditorPage::PickFont);
}

// The font and colour values live in members rather than controls, because the label only shows
// them; saveControls writes back these members.
void OptionsEditorPage::loadControls(const OptionsValues& v) {
    m_fontName = v.editorFontName;
    m_fontSize = v.editorFontSize;
    m_fontBold = v.editorFontBold;
    m_fontItalic = v.editorFontItalic;
    // The size is rounded for display only, so 10.5 shows as 11 while m_fontSize keeps 10.5.
    lblFont->setText(m_fontName + " " + QString::number(qRound(m_fontSize)));
    showFont();
    setFontColors(v.editorFontColor, v.editorBackColor);
    chkOfferFormat->setChecked(v.offerFormatPage);
}

void OptionsEditorPage::saveControls(OptionsValues& v) const {
    v.editorFontName = m_fontName;
    v.editorFontSize = m_fontSize;
    v.editorFontItalic = m_fontItalic;
    v.editorFontBold = m_fontBold;
    v.editorFontColor = m_fontColor;
    v.editorBackColor = m_backColor;
    v.offerFormatPage = chkOfferFormat->isChecked();
}

void OptionsEditorPage::showFont() {
    QFont f(EditorFontFamily(m_fontName));
    // The sample keeps a readable size in the dialog.
    f.setPointSizeF(qBound(6.0, m_fontSize, 20.0));
    f.setBold(m_fontBold);
    f.setItalic(m_fontItalic);
    lblFont->setFont(f);
}

// Stores both colours and repaints the sample label and the background swatch together, so the
// three never disagree.
void OptionsEditorPage::setFontColors(quint32 text, quint32 back) {
    m_fontColor = text;
    m_backColor = back;
    QPalette pal = lblFont->palette();
    pal.setColor(QPalette::Window, qcolor(back));
    pal.setColor(QPalette::WindowText, qcolor(text));
    lblFont->setPalette(pal);
    paintSwatch(shpEditorBackColor, back);
}

// A cancel returns without change; a colour equal to the current one emits ChoiceUnchanged instead
// of DisplayChanged, so only a real change counts as a display change.
void OptionsEditorPage::PickBackColor() {
    quint32 chosen = m_backColor;
    const bool ok = runCommonDialog([&](CommonDialog& dlg) {
        dlg.Color = m_backColor;
        dlg.Flags = CdlFlags::RGBInit;
        const bool answered = dlg.ShowColor();
        // Only the three colour bytes are kept, so a value with a high byte set still compares
        // equal to the same stored colour.
        chosen = dlg.Color & 0xFFFFFF;
        return answered;
    });
    if (!ok) return;
    if (chosen == m_backColor) {
        emit ChoiceUnchanged();
        return;
    }
    setFontColors(m_fontColor, chosen);
    emit DisplayChanged();
}

void OptionsEditorPage::PickFont() {
    // The choice starts from the active editor's font.
    QFont start(EditorFontFamily(m_fontName));
    start.setPointSizeF(m_fontSize);
    start.setBold(m_fontBold);
    start.setItalic(m_fontItalic);
    // When an editor is active its own font replaces the stored values above as the starting
    // point.
    if (TxtFile* ed = ActiveEditor()) start = ed->EditorFont();
    CommonDialog* answer = nullptr;
    const bool ok = runCommonDialog([&](CommonDialog& dlg) {
        dlg.FontName = start.family();
        // QFont reports a point size of -1 when its size was set in pixels, so the stored size is
        // used instead of a non-positive one.
        dlg.FontSize = start.pointSizeF() > 0 ? start.pointSizeF() : m_fontSize;
        dlg.FontBold = start.bold();
        dlg.FontItalic = start.italic();
        dlg.Color = m_fontColor;
        dlg.Flags = CdlFlags::CFEffects | CdlFlags::CFPrinterFonts;
        // Points at the shared dialog object, which outlives the lambda, so its answers can be
        // read after runCommonDialog returns.
        answer = &dlg;
        return dlg.ShowFont();
    });
    if (!ok) {
        // A cancelled choice leaves the active editor without a selection.
        if (TxtFile* ed = ActiveEditor()) ed->SetSelLength(0);
        return;
    }
    m_fontName = answer->FontName;
    m_fontSize = answer->FontSize;
    m_fontBold = answer->FontBold;
    m_fontItalic = answer->FontItalic;
    // Unlike the colour pickers, any accepted font dialog emits DisplayChanged, even when the same
    // font is chosen again.
    lblFont->setText(m_fontName + "  " + QString::number(qRound(m_fontSize)));
    showFont();
    setFontColors(answer->Color & 0xFFFFFF, m_backColor);
    emit DisplayChanged();
}

// ---------------------------------------------------------------- Files

OptionsFilesPage::OptionsFilesPage(QWidget* parent) : OptionsPage(parent) {
    auto* fraOpen = new QGroupBox("Opening Files", this);
    auto* g1 = new QGridLayout(fraOpen);
    g1->addWidget(new QLabel("Default directory to open files from:", fraOpen), 0, 0, 1, 3);
    optWebTagforge = new QRadioButton("Web_Tagforge directory", fraOpen);
    optWebTagforge->setObjectName("optWebTagforge");
    g1->addWidget(optWebTagforge, 1, 0, 1, 3);
    optCustomDir = new QRadioButton("Custom directory:", fraOpen);
    optCustomDir->setObjectName("optCustomDir");
    g1->addWidget(optCustomDir, 2, 0);
    txtCustomDir = makeReadOnlyField(fraOpen, "txtCustomDir");
    g1->addWidget(txtCustomDir, 2, 1);
    btnOpen = makeBrowse(fraOpen, "btnOpen");
    g1->addWidget(btnOpen, 2, 2);
    g1->setColumnStretch(1, 1);
    m_column->addWidget(fraOpen);

    auto* fraExt = new QGroupBox("Extensions", this);
    auto* g2 = new QGridLayout(fraExt);
    g2->addWidget(new QLabel("File Type:", fraExt), 0, 0);
    cboExt = new QComboBox(fraExt);
    cboExt->setObjectName("cboExt");
    // Each item carries its setting key's name as data; currentExtKey reads it back to find the
    // key to read or write.
    for (const ExtensionCategory& c : ExtensionCategories())
        cboExt->addItem(c.name, QString(c.key.name));
    g2->addWidget(cboExt, 1, 0, Qt::AlignTop);
    g2->addWidget(new QLabel("Associated extension(s):", fraExt), 0, 1);
    ListExt = new QListWidget(fraExt);
    ListExt->setObjectName("ListExt");
    g2->addWidget(ListExt, 1, 1, 3, 1);
    btnAddExt = new QPushButton("Add", fraExt);
    btnAddExt->setObjectName("btnAddExt");
    btnDeleteExt = new QPushButton("Delete", fraExt);
    btnDeleteExt->setObjectName("btnDeleteExt");
    auto* extButtons = new QVBoxLayout;
    extButtons->addWidget(btnAddExt);
    extButtons->addWidget(btnDeleteExt);
    extButtons->addStretch();
    g2->addLayout(extButtons, 1, 2, 3, 1);
    g2->setRowStretch(3, 1);
    m_column->addWidget(fraExt, 1);

    // Choosing the program directory empties the custom field, so saveControls never stores a
    // leftover path for it.
    connect(optWebTagforge, &QRadioButton::clicked, this, [this] {
        txtCustomDir->clear();
        updateBrowseButton();
    });
    connect(optCustomDir, &QRadioButton::clicked, this, &OptionsFilesPage::updateBrowseButton);
    connect(btnOpen, &QPushButton::clicked, this, &OptionsFilesPage::BrowseCustomDir);
    // activated fires only on a user's choice, not on setCurrentIndex, which is why KeepExtensions
    // fills the list itself.
    connect(cboExt, &QComboBox::activated, this, &OptionsFilesPage::fillExtensionList);
    connect(btnAddExt, &QPushButton::clicked, this, &OptionsFilesPage::AddExtension);
    connect(btnDeleteExt, &QPushButton::clicked, this, &OptionsFilesPage::DeleteExtension);
}

// Must run before any add or delete, since those write straight to the settings; RestoreExtensions
// replays this snapshot.
void OptionsFilesPage::KeepExtensions() {
    const QString web = ReadKey(key::ExtWebPages, QString());
    // A blank web-pages list is taken as unset lists, so every extension key gets its default
    // before the snapshot is taken.
    if (web.trimmed().isEmpty()) {
        for (const SettingKey& k : ExtensionKeys())
            WriteKey(k, k.Default());
    }
    // Whether each key existed is recorded too, so a restore can delete keys that were absent
    // instead of leaving them behind with an empty value.
    for (const SettingKey& k : ExtensionKeys())
        m_ext.append(KeptExt{k, KeyExists(k), ReadKey(k, QString())});
    // If no entry has that text, findText gives -1, no item is current, and fillExtensionList
    // finds no key and leaves the list empty.
    cboExt->setCurrentIndex(cboExt->findText("web pages"));
    fillExtensionList();
}

// Each key goes back to its snapshot value, or is deleted when it did not exist at the snapshot.
void OptionsFilesPage::RestoreExtensions() {
    for (const KeptExt& k : m_ext) {
        if (k.existed)
            WriteKey(k.key, k.value);
        else
            DeleteKey(k.key);
    }
}

void OptionsFilesPage::loadControls(const OptionsValues& v) {
    // The comparison ignores case and surrounding spaces, so " abc " and "ABC" count as the
    // program folder and select the Web_Tagforge option.
    const bool custom = v.defaultDir.trimmed().toUpper() != ProgramFolder.trimmed().toUpper();
    (custom ? optCustomDir : optWebTagforge)->setChecked(true);
    txtCustomDir->setText(custom ? v.defaultDir : QString());
    updateBrowseButton();
}

void OptionsFilesPage::saveControls(OptionsValues& v) const {
    // The program folder itself is stored for the default choice; a custom choice with an empty
    // field stores an empty directory.
    v.defaultDir = optCustomDir->isChecked() ? txtCustomDir->text() : ProgramFolder;
}

void OptionsFilesPage::updateBrowseButton() {
    btnOpen->setEnabled(optCustomDir->isChecked());
}

QString OptionsFilesPage::currentExtKey() const {
    return cboExt->currentData().toString();
}

// Shows the extensions of the selected file type, converted from the pattern string stored under
// its key.
void OptionsFilesPage::fillExtensionList() {
    ListExt->clear();
    const SettingKey k = ExtensionKeyNamed(currentExtKey());
    // A null key name means no category matched the current item, so the list is left empty.
    if (!k.name) return;
    ListExt->addItems(ExtensionsFromPatterns(ReadKey(k)));
}

// Turns the list back into the key's pattern string and writes it at once; this immediate write is
// what Cancel must undo.
void OptionsFilesPage::writeExtensionList() {
    QStringList list;
    for (int i = 0; i < ListExt->count(); ++i)
        list << ListExt->item(i)->text();
    const SettingKey k = ExtensionKeyNamed(currentExtKey());
    if (k.name) WriteKey(k, PatternsFromExtensions(list));
}

// The current list is collected first so CheckNewExtension can reject a duplicate of an entry
// already shown.
void OptionsFilesPage::AddExtension() {
    QStringList list;
    for (int i = 0; i < ListExt->count(); ++i)
        list << ListExt->item(i)->text();
    // Repeats only after an invalid entry the user chose to retype with OK; each other outcome
    // ends the loop.
    for (;;) {
        const QString typed =
            InputBox(AddExtensionPrompt(cboExt->currentText()), AddExtensionTitle);
        const NewExtension e = CheckNewExtension(typed, list);
        switch (e.check) {
        case NewExtensionCheck::Empty:
            return;
        case NewExtensionCheck::Invalid:
            if (MsgBox(InvalidExtensionText(), Msg::OKCancel | Msg::Exclamation, "Invalid Data") ==
                Msg::OK)
                continue;
            return;
        case NewExtensionCheck::Duplicate:
            MsgBox("This extension is already in the list.", Msg::OKOnly | Msg::Information,
                   "Not Allowed");
            return;
        case NewExtensionCheck::Accepted:
            // The new entry is written to the settings straight away, like a deletion.
            ListExt->addItem(e.extension);
            writeExtensionList();
            ListExt->setFocus();
            return;
        }
    }
}

void OptionsFilesPage::DeleteExtension() {
    // With one extension or none the deletion is refused, so each file type keeps at least one
    // extension.
    if (ListExt->count() <= 1) {
        MsgBox("There must be at least one extension for each file type.",
               Msg::OKOnly | Msg::Information, "Not Allowed");
        return;
    }
    QListWidgetItem* item = ListExt->currentItem();
    // A current item that is not selected does not count, so the user must have an item
    // highlighted.
    if (!item || !item->isSelected()) {
        MsgBox("First select an extension to delete.", Msg::OKOnly | Msg::Exclamation,
               "Missing Data");
        return;
    }
    if (MsgBox("Delete extension \"" + item->text() + "\"?",
               Msg::YesNo | Msg::Question | Msg::DefaultButton2, "Confirm Delete") == Msg::Yes)
        delete item;
    // Runs even after the user answers No, rewriting the unchanged list.
    writeExtensionList();
    ListExt->setFocus();
}

// Cancel does not throw here; an empty result leaves the field as it was.
void OptionsFilesPage::BrowseCustomDir() {
    CommonDialog& dlg = CommonDialog1();
    dlg.CancelError = false;
    dlg.FileName.clear();
    dlg.DialogTitle = "Choose a default folder to open files from.";
    // The folder chooser opens at the current custom folder, or at the default directory when the
    // field is empty.
    dlg.InitDir = txtCustomDir->text().isEmpty() ? DefaultDirValue() : txtCustomDir->text();
    dlg.ShowFolder();
    const QString folder = dlg.FileName;
    dlg.FileName.clear();
    if (!folder.isEmpty()) txtCustomDir->setText(folder);
}

// ---------------------------------------------------------------- General

OptionsGeneralPage::OptionsGeneralPage(QWidget* parent) : OptionsPage(parent) {
    auto* fraStartup = new QGroupBox("Startup", this);
    auto* g1 = new QGridLayout(fraStartup);
    const char* startCaptions[3] = {"Show startup screen", "Launch default template",
                                    "Open this file:"};
    for (int i = 0; i < 3; ++i) {
        optStartupWith[i] = new QRadioButton(startCaptions[i], fraStartup);
        optStartupWith[i]->setObjectName(QString("optStartupWith%1").arg(i));
        // The third option spans one column so its file field and browse button fit beside it; the
        // first two span all three.
        g1->addWidget(optStartupWith[i], i, 0, 1, i == 2 ? 1 : 3);
        connect(optStartupWith[i], &QRadioButton::clicked, this, [this, i] {
            // Picking either non-file option empties the start file field, so saveControls then
            // stores an empty start file.
            if (i != 2) txtOpenStart->clear();
            updateBrowseButtons();
        });
    }
    txtOpenStart = makeReadOnlyField(fraStartup, "txtOpenStart");
    g1->addWidget(txtOpenStart, 2, 1);
    btnOpenStart = makeBrowse(fraStartup, "btnOpenStart");
    g1->addWidget(btnOpenStart, 2, 2);
    g1->setColumnStretch(1, 1);
    m_column->addWidget(fraStartup);

    auto* fraSession = new QGroupBox("Session", this);
    auto* l0 = new QVBoxLayout(fraSession);
    chkReopenSession =
        new QCheckBox("&Reopen the documents that were open at the last exit", fraSession);
    chkReopenSession->setObjectName("chkReopenSession");
    l0->addWidget(chkReopenSession);
    m_column->addWidget(fraSession);

    auto* fraTemplate = new QGroupBox("Default template", this);
    auto* g2 = new QGridLayout(fraTemplate);
    optDefaultTemplate = new QRadioButton("Use default", fraTemplate);
    optDefaultTemplate->setObjectName("optDefaultTemplate");
    g2->addWidget(optDefaultTemplate, 0, 0, 1, 3);
    optDefaultTemplateFile = new QRadioButton("Use this file:", fraTemplate);
    optDefaultTemplateFile->setObjectName("optDefaultTemplateFile");
    g2->addWidget(optDefaultTemplateFile, 1, 0);
    txtDefaultTemplate = makeReadOnlyField(fraTemplate, "txtDefaultTemplate");
    g2->addWidget(txtDefaultTemplate, 1, 1);
    btnOpenTemplate = makeBrowse(fraTemplate, "btnOpenTemplate");
    g2->addWidget(btnOpenTemplate, 1, 2);
    g2->setColumnStretch(1, 1);
    m_column->addWidget(fraTemplate);

    auto* fraEmail = new QGroupBox("E-mail address", this);
    auto* l3 = new QVBoxLayout(fraEmail);
    auto* emailText = new QLabel("When inserting a Quick E-mail Link (F6) in the editor, the "
                                 "below address will be used by default.",
                                 fraEmail);
    emailText->setWordWrap(true);
    l3->addWidget(emailText);
    txtDefaultEmailAddr = new QLineEdit(fraEmail);
    txtDefaultEmailAddr->setObjectName("txtDefaultEmailAddr");
    txtDefaultEmailAddr->installEventFilter(this);
    l3->addWidget(txtDefaultEmailAddr);
    m_column->addWidget(fraEmail);

    auto* fraLinks = new QGroupBox("Link Tool", this);
    auto* l4 = new QHBoxLayout(fraLinks);
    auto* linkText = new QLabel(
        "URLs inserted by the Link Tool are saved to a \"history\" file for later use.", fraLinks);
    linkText->setWordWrap(true);
    l4->addWidget(linkText, 1);
    btnClearLinks = new QPushButton("Clear links", fraLinks);
    btnClearLinks->setObjectName("btnClearLinks");
    btnClearLinks->setToolTip("Delete all links in link history file");
    btnEditLinks = new QPushButton("Edit links...", fraLinks);
    btnEditLinks->setObjectName("btnEditLinks");
    btnEditLinks->setToolTip("View/Edit link history file");
    l4->addWidget(btnClearLinks);
    l4->addWidget(btnEditLinks);
    m_column->addWidget(fraLinks);

    CheckHexColors = new QCheckBox("Insert colors as hexadecimal values", this);
    CheckHexColors->setObjectName("CheckHexColors");
    m_column->addWidget(CheckHexColors);
    EndColumn();

    connect(btnOpenStart, &QPushButton::clicked, this, &OptionsGeneralPage::BrowseStartFile);
    connect(optDefaultTemplate, &QRadioButton::clicked, this, [this] {
        txtDefaultTemplate->clear();
        updateBrowseButtons();
    });
    connect(optDefaultTemplateFile, &QRadioButton::clicked, this,
            &OptionsGeneralPage::updateBrowseButtons);
    connect(btnOpenTemplate, &QPushButton::clicked, this, &OptionsGeneralPage::BrowseTemplate);
    connect(btnClearLinks, &QPushButton::clicked, this, &OptionsGeneralPage::ClearLinks);
    connect(btnEditLinks, &QPushButton::clicked, this, &OptionsGeneralPage::EditLinks);
}

void OptionsGeneralPage::loadControls(const OptionsValues& v) {
    // Out-of-range start choices are clamped to 0..2, and the start file is shown only for choice
    // 2.
    optStartupWith[qBound(0, v.startupWith, 2)]->setChecked(true);
    txtOpenStart->setText(v.startupWith == 2 ? v.startupFile : QString());
    // "Use default", in any case, is the marker for the built-in template; any other value, even
    // an empty one, is shown as a file path with "Use this file" checked.
    const bool useFile = v.defaultTemplate.compare("Use default", Qt::CaseInsensitive) != 0;
    (useFile ? optDefaultTemplateFile : optDefaultTemplate)->setChecked(true);
    txtDefaultTemplate->setText(useFile ? v.defaultTemplate : QString());
    txtDefaultEmailAddr->setText(v.defaultEmailAddr);
    CheckHexColors->setChecked(v.hexColors);
    chkReopenSession->setChecked(v.reopenSession);
    updateBrowseButtons();
}

void OptionsGeneralPage::saveControls(OptionsValues& v) const {
    for (int i = 0; i < 3; ++i)
        if (optStartupWith[i]->isChecked()) v.startupWith = i;
    v.startupFile = txtOpenStart->text();
    v.defaultTemplate =
        optDefaultTemplateFile->isChecked() ? txtDefaultTemplate->text() : QString("Use default");
    v.defaultEmailAddr = txtDefaultEmailAddr->text();
    v.hexColors = CheckHexColors->isChecked();
    v.reopenSession = chkReopenSession->isChecked();
}

bool OptionsGeneralPage::eventFilter(QObject* watched, QEvent* event) {
    // The selection is deferred to the event loop so it runs after the focus change, and a mouse
    // click's cursor placement, have finished and would not undo it; the event is still passed on.
    if (watched == txtDefaultEmailAddr && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtDefaultEmailAddr, [this] { txtDefaultEmailAddr->selectAll(); });
    return OptionsPage::eventFilter(watched, event);
}

void OptionsGeneralPage::updateBrowseButtons() {
    btnOpenStart->setEnabled(optStartupWith[2]->isChecked());
    btnOpenTemplate->setEnabled(optDefaultTemplateFile->isChecked());
}

void OptionsGeneralPage::ClearLinks() {
    if (MsgBox("Delete all links in history file?  This action cannot be undone.",
               Msg::YesNo | Msg::Information | Msg::DefaultButton2, "Confirm") != Msg::Yes)
        return;
    // Writes an empty history with the Options header; a failed write is reported with the history
    // path.
    const LinkHistoryResult r = WriteLinkHistory({}, LinkHistoryHeader::Options);
    if (!r.ok) ShowFileError(LinkHistoryPath(), FileAction::Write, r.error);
}

void OptionsGeneralPage::EditLinks() {
    const QString path = LinkHistoryPath();
    // An absent history file is first created empty so OpenDocument has a file to open; if
    // creating it fails nothing is opened.
    LastFilePath = path;
    if (!QFileInfo::exists(path)) {
        const LinkHistoryResult r = WriteLinkHistory({}, LinkHistoryHeader::Options, path);
        if (!r.ok) {
            ShowFileError(path, FileAction::Create, r.error);
            return;
        }
    }
    OpenDocument(path);
}

void OptionsGeneralPage::BrowseStartFile() {
    const QString name = chooseFile("Select a file");
    if (!name.isEmpty()) txtOpenStart->setText(name);
}

void OptionsGeneralPage::BrowseTemplate() {
    const QString name = chooseFile("Select a file to use as the default template");
    if (!name.isEmpty()) txtDefaultTemplate->setText(name);
}

// ---------------------------------------------------------------- Tags

OptionsTagsPage::OptionsTagsPage(QWidget* parent) : OptionsPage(parent) {
    chkUpperTags = new QCheckBox("Uppercase inserted tags", this);
    chkUpperTags->setObjectName("chkUpperTags");
    chkWhileTyping = new QCheckBox("Uppercase tags as they are typed", this);
    chkWhileTyping->setObjectName("chkWhileTyping");
    chkClosingPar = new QCheckBox("Insert closing </p> tag for paragraphs", this);
    chkClosingPar->setObjectName("chkClosingPar");
    chkCompletion = new QCheckBox("Offer tags, attributes and values while typing", this);
    chkCompletion->setObjectName("chkCompletion");
    for (QCheckBox* c : {chkUpperTags, chkWhileTyping, chkClosingPar, chkCompletion})
        m_column->addWidget(c);

    auto* fraColoring = new QGroupBox("Tag Coloring", this);
    auto* g = new QGridLayout(fraColoring);
    chkColorTypedTags = new QCheckBox("Color tags as they are typed", fraColoring);
    chkColorTypedTags->setObjectName("chkColorTypedTags");
    chkColorOnOpen = new QCheckBox("Color tags on open", fraColoring);
    chkColorOnOpen->setObjectName("chkColorOnOpen");
    chkColorInsertedTags = new QCheckBox("Color inserted tags", fraColoring);
    chkColorInsertedTags->setObjectName("chkColorInsertedTags");
    g->addWidget(chkColorTypedTags, 0, 0, 1, 6);
    g->addWidget(chkColorOnOpen, 1, 0, 1, 6);
    g->addWidget(chkColorInsertedTags, 2, 0, 1, 6);
    g->addWidget(new QLabel("Tag Colors", fraColoring), 3, 0, 1, 6);
    const char* names[8] = {"Link", "Par", "Img", "Font", "Comment", "Form", "Table", "Other"};
    for (int i = 0; i < 8; ++i) {
        // The eight colours fill four rows two at a time, each entry taking three columns: index 5
        // lands on row 6 at column 3.
        const int row = 4 + i / 2;
        const int col = (i % 2) * 3;
        auto* label = new QLabel(kTagColorCaptions[i], fraColoring);
        // Plain text keeps the ampersand in a caption shown as written rather than read as markup.
        label->setTextFormat(Qt::PlainText);
        g->addWidget(label, row, col);
        shpTagColor[i] = makeSwatch(fraColoring, QString("shpTag%1Color").arg(names[i]));
        g->addWidget(shpTagColor[i], row, col + 1);
        btnTagColor[i] = makeBrowse(fraColoring, QString("btnTag%1Color").arg(names[i]));
        g->addWidget(btnTagColor[i], row, col + 2);
        connect(btnTagColor[i], &QPushButton::clicked, this, [this, i] { PickTagColor(i); });
    }
    m_column->addWidget(fraColoring);
    EndColumn();
}

void OptionsTagsPage::loadControls(const OptionsValues& v) {
    const TagColorValues& c = v.tagColors;
    // Same order as kTagColorCaptions and the names array, so index i addresses the same tag
    // everywhere on this page.
    const quint32 tags[8] = {c.link, c.par, c.img, c.font, c.comment, c.form, c.table, c.other};
    for (int i = 0; i < 8; ++i) {
        m_tagColor[i] = tags[i];
        paintSwatch(shpTagColor[i], tags[i]);
    }
    chkUpperTags->setChecked(v.tagsUpperCase);
    chkWhileTyping->setChecked(v.uppTagWhileTyping);
    chkClosingPar->setChecked(v.closingParTag);
    chkCompletion->setChecked(v.completeWhileTyping);
    chkColorTypedTags->setChecked(v.colorTypedTags);
    chkColorOnOpen->setChecked(v.colorTagsOnOpen);
    chkColorInsertedTags->setChecked(v.colorInsertedTags);
}

void OptionsTagsPage::saveControls(OptionsValues& v) const {
    TagColorValues& c = v.tagColors;
    // Pointers let one loop write the eight colour fields in the same order loadControls read
    // them.
    quint32* tags[8] = {&c.link, &c.par, &c.img, &c.font, &c.comment, &c.form, &c.table, &c.other};
    for (int i = 0; i < 8; ++i)
        *tags[i] = m_tagColor[i];
    v.tagsUpperCase = chkUpperTags->isChecked();
    v.uppTagWhileTyping = chkWhileTyping->isChecked();
    v.closingParTag = chkClosingPar->isChecked();
    v.completeWhileTyping = chkCompletion->isChecked();
    v.colorTypedTags = chkColorTypedTags->isChecked();
    v.colorTagsOnOpen = chkColorOnOpen->isChecked();
    v.colorInsertedTags = chkColorInsertedTags->isChecked();
}

// Mirrors PickBackColor: a cancel leaves everything, the same colour emits ChoiceUnchanged, and a
// new colour updates m_tagColor and its swatch before DisplayChanged.
void OptionsTagsPage::PickTagColor(int index) {
    const quint32 before = m_tagColor[index];
    quint32 chosen = before;
    const bool ok = runCommonDialog([&](CommonDialog& dlg) {
        dlg.Color = before;
        dlg.Flags = CdlFlags::RGBInit;
        const bool answered = dlg.ShowColor();
        chosen = dlg.Color & 0xFFFFFF;
        return answered;
    });
    if (!ok) return;
    if (chosen == before) {
        emit ChoiceUnchanged();
        return;
    }
    m_tagColor[index] = chosen;
    paintSwatch(shpTagColor[index], chosen);
    emit DisplayChanged();
}

// ---------------------------------------------------------------- Printing

OptionsPrintingPage::OptionsPrintingPage(QWidget* parent) : OptionsPage(parent) {
    auto* fraMargins = new QGroupBox("Margins", this);
    auto* g = new QGridLayout(fraMargins);
    const char* names[4] = {"Left", "Right", "Top", "Bottom"};
    for (int i = 0; i < 4; ++i) {
        g->addWidget(new QLabel(kMarginCaptions[i], fraMargins), i, 0);
        // Initial text until loadControls sets the label from the stored margin.
        lblMargin[i] = new QLabel(".5", fraMargins);
        lblMargin[i]->setObjectName(QString("lbl%1Margin").arg(names[i]));
        lblMargin[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        lblMargin[i]->setMinimumWidth(48);
        g->addWidget(lblMargin[i], i, 1);
        spnMargin[i] = new MarginSpin(fraMargins);
        spnMargin[i]->setObjectName(QString("spn%1Margin").arg(names[i]));
        g->addWidget(spnMargin[i], i, 2);
        // Keeps the label in step with the arrows, since the spin box's own number is hidden.
        connect(spnMargin[i], &QSpinBox::valueChanged, this,
                [this, i](int v) { lblMargin[i]->setText(MarginText(v)); });
    }
    g->setColumnStretch(3, 1);
    m_column->addWidget(fraMargins);
    chkPrintInColor = new QCheckBox("Print in color", this);
    chkPrintInColor->setObjectName("chkPrintInColor");
    chkLandscape = new QCheckBox("Default to landscape orientation", this);
    chkLandscape->setObjectName("chkLandscape");
    m_column->addWidget(chkPrintInColor);
    m_column->addWidget(chkLandscape);
    auto* fraQuality = new QGroupBox("Resolution", this);
    auto* l2 = new QHBoxLayout(fraQuality);
    const char* qualities[4] = {"Draft", "Low", "Medium", "High"};
    for (int i = 0; i < 4; ++i) {
        optQuality[i] = new QRadioButton(qualities[i], fraQuality);
        optQuality[i]->setObjectName(QString("optQuality%1").arg(i));
        l2->addWidget(optQuality[i]);
    }
    m_column->addWidget(fraQuality);
    EndColumn();
}

void OptionsPrintingPage::loadControls(const OptionsValues& v) {
    for (int i = 0; i < 4; ++i) {
        // Signals are blocked and the label set directly, because setValue emits no valueChanged
        // when the value is unchanged and the label could then keep stale text.
        const QSignalBlocker block(spnMargin[i]);
        spnMargin[i]->setValue(MarginSpinFor(v.margins[i].toDouble()));
        lblMargin[i]->setText(MarginText(spnMargin[i]->value()));
    }
    chkPrintInColor->setChecked(v.printInColor);
    chkLandscape->setChecked(v.defaultLandscape);
    // Out-of-range resolutions are clamped to 0..3 before picking a button.
    optQuality[qBound(0, v.resolution, 3)]->setChecked(true);
}

void OptionsPrintingPage::saveControls(OptionsValues& v) const {
    // Margins are saved from the label text, not the spin value, so the stored form is whatever
    // MarginText produced.
    for (int i = 0; i < 4; ++i)
        v.margins[i] = lblMargin[i]->text();
    v.printInColor = chkPrintInColor->isChecked();
    v.defaultLandscape = chkLandscape->isChecked();
    for (int i = 0; i < 4; ++i)
        if (optQuality[i]->isChecked()) v.resolution = i;
}

} // namespace tf
