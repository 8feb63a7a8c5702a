/*
 * The Options dialog: a tab widget of six OptionsPage pages beside a vertical button row. Load
 * reads ReadOptions into each page, and Values collects each page's Save into one OptionsValues.
 * SaveSettings writes that record through WriteOptions, sending the display options to the pending
 * keys once any page has reported a display change. Okay and Cancel both end through Finish and
 * close, and m_finished keeps that sequence from running twice. Cancel puts back the file
 * extensions kept at Load. The dialog is modeless, shown through ToolWindow, and registered as the
 * Options menu command.
 */
#include "options/frmoptions.h"
#include "options/registration.h"

#include "core/activeeditor.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/commondialog.h"
#include "core/engine/appglobals.h"
#include "core/engine/failure.h"
#include "core/engine/filecategories.h"
#include "core/engine/linkhistory.h"
#include "core/engine/registry.h"
#include "core/engine/settingkeys.h"
#include "core/frame.h"
#include "core/msgbox.h"
#include "core/toolwindow.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"
#include "options/engine/extensionrules.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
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
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tf {
namespace {

const QString CrLf = QStringLiteral("\r\n");

void focusActiveEditor() {
    FocusActiveEditor();
}

} // namespace

frmOptions::frmOptions(QWidget* parent) : ToolDialog(parent) {
    setObjectName("frmOptions");
    setWindowTitle("Options");
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    SSTab1->addTab(pgBrowser = new OptionsBrowserPage, "Browser");
    SSTab1->addTab(pgEditor = new OptionsEditorPage, "Editor");
    SSTab1->addTab(pgFiles = new OptionsFilesPage, "Files");
    SSTab1->addTab(pgGeneral = new OptionsGeneralPage, "General");
    SSTab1->addTab(pgTags = new OptionsTagsPage, "Tags");
    SSTab1->addTab(pgPrinting = new OptionsPrintingPage, "Printing");
    // Mouse tracking lets the event filter see mouse moves over the tab bar without a button held,
    // so it can clear the hint.
    SSTab1->tabBar()->setMouseTracking(true);
    SSTab1->tabBar()->installEventFilter(this);
    // Changing tabs clears the status hint.
    connect(SSTab1, &QTabWidget::currentChanged, this, [] { ShowHint(QString()); });
    for (OptionsPage* page : pages()) {
        connect(page, &OptionsPage::DisplayChanged, this, &frmOptions::DisplayOptionChanged);
        // A page that reports an unchanged choice sends the focus to OK.
        connect(page, &OptionsPage::ChoiceUnchanged, this, [this] { btnOkay->setFocus(); });
    }

    ButtonRow look;
    look.help = HelpLook::Text;
    look.orientation = Qt::Vertical;
    look.focusedButtonTakesEnter = true;
    QBoxLayout* buttons = MakeButtonRow(250, look);
    auto* lay = new QHBoxLayout(this);
    lay->addWidget(SSTab1, 1);
    lay->addLayout(buttons);
    connect(btnOkay, &QPushButton::clicked, this, &frmOptions::Okay);

    // Load runs last, once every page and button exists.
    Load();
}

frmOptions::~frmOptions() = default;

QList<OptionsPage*> frmOptions::pages() const {
    return {pgBrowser, pgEditor, pgFiles, pgGeneral, pgTags, pgPrinting};
}

// ---------------------------------------------------------------- load and save

void frmOptions::Load() {
    // The extension lists are kept first, so that Cancel can put them back.
    pgFiles->KeepExtensions();

    m_doc = ActiveDocumentWindow();
    // The active document's modified state and text are remembered so that Finish can clear a
    // modified flag raised while the dialog was open.
    m_docUnmodified = m_doc && !m_doc->IsModified();
    m_docText = m_doc ? m_doc->Text() : QString();

    const OptionsValues v = ReadOptions();
    for (OptionsPage* page : pages())
        page->Load(v);
    // Unless startup choice 2 is selected, the stored startup file is emptied and its key deleted
    // as soon as the dialog opens.
    if (!pgGeneral->optStartupWith[2]->isChecked()) {
        WriteKey(key::StartupFile, QString());
        DeleteKey(key::StartupFile);
    }
}

OptionsValues frmOptions::Values() const {
    OptionsValues v;
    // Pages save in tab order, so if two pages set the same field the later page's value is kept;
    // fields that no page sets keep their defaults.
    for (const OptionsPage* page : pages())
        page->Save(v);
    return v;
}

void frmOptions::SaveSettings() {
    // m_displayChanged sends the display values to the pending keys instead of the live ones.
    WriteOptions(Values(), m_displayChanged);
}

void frmOptions::WriteAllOptions() {
    // The constructor loads every option and SaveSettings writes them straight back, so each key
    // is rewritten in WriteOptions' form. m_finished makes Okay and Cancel return at once for this
    // dialog.
    frmOptions dlg;
    dlg.SaveSettings();
    dlg.m_finished = true;
}

// ---------------------------------------------------------------- closing

void frmOptions::Okay() {
    // close() below triggers closeEvent, which sees m_finished and does not run Cancel as well.
    if (m_finished) return;
    m_finished = true;
    SaveSettings();
    hide();
    focusActiveEditor();
    Finish();
    close();
}

void frmOptions::Cancel() {
    if (m_finished) return;
    m_finished = true;
    hide();
    // The extension lists return to what Load kept; Okay leaves them as edited.
    pgFiles->RestoreExtensions();
    focusActiveEditor();
    Finish();
    close();
}

void frmOptions::reject() {
    // Escape and every other reject go through Cancel instead of QDialog's plain reject.
    Cancel();
}

void frmOptions::closeEvent(QCloseEvent* e) {
    // Closing from the title bar cancels; after Okay or Cancel it only closes.
    if (!m_finished) Cancel();
    e->accept();
}

// The document that was active and unmodified when the dialog opened is unmodified
// again, unless its text changed meanwhile (the dialog is modeless).
void frmOptions::Finish() {
    if (m_doc && m_docUnmodified && m_doc->Text() == m_docText) m_doc->SetModified(false);
}

bool frmOptions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SSTab1->tabBar() && event->type() == QEvent::MouseMove) {
        const auto* m = static_cast<QMouseEvent*>(event);
        // Only the first tab clears the hint when the mouse moves over it; the other tabs leave it
        // as it is.
        if (SSTab1->tabBar()->tabAt(m->position().toPoint()) == 0) ShowHint(QString());
    }
    return QDialog::eventFilter(watched, event);
}

void frmOptions::DisplayOptionChanged() {
    m_displayChanged = true;
    // The note shows once per dialog, however many display options change.
    if (!m_noteShown) {
        m_noteShown = true;
        MsgBox("Changes made to editor preferences (fonts, tag colors, etc.) will go" + CrLf +
                   "into effect the next time you start " + AppTitle + ".",
               Msg::OKOnly | Msg::Information, "Note");
    }
    btnOkay->setFocus();
}

// ---------------------------------------------------------------- the command

frmOptions* ShowOptions() {
    return ToolWindow<frmOptions>::ShowModeless([] { return new frmOptions(DialogParent()); });
}

void RegisterOptionsCommands(CommandRegistry& commands) {
    commands.Register(cmd::mnuOptionsItem, [] {
        RunGuarded("MDITagforge.mnuOptionsItem_Click", [] { ShowOptions(); });
    });
}

} // namespace tf
