/*
 * Builds and runs the modal start-up dialog and the all-tips dialog. The constructor lays out four
 * radio choices that act as one group, the recent-file list and the tip panel, then loads the tips
 * and the recent entries and fixes the dialog's size. The radio handlers and the event filter
 * enable the recent list and give it a selection when its option is picked, and clear it again for
 * the other options. accept turns the checked option and the selected recent path into a start-up
 * decision, stored in the globals and in m_choice; reject clears the choice. frmAllTips shows
 * every tip of the tips file and can copy them to the clipboard.
 */
#include "startup/frmstartup.h"

#include "core/engine/appglobals.h"
#include "core/engine/generic.h"
#include "core/engine/helptopics.h"
#include "core/engine/programfiles.h"
#include "core/engine/settingkeys.h"
#include "core/engine/settingsstore.h"
#include "core/fxcode.h"
#include "core/helptopic.h"
#include "core/msgbox.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"
#include "mainwindow/commandrules.h"
#include "mainwindow/mditagforge.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace tf {

frmStartup::frmStartup(QWidget* parent) : ToolDialog(parent) {
    setObjectName("frmStartup");
    setWindowTitle("Web_Tagforge Startup");
    // A fixed-size dialog whose title bar shows only the title and the close box.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);

    Frame1 = new QGroupBox("What would you like to do?", this);
    Frame1->setObjectName("Frame1");
    FrameNew = new QGroupBox("Create a &new web document", Frame1);
    FrameNew->setObjectName("FrameNew");
    optBlank = new QRadioButton("Start with blank page", FrameNew);
    optBlank->setObjectName("optBlank");
    optDefaultTemplate = new QRadioButton("Start with default template", FrameNew);
    optDefaultTemplate->setObjectName("optDefaultTemplate");
    auto* newLay = new QVBoxLayout(FrameNew);
    newLay->addWidget(optBlank);
    newLay->addWidget(optDefaultTemplate);

    FrameOpen = new QGroupBox("O&pen an existing web document", Frame1);
    FrameOpen->setObjectName("FrameOpen");
    optOpen = new QRadioButton("Choose an existing file", FrameOpen);
    optOpen->setObjectName("optOpen");
    optRecent = new QRadioButton("Choose a &recently used file:", FrameOpen);
    optRecent->setObjectName("optRecent");
    cboRecent = new QComboBox(FrameOpen);
    cboRecent->setObjectName("cboRecent");
    cboRecent->setEditable(false);
    cboRecent->setEnabled(false);
    cboRecent->setMinimumWidth(200);
    auto* openLay = new QVBoxLayout(FrameOpen);
    openLay->addWidget(optOpen);
    openLay->addWidget(optRecent);
    openLay->addWidget(cboRecent);

    // The two frames are separate groups on screen; the choice is one.
    auto* choices = new QButtonGroup(this);
    for (QRadioButton* b : {optBlank, optDefaultTemplate, optOpen, optRecent})
        choices->addButton(b);

    lblTip = new QLabel("Tip of the day:", Frame1);
    lblTip->setObjectName("lblTip");
    Picture1 = new QFrame(Frame1);
    Picture1->setObjectName("Picture1");
    Picture1->setFrameShape(QFrame::StyledPanel);
    Picture1->setFrameShadow(QFrame::Sunken);
    Picture1->setAutoFillBackground(true);
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Picture1->setPalette(white);
    auto* bulb = new QLabel(Picture1);
    // The bulb is the style's standard information icon, drawn at 32 by 32 pixels.
    bulb->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    bulb->setAlignment(Qt::AlignTop);
    Label1 = new QLabel("Did you know...", Picture1);
    Label1->setObjectName("Label1");
    QFont bold = Label1->font();
    bold.setBold(true);
    // The heading is bold and 1.2 times the label's base point size.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    Label1->setFont(bold);
    lblTipText = new QLabel(Picture1);
    lblTipText->setObjectName("lblTipText");
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Tips are shown as plain text, so any markup in the tips file appears literally.
    lblTipText->setTextFormat(Qt::PlainText);
    lblTipText->setMinimumSize(300, 80);
    auto* tipLay = new QHBoxLayout(Picture1);
    tipLay->addWidget(bulb, 0, Qt::AlignTop);
    auto* tipText = new QVBoxLayout;
    tipText->addWidget(Label1);
    tipText->addWidget(lblTipText, 1);
    tipLay->addLayout(tipText, 1);

    cmdNextTip = new QPushButton("Ne&xt Tip", Frame1);
    cmdNextTip->setObjectName("cmdNextTip");
    // With auto-default off, Next Tip does not become the default button when it has focus, so
    // Enter still goes to the default button.
    cmdNextTip->setAutoDefault(false);
    btnAllTips = new QPushButton("&All Tips", Frame1);
    btnAllTips->setObjectName("btnAllTips");
    btnAllTips->setToolTip("Display all tips");
    btnAllTips->setAutoDefault(false);

    auto* frameLay = new QGridLayout(Frame1);
    frameLay->addWidget(FrameNew, 0, 0);
    frameLay->addWidget(FrameOpen, 0, 1);
    frameLay->addWidget(lblTip, 1, 0, 1, 2);
    frameLay->addWidget(Picture1, 2, 0, 1, 2);
    auto* tipButtons = new QHBoxLayout;
    tipButtons->addStretch();
    tipButtons->addWidget(cmdNextTip);
    tipButtons->addWidget(btnAllTips);
    frameLay->addLayout(tipButtons, 3, 0, 1, 2);

    chkLoadTipsAtStartup = new QCheckBox("&Show this screen next time", this);
    chkLoadTipsAtStartup->setObjectName("chkLoadTipsAtStartup");
    ButtonRow look;
    look.help = HelpLook::Hidden;
    // MakeButtonRow creates btnOkay, which is connected further down, and leaves the help button
    // hidden.
    QBoxLayout* bottom = MakeButtonRow(StartupTopic, look);
    // Index 0 places the checkbox ahead of the buttons in the same row.
    bottom->insertWidget(0, chkLoadTipsAtStartup);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Frame1);
    lay->addLayout(bottom);

    connect(optBlank, &QRadioButton::clicked, this, [this] { newChosen(); });
    connect(optDefaultTemplate, &QRadioButton::clicked, this, [this] { newChosen(); });
    connect(optRecent, &QRadioButton::clicked, this, [this] { recentChosen(); });
    connect(optOpen, &QRadioButton::clicked, this, [this] { openFocused(); });
    // Focus on optOpen (by Tab as well as by click) is handled in eventFilter, which selects it
    // and runs openFocused.
    optOpen->installEventFilter(this);
    installEventFilter(this);
    Frame1->installEventFilter(this);
    // Mouse tracking delivers MouseMove events without a button held, which eventFilter uses to
    // clear the hint.
    setMouseTracking(true);
    Frame1->setMouseTracking(true);
    connect(cmdNextTip, &QPushButton::clicked, this,
            [this] { RunGuarded("frmStartup.cmdNextTip_Click", [this] { NextTip(); }); });
    connect(btnAllTips, &QPushButton::clicked, this, [this] {
        RunGuarded("frmStartup.btnAllTips_Click", [this] {
            // The all-tips dialog is a local object: exec blocks until it is closed and the dialog
            // is destroyed when the lambda returns.
            frmAllTips tips(this);
            tips.exec();
        });
    });
    connect(chkLoadTipsAtStartup, &QCheckBox::clicked, this, [this](bool ticked) {
        // Capturing by reference is enough here because the guarded call runs before the lambda
        // returns.
        RunGuarded("frmStartup.chkLoadTipsAtStartup_Click", [&] { tickChanged(ticked); });
    });
    connect(btnOkay, &QPushButton::clicked, this, &frmStartup::accept);

    // Load.
    optDefaultTemplate->setChecked(true);
    // The defaults are the default template and a ticked checkbox; the tick is set without a
    // click, so tickChanged does not run and nothing is written.
    chkLoadTipsAtStartup->setChecked(true);
    // Loading the tips already shows one and advances LastTip, so every opening of the dialog
    // moves on by one tip.
    if (!LoadTips(FindDataFile(ProgramFolder, TipsFileName)))
        lblTipText->setText(MissingTipsText());
    fillRecent();
    adjustSize();
    // After adjustSize the dialog's size is frozen at its size hint.
    setFixedSize(sizeHint());
}

// Reads the tips and keeps them in m_tips. When the file is not found, m_tips and the tip label
// are left unchanged and the answer is false.
bool frmStartup::LoadTips(const QString& path) {
    const TipsFile file = ReadTipsFileAt(path);
    if (!file.found) return false;
    m_tips = file.tips;
    // Shows a tip at once and records its number.
    NextTip();
    return true;
}

void frmStartup::NextTip() {
    // The next number is computed from the current number, the stored LastTip and the tip count.
    // It is written back below, so the following call, or the next start, passes it in again.
    m_current = NextTipNumber(m_current, ReadKey(key::LastTip), m_tips.size());
    DisplayCurrentTip();
    WriteKey(key::LastTip, QString::number(m_current));
}

void frmStartup::DisplayCurrentTip() {
    // Tip numbers run from 1 to the count: with 5 tips, number 3 shows m_tips[2], while 0 or 6
    // shows nothing and keeps the previous text.
    if (m_tips.isEmpty() || m_current < 1 || m_current > m_tips.size()) return;
    lblTipText->setText(m_tips[m_current - 1]);
}

void frmStartup::fillRecent() {
    cboRecent->clear();
    m_recent.clear();
    // The first recent slot being empty counts as no recent files at all: the recent option and
    // the list are disabled and m_recent stays empty.
    if (ReadKey(key::RecentFile(1)).isEmpty()) {
        optRecent->setEnabled(false);
        cboRecent->setEnabled(false);
        return;
    }
    optRecent->setEnabled(true);
    // m_recent and the combo rows are filled in the same order, so a combo index is also an index
    // into m_recent in accept.
    m_recent = StartupRecentEntries(ListSettings(RecentFilesSection));
    for (const RecentEntry& e : m_recent) {
        cboRecent->addItem(e.name);
        // The row shows the entry's name, and its full path appears as the tooltip.
        cboRecent->setItemData(cboRecent->count() - 1, e.path, Qt::ToolTipRole);
    }
    // No row is selected until the recent option is chosen.
    cboRecent->setCurrentIndex(-1);
}

// Answers the paths in combo order, one per row.
QStringList frmStartup::RecentPaths() const {
    QStringList out;
    for (const RecentEntry& e : m_recent)
        out << e.path;
    return out;
}

void frmStartup::newChosen() {
    // Choosing a new document drops any recent selection, so accept does not pick up a path from
    // the list.
    cboRecent->setCurrentIndex(-1);
    cboRecent->setEnabled(false);
}

void frmStartup::openFocused() {
    ShowHint("Open a file using the common dialog box.");
    // Focus can arrive by keyboard without a click, so the option is checked here too.
    if (!optOpen->isChecked()) optOpen->setChecked(true);
    cboRecent->setCurrentIndex(-1);
    cboRecent->setEnabled(false);
}

void frmStartup::recentChosen() {
    cboRecent->setEnabled(true);
    // The first row is selected so that Okay has a path even if the user picks nothing; with no
    // rows the index stays at -1.
    if (cboRecent->count() > 0) cboRecent->setCurrentIndex(0);
    cboRecent->setFocus();
}

void frmStartup::tickChanged(bool ticked) {
    // The tick is turned into the StartupWith setting; only an untick also shows the note.
    WriteKey(key::StartupWith, StartupWithForTick(ticked));
    if (!ticked) MsgBox(StartupScreenNoteText(), Msg::OKOnly | Msg::Information, "Note");
}

void frmStartup::focusEditor() {
    // When there is no active editor, nothing gets the focus.
    if (TxtFile* e = ActiveEditor()) e->setFocus();
}

void frmStartup::accept() {
    RunGuarded("frmStartup.btnOkay_Click", [this] {
        // The dialog is hidden first, so the file-not-found box below does not appear over it.
        hide();
        // The default template is the fallback when no other option is checked.
        StartupOption option = StartupOption::DefaultTemplate;
        if (optBlank->isChecked())
            option = StartupOption::Blank;
        else if (optOpen->isChecked())
            option = StartupOption::Open;
        else if (optRecent->isChecked())
            option = StartupOption::Recent;
        // An index of -1, or one past the entries, gives an empty path. For example, with three
        // entries, index 2 gives m_recent[2].path.
        const int index = cboRecent->currentIndex();
        const QString recent =
            index >= 0 && index < m_recent.size() ? m_recent[index].path : QString();
        // The decision is made from the option, the path and whether that file exists; the
        // existence check is made even for an empty path.
        const StartupDecision d = DecideStartupChoice(option, recent, FileExists(recent));
        // LastFilePath is taken from the decision only for a recent-file choice.
        if (option == StartupOption::Recent) LastFilePath = d.lastFilePath;
        AllDocumentsClosed = false;
        StartupChoice = d.choice;
        // The choice is stored both in the global StartupChoice and in m_choice, which Choice()
        // answers.
        m_choice = d.choice;
        // A non-empty message from the decision is shown as a warning after the dialog is hidden.
        if (!d.message.isEmpty())
            MsgBox(d.message, Msg::OKOnly | Msg::Exclamation, "File Not Found");
        focusEditor();
    });
    // The dialog is closed as accepted after the guarded block has run.
    QDialog::accept();
}

void frmStartup::reject() {
    RunGuarded("frmStartup.btnCancel_Click", [this] {
        hide();
        // Cancelling still marks the start-up choice as done, and an empty m_choice makes Choice()
        // answer empty text.
        StartupChoiceDone = true;
        m_choice.clear();
        focusEditor();
    });
    QDialog::reject();
}

void frmStartup::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Centred on the screen; the focus on Okay.
    CenterForm(this);
    // Setting the focus is deferred to the event loop, so it happens after the show has finished.
    QTimer::singleShot(0, btnOkay, [this] { btnOkay->setFocus(); });
}

bool frmStartup::eventFilter(QObject* watched, QEvent* e) {
    // Focus entering optOpen is treated like clicking it.
    if (watched == optOpen && e->type() == QEvent::FocusIn) openFocused();
    if ((watched == this || watched == Frame1) && e->type() == QEvent::MouseMove)
        ShowHint(QString());
    // The events are passed on, so the watched widgets still handle them as usual.
    return QDialog::eventFilter(watched, e);
}

// ---------------------------------------------------------------- frmAllTips

frmAllTips::frmAllTips(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAllTips");
    setWindowTitle("All Tips");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setObjectName("RichTextBox1");
    RichTextBox1->setAcceptRichText(false);
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setLineWrapMode(QTextEdit::WidgetWidth);
    btnCopyAllTips = new QPushButton("&Copy", this);
    btnCopyAllTips->setObjectName("btnCopyAllTips");
    btnCopyAllTips->setToolTip("Copy all tips to the clipboard");
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(RichTextBox1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnCopyAllTips);
    lay->addLayout(buttons);
    connect(btnCopyAllTips, &QPushButton::clicked, this,
            [this] { RunGuarded("frmAllTips.btnCopyAllTips_Click", [this] { CopyAllTips(); }); });
    // The tips file; without one the box stays empty.
    const TipsFile file = ReadTipsFile(ProgramFolder);
    // The text comes from AllTipsText over the tips list, as plain text because rich text is
    // refused above.
    if (file.found) RichTextBox1->setPlainText(AllTipsText(file.tips));
    BindHelp(this, nullptr, StartupTopic);
    resize(560, 420);
    setFixedSize(size());
    // With a parent, the box is centred over the parent's geometry; without one, it is left where
    // the system places it.
    if (parent) move(parent->geometry().center() - rect().center());
}

void frmAllTips::CopyAllTips() {
    QClipboard* clip = QGuiApplication::clipboard();
    // The clipboard is cleared before the new text is set.
    clip->clear();
    clip->setText(RichTextBox1->toPlainText());
    // When the main window exists, its command rules are told the clipboard is filled, so Paste
    // can become available.
    if (MDITagforge* main = MDITagforge::instance()) main->Rules()->ClipboardFilled(true);
    MsgBox("All tips copied to the clipboard.", Msg::OKOnly | Msg::Information, "Note");
}

} // namespace tf
