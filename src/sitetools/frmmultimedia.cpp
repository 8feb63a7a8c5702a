/*
 * Runs a tabbed tool that inserts a sound tag, a video tag or a stored script into the current
 * document. The constructor builds the widgets, fills the script list from the scripts folder's
 * index and runs tabChanged for the first tab. tabChanged empties every field, sets the help topic
 * and tab order, and moves the single size frame onto whichever media page is shown. Okay checks
 * the current tab, hides the tool, inserts the generated text and closes it; an invalid control is
 * painted red and keeps a "tfMissing" property until it is edited or loses focus. The opening
 * functions reuse the one open tool through ToolWindow rather than creating a second one.
 */
#include "sitetools/frmmultimedia.h"
#include "sitetools/registration.h"

#include "core/activeeditor.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/commondialog.h"
#include "core/digitbox.h"
#include "core/engine/appglobals.h"
#include "core/engine/generic.h"
#include "core/engine/registry.h"
#include "core/fileerror.h"
#include "core/filetools.h"
#include "core/frame.h"
#include "core/msgbox.h"
#include "core/programchange.h"
#include "core/toolbaricons.h"
#include "core/toolwindow.h"
#include "core/typingrules.h"
#include "editor/documents.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"
#include "sitetools/engine/scriptindex.h"
#include "sitetools/engine/scriptrules.h"
#include "sitetools/frmscriptdbase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tf {
namespace {

// Background colour that markMissing paints on a control that failed the Okay check.
const QColor MissingColor(192, 0, 0);
// Alignment choices for cboAlign, in this order; the combo starts with no choice, and size() then
// sends an empty align.
const char* const AlignItems[] = {"left",      "right",    "top",    "texttop",  "middle",
                                  "absmiddle", "baseline", "bottom", "absbottom"};

// The buddy receives focus when the label's & mnemonic is pressed; only the two Source labels are
// bold.
QLabel* label(const QString& text, QWidget* buddy, QWidget* parent, bool bold = false) {
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// A font set on a group box also passes to its children that have no font of their own, which is
// why the script list is reset by normalFont.
void boldTitle(QGroupBox* box) {
    QFont f = box->font();
    f.setBold(true);
    box->setFont(f);
}

// Children of a bold group box keep the normal font.
void normalFont(QWidget* w) {
    QFont f = w->font();
    f.setBold(false);
    w->setFont(f);
}

// Used only for folder text shown in messages; m_folder itself keeps "/" separators for reading
// the index.
QString nativeFolder(const QString& folder) {
    return QDir::toNativeSeparators(folder);
}

} // namespace

// An empty scriptsFolder falls back to ScriptsFolder. The order matters: buildUi must create the
// widgets before LoadList fills ListJavaScript and before tabChanged(0) sets focus and tab order.
frmMultimedia::frmMultimedia(QWidget* parent, const QString& scriptsFolder)
    : ToolDialog(parent), m_folder(scriptsFolder.isEmpty() ? ScriptsFolder : scriptsFolder) {
    buildUi();
    LoadList();
    tabChanged(0);
    // This must stay after tabChanged(0), which sets a per-tab topic of 510, 520 or 530 that this
    // line replaces.
    m_helpTopic = 320; // the tool's own topic until a tab is chosen
}

void frmMultimedia::buildUi() {
    setWindowTitle("Multimedia Tool");
    setObjectName("frmMultimedia");
    // With tracking on, mouseMoveEvent fires without a button held, so moving over the bare dialog
    // clears the hint.
    setMouseTracking(true);

    SSTabMultimedia = new QTabWidget(this);
    SSTabMultimedia->setObjectName("SSTabMultimedia");

    // Sound
    auto* soundPage = new QWidget;
    auto* fraSound = new QGroupBox("Sound", soundPage);
    txtSound = new QLineEdit(fraSound);
    txtSound->setObjectName("txtSound");
    SetTypingLimit(txtSound, 200);
    btnBrowseSound = new QPushButton("Browse...", fraSound);
    btnBrowseSound->setObjectName("btnBrowseSound");
    SliderVolume = new QSlider(Qt::Horizontal, fraSound);
    SliderVolume->setObjectName("SliderVolume");
    // The volume is a percent, 0 to 100, starting at 50; the valueChanged slot keeps the tooltip
    // in step with the value.
    SliderVolume->setRange(0, 100);
    SliderVolume->setPageStep(5);
    SliderVolume->setSingleStep(1);
    SliderVolume->setTickInterval(10);
    SliderVolume->setTickPosition(QSlider::TicksBelow);
    SliderVolume->setValue(50);
    SliderVolume->setToolTip(VolumeTip(50));
    chkAutoStart = new QCheckBox("auto-star&t", fraSound);
    chkAutoStart->setObjectName("chkAutoStart");
    auto* soundGrid = new QGridLayout(fraSound);
    soundGrid->addWidget(label("Sou&rce:", txtSound, fraSound, true), 0, 0);
    soundGrid->addWidget(txtSound, 0, 1);
    soundGrid->addWidget(btnBrowseSound, 0, 2);
    soundGrid->addWidget(label("Vo&lume:", SliderVolume, fraSound), 1, 0);
    soundGrid->addWidget(SliderVolume, 1, 1);
    soundGrid->addWidget(chkAutoStart, 2, 1);
    auto* soundLayout = new QVBoxLayout(soundPage);
    soundLayout->addWidget(fraSound);

    // Video
    auto* videoPage = new QWidget;
    auto* fraVideo = new QGroupBox("Video", videoPage);
    txtVideo = new QLineEdit(fraVideo);
    txtVideo->setObjectName("txtVideo");
    SetTypingLimit(txtVideo, 200);
    btnBrowseVideo = new QPushButton("Browse...", fraVideo);
    btnBrowseVideo->setObjectName("btnBrowseVideo");
    chkVAutoStart = new QCheckBox("auto-star&t", fraVideo);
    chkVAutoStart->setObjectName("chkVAutoStart");
    chkVLoop = new QCheckBox("&loop", fraVideo);
    chkVLoop->setObjectName("chkVLoop");
    auto* videoGrid = new QGridLayout(fraVideo);
    videoGrid->addWidget(label("Sou&rce:", txtVideo, fraVideo, true), 0, 0);
    videoGrid->addWidget(txtVideo, 0, 1);
    videoGrid->addWidget(btnBrowseVideo, 0, 2);
    auto* videoChecks = new QHBoxLayout;
    videoChecks->addWidget(chkVAutoStart);
    videoChecks->addWidget(chkVLoop);
    videoChecks->addStretch();
    videoGrid->addLayout(videoChecks, 1, 1);
    auto* videoLayout = new QVBoxLayout(videoPage);
    videoLayout->addWidget(fraVideo);

    // The size frame, shown on the sound and the video tab.
    fraControl = new QGroupBox("Sound Control", soundPage);
    fraControl->setObjectName("fraControl");
    txtWidth = new QLineEdit(fraControl);
    txtWidth->setObjectName("txtWidth");
    txtHeight = new QLineEdit(fraControl);
    txtHeight->setObjectName("txtHeight");
    // Width and height take at most three digits, and the box is sized to fit five zeros plus 12
    // pixels.
    for (QLineEdit* box : {txtWidth, txtHeight}) {
        SetTypingLimit(box, 3);
        SetDigitsOnly(box);
        box->setMaximumWidth(fontMetrics().horizontalAdvance("00000") + 12);
    }
    txtBorder = new DigitBox(fraControl, 2, 0, 99);
    txtBorder->setObjectName("txtBorder");
    txtHorizontal = new DigitBox(fraControl, 2, 0, 99);
    txtHorizontal->setObjectName("txtHorizontal");
    txtVertical = new DigitBox(fraControl, 2, 0, 99);
    txtVertical->setObjectName("txtVertical");
    for (DigitBox* box : {txtBorder, txtHorizontal, txtVertical})
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    cboAlign = new QComboBox(fraControl);
    cboAlign->setObjectName("cboAlign");
    for (const char* item : AlignItems)
        cboAlign->addItem(item);
    // Index -1 means no alignment is chosen; tabChanged restores it on every tab change.
    cboAlign->setCurrentIndex(-1);
    auto* sizeGrid = new QGridLayout(fraControl);
    sizeGrid->addWidget(label("&Width:", txtWidth, fraControl), 0, 0);
    sizeGrid->addWidget(txtWidth, 0, 1);
    sizeGrid->addWidget(label("&Height:", txtHeight, fraControl), 0, 2);
    sizeGrid->addWidget(txtHeight, 0, 3);
    sizeGrid->addWidget(label("&Border:", txtBorder, fraControl), 1, 0);
    sizeGrid->addWidget(txtBorder, 1, 1);
    sizeGrid->addWidget(label("&Align:", cboAlign, fraControl), 1, 2);
    sizeGrid->addWidget(cboAlign, 1, 3);
    sizeGrid->addWidget(label("Hori&z. space:", txtHorizontal, fraControl), 2, 0);
    sizeGrid->addWidget(txtHorizontal, 2, 1);
    sizeGrid->addWidget(label("&Vert. space:", txtVertical, fraControl), 2, 2);
    sizeGrid->addWidget(txtVertical, 2, 3);
    // The empty fifth column takes the spare width, so the four used columns stay packed at the
    // left.
    sizeGrid->setColumnStretch(4, 1);
    soundLayout->addWidget(fraControl);
    // After these lines each media page holds its group at index 0 and a stretch after it, so
    // tabChanged's insertWidget(1, …) places the frame between the group and the stretch.
    soundLayout->addStretch();
    videoLayout->addStretch();

    // Scripts
    auto* scriptsPage = new QWidget;
    auto* fraScripts = new QGroupBox("Cho&ose a script", scriptsPage);
    boldTitle(fraScripts);
    ListJavaScript = new QListWidget(fraScripts);
    ListJavaScript->setObjectName("ListJavaScript");
    normalFont(ListJavaScript);
    auto* scriptsBox = new QVBoxLayout(fraScripts);
    scriptsBox->addWidget(ListJavaScript);
    auto* fraNote = new QGroupBox("Note", scriptsPage);
    auto* noteText = new QLabel("Most scripts should be placed in the head section of the web "
                                "page so they will be loaded into memory first.",
                                fraNote);
    noteText->setWordWrap(true);
    auto* noteBox = new QVBoxLayout(fraNote);
    noteBox->addWidget(noteText);
    btnCustomize = new QPushButton("C&ustomize scripts", scriptsPage);
    btnCustomize->setObjectName("btnCustomize");
    auto* customizeText = new QLabel("You can modify or delete the above scripts, or add your "
                                     "own.  Click the Customize scripts button above!",
                                     scriptsPage);
    customizeText->setWordWrap(true);
    auto* scriptsLayout = new QVBoxLayout(scriptsPage);
    // Stretch factor 1 gives the list all the extra height of the page.
    scriptsLayout->addWidget(fraScripts, 1);
    scriptsLayout->addWidget(fraNote);
    auto* customizeRow = new QHBoxLayout;
    customizeRow->addWidget(btnCustomize);
    customizeRow->addWidget(customizeText, 1);
    scriptsLayout->addLayout(customizeRow);

    SSTabMultimedia->addTab(soundPage, "&Sound");
    SSTabMultimedia->addTab(videoPage, "Vi&deo");
    SSTabMultimedia->addTab(scriptsPage, "Scri&pts");

    ButtonRow look;
    look.help = HelpLook::PictureButton;
    // The lambda reads m_helpTopic when Help is used, so the button follows the topic that
    // tabChanged sets.
    QBoxLayout* buttons = MakeButtonRow([this] { return m_helpTopic; }, look);
    // The button is not made the default when it has focus, so Enter does not trigger a browse or
    // Customize.
    for (QPushButton* b : {btnBrowseSound, btnBrowseVideo, btnCustomize})
        b->setAutoDefault(false);

    auto* root = new QVBoxLayout(this);
    root->addWidget(SSTabMultimedia);
    root->addLayout(buttons);
    resize(520, 400);

    connect(SSTabMultimedia, &QTabWidget::currentChanged, this, &frmMultimedia::tabChanged);
    connect(SliderVolume, &QSlider::valueChanged, this,
            [this](int v) { SliderVolume->setToolTip(VolumeTip(v)); });
    connect(btnBrowseSound, &QPushButton::clicked, this, &frmMultimedia::browseSound);
    connect(btnBrowseVideo, &QPushButton::clicked, this, &frmMultimedia::browseVideo);
    connect(btnCustomize, &QPushButton::clicked, this, &frmMultimedia::Customize);
    connect(btnOkay, &QPushButton::clicked, this, &frmMultimedia::Okay);

    // Hints on change and click; the source boxes lose their mark when changed.
    auto changeHint = [this](QObject* control) {
        return [this, control] { ShowHint(hintFor(control, QEvent::None)); };
    };
    connect(txtVideo, &QLineEdit::textEdited, this, changeHint(txtVideo));
    connect(txtWidth, &QLineEdit::textEdited, this, changeHint(txtWidth));
    connect(txtHeight, &QLineEdit::textEdited, this, changeHint(txtHeight));
    connect(txtBorder, &DigitBox::edited, this, changeHint(txtBorder));
    connect(txtHorizontal, &DigitBox::edited, this, changeHint(txtHorizontal));
    connect(txtVertical, &DigitBox::edited, this, changeHint(txtVertical));
    connect(cboAlign, &QComboBox::activated, this, changeHint(cboAlign));
    connect(chkVAutoStart, &QCheckBox::clicked, this, changeHint(chkVAutoStart));
    connect(chkVLoop, &QCheckBox::clicked, this, changeHint(chkVLoop));
    // textChanged also fires on setText and clear, so a browse, a hook or a tab change also
    // removes the red mark.
    connect(txtSound, &QLineEdit::textChanged, this, [this] { unmark(txtSound); });
    connect(txtVideo, &QLineEdit::textChanged, this, [this] { unmark(txtVideo); });

    // Each control gets the filter for Enter, FocusIn, FocusOut and KeyPress; the tab bar is
    // included only for its pointer case in hintFor.
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtSound, btnBrowseSound, SliderVolume, chkAutoStart, txtVideo, btnBrowseVideo,
             chkVAutoStart, chkVLoop, ListJavaScript, btnCustomize, txtWidth, txtHeight, txtBorder,
             txtHorizontal, txtVertical, cboAlign, SSTabMultimedia->tabBar()}) {
        w->installEventFilter(this);
        w->setMouseTracking(true);
    }
    // The mouse reaches the list's viewport rather than the list, so eventFilter maps the viewport
    // back to ListJavaScript.
    ListJavaScript->viewport()->installEventFilter(this);
}

QString frmMultimedia::TabKind() const {
    // The kind comes from the visible tab's text, including its & mnemonic, and is compared with
    // "sound", "video" and "scripts" throughout.
    return MediaTabKind(SSTabMultimedia->tabText(SSTabMultimedia->currentIndex()));
}

// ---------------------------------------------------------------------------
// Tabs

void frmMultimedia::tabChanged(int) {
    ShowHint(QString());
    {
        // The block ends the ProgramChange object before the focus and tab-order changes below.
        ProgramChange clearing(this);
        // Each tab change empties every source and size field, so values never carry over from the
        // sound tab to the video tab or back.
        for (QLineEdit* box : {txtSound, txtWidth, txtHeight, txtVideo})
            box->clear();
        for (DigitBox* box : {txtBorder, txtHorizontal, txtVertical})
            box->Clear();
        cboAlign->setCurrentIndex(-1);
    }
    const QString kind = TabKind();
    QWidget* page = SSTabMultimedia->currentWidget();
    // The scripts tab hides the size frame and chains the tab order: list, Customize, OK, Cancel,
    // Help, tab bar.
    if (kind == "scripts") {
        m_helpTopic = 530;
        fraControl->hide();
        setTabOrder(ListJavaScript, btnCustomize);
        setTabOrder(btnCustomize, btnOkay);
        setTabOrder(btnOkay, btnCancel);
        setTabOrder(btnCancel, btnHelp);
        setTabOrder(btnHelp, SSTabMultimedia->tabBar());
        // A disabled list holds only the NoScriptsFound line, so it is neither selected nor
        // focused.
        if (ListJavaScript->isEnabled() && ListJavaScript->count() > 0) {
            ListJavaScript->setCurrentRow(0);
            ListJavaScript->setFocus();
        }
        return;
    }
    const bool sound = kind == "sound";
    m_helpTopic = sound ? 510 : 520;
    // The one size frame moves to the page shown, above the page's stretch.
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    // The frame moves only when it sits on the other page. It is first removed from its old page's
    // layout so that layout keeps no item for it.
    if (fraControl->parentWidget() != page) {
        if (QLayout* old = fraControl->parentWidget()->layout()) old->removeWidget(fraControl);
        fraControl->setParent(page);
        layout->insertWidget(1, fraControl);
    }
    fraControl->setTitle(sound ? "Sound Control" : "Video Control");
    fraControl->show();
    QList<QWidget*> order;
    if (sound)
        order = {txtSound, btnBrowseSound, SliderVolume, chkAutoStart};
    else
        order = {txtVideo, btnBrowseVideo, chkVAutoStart, chkVLoop};
    // The order has 14 widgets (four per tab plus ten shared), and the loop links each consecutive
    // pair, making 13 setTabOrder calls.
    order << txtWidth << txtHeight << txtBorder << cboAlign << txtHorizontal << txtVertical
          << btnOkay << btnCancel << btnHelp << SSTabMultimedia->tabBar();
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    (sound ? txtSound : txtVideo)->setFocus();
}

// ---------------------------------------------------------------------------
// Script list

void frmMultimedia::LoadList() {
    ListJavaScript->clear();
    QList<ScriptRecord> records;
    // On a read failure a message is shown, but the code goes on with whatever records were read,
    // possibly none.
    const ScriptStatus s = ReadScriptIndex(m_folder, records);
    if (!s.ok())
        MsgBox(CouldNotAccessScriptsText(nativeFolder(m_folder)), Msg::OKOnly | Msg::Critical,
               CouldNotAccessScriptsTitle);
    QStringList titles;
    for (const ScriptRecord& r : records)
        titles << r.title;
    const bool any = !titles.isEmpty();
    // The list holds titles only; insertScript reads the index again to map the chosen title to
    // its file.
    ListJavaScript->addItems(any ? SortedScriptTitles(titles) : QStringList{NoScriptsFound});
    // When there are no scripts, both the list and Customize are disabled, and validate and
    // tabChanged test that enabled state.
    ListJavaScript->setEnabled(any);
    btnCustomize->setEnabled(any);
}

void frmMultimedia::Customize() {
    // The tool stays hidden while the script database runs. After it returns, the list is
    // reloaded, the tool is made non-modal and it is raised again.
    hide();
    RunScriptDatabase(parentWidget());
    LoadList();
    if (TabKind() == "scripts" && ListJavaScript->isEnabled()) ListJavaScript->setCurrentRow(0);
    setWindowModality(Qt::NonModal);
    ToolWindow<frmMultimedia>::Raise(this);
}

// ---------------------------------------------------------------------------
// Browsing

namespace {
// Browse puts the chosen file's name (without its folder) into box.
void browseInto(QLineEdit* box, const QString& defaultExt, const QString& filter,
                const QString& title) {
    // CommonDialog1 is shared, so every field used here is reset first. Cancel or an empty name
    // leaves the box unchanged, and focus returns to the box either way.
    CommonDialog& dlg = CommonDialog1();
    dlg.CancelError = false;
    dlg.FileName.clear();
    dlg.DefaultExt = defaultExt;
    dlg.Flags = 0;
    dlg.Filter = filter;
    dlg.InitDir = DefaultDirValue();
    dlg.DialogTitle = title;
    // Only the chosen file's name, without its folder, goes into the box.
    if (dlg.ShowOpen() && !dlg.FileName.isEmpty()) box->setText(FileNameOf(dlg.FileName));
    box->setFocus();
}
} // namespace

void frmMultimedia::browseSound() {
    browseInto(txtSound, ".html", SoundBrowseFilter(ExtSoundsValue()), "Choose Sound");
}

void frmMultimedia::browseVideo() {
    browseInto(txtVideo, ".mov", VideoBrowseFilter(ExtVideosValue()), "Choose Video");
}

// ---------------------------------------------------------------------------
// Okay

bool frmMultimedia::validateSource(QLineEdit* box, MediaKind kind) {
    // A sound source is kept as typed and a video source is trimmed. The emptiness test trims
    // both, so a source of only spaces counts as missing.
    const QString source = kind == MediaKind::Sound ? box->text() : box->text().trimmed();
    if (source.trimmed().isEmpty()) {
        markMissing(box);
        box->setFocus();
        ShowMissingData(MissingSourceText(kind), "source");
        return false;
    }
    const QString patterns = kind == MediaKind::Sound ? ExtSoundsValue() : ExtVideosValue();
    // A source that does not match the extension patterns can still be accepted with Yes. No is
    // the default button, and it marks the box and selects its text for retyping.
    if (IsAcceptedMediaSource(source, patterns)) return true;
    if (MsgBox(DoubtfulSourceText(kind, patterns), Msg::YesNo | Msg::Question | Msg::DefaultButton2,
               "Warning") == Msg::Yes)
        return true;
    markMissing(box);
    box->selectAll();
    box->setFocus();
    return false;
}

bool frmMultimedia::validate() {
    const QString kind = TabKind();
    if (kind == "sound") return validateSource(txtSound, MediaKind::Sound);
    if (kind == "video") return validateSource(txtVideo, MediaKind::Video);
    // A script passes only if the list is enabled and has a current item that is also selected, so
    // the placeholder line always fails.
    if (ListJavaScript->isEnabled() && ListJavaScript->currentItem() &&
        ListJavaScript->currentItem()->isSelected())
        return true;
    markMissing(ListJavaScript);
    if (ListJavaScript->count() > 0) ListJavaScript->setCurrentRow(0);
    if (ListJavaScript->isEnabled()) ListJavaScript->setFocus();
    ShowMissingData(MissingScriptText, "script");
    return false;
}

MediaSize frmMultimedia::size() const {
    return {
        txtWidth->text(),      txtHeight->text(),
        txtBorder->Text(),     cboAlign->currentIndex() >= 0 ? cboAlign->currentText() : QString(),
        txtHorizontal->Text(), txtVertical->Text()};
}

void frmMultimedia::Okay() {
    if (!validate()) return;
    // The tool is hidden before inserting, and accept is reached only after a successful
    // insertion.
    hide();
    const QString kind = TabKind();
    if (kind == "sound") {
        // The slider value, 0 to 100, goes into the tag as is.
        InsertGenerated(BuildSoundTag({txtSound->text(), chkAutoStart->isChecked(),
                                       SliderVolume->value(), size(), RefreshTagsUpperCase()}),
                        "none", true);
    } else if (kind == "video") {
        InsertGenerated(BuildVideoTag({txtVideo->text(), chkVAutoStart->isChecked(),
                                       chkVLoop->isChecked(), size(), RefreshTagsUpperCase()}),
                        "none", true);
    } else if (!insertScript()) {
        // The tool stays hidden with its values; the next opening shows it again.
        focusDocument();
        return;
    }
    focusDocument();
    accept();
}

bool frmMultimedia::insertScript() {
    // validate has already required a current item, so this is not null.
    const QString title = ListJavaScript->currentItem()->text();
    const QString folder = nativeFolder(m_folder);
    QList<ScriptRecord> records;
    // The index is read again at insert time, so a folder or index changed since LoadList is
    // reported now. A missing folder has its own message; any other failure shows the path and
    // reason.
    ScriptStatus s = ReadScriptIndex(m_folder, records);
    if (s.fault == ScriptFault::FolderNotFound) {
        MsgBox(CannotAccessDirText(folder, ScriptDirContext::GoingTo),
               Msg::OKOnly | Msg::Critical | Msg::HelpButton, CannotAccessDirTitle);
        return false;
    }
    if (!s.ok()) {
        ShowFileError(s.path, FileAction::Read, s.reason);
        return false;
    }
    const int found = FindScriptByTitle(records, title);
    // A negative result means no record has this title, for example when the index changed after
    // the list was loaded.
    if (found < 0) {
        MsgBox(ScriptTitleNotFoundText(title, folder),
               Msg::OKOnly | Msg::Critical | Msg::HelpButton, ScriptFileNotFoundTitle);
        return false;
    }
    const QString fileName = records[found].fileName;
    ScriptText script;
    s = ScriptIndex(m_folder).readScript(fileName, script);
    // Every fault in reading the script file returns false, which leaves the tool hidden in Okay.
    switch (s.fault) {
    case ScriptFault::None:
        break;
    case ScriptFault::FolderNotFound:
        MsgBox(CannotAccessDirText(folder, ScriptDirContext::GoingTo),
               Msg::OKOnly | Msg::Critical | Msg::HelpButton, CannotAccessDirTitle);
        return false;
    case ScriptFault::FileNotFound:
        MsgBox(ScriptFileNotFoundText(fileName, folder),
               Msg::OKOnly | Msg::Critical | Msg::HelpButton, ScriptFileNotFoundTitle);
        return false;
    default:
        ShowFileError(s.path, FileAction::Read, s.reason);
        return false;
    }

    // Coloured up to the script's last tag, by moving the caret.
    const QString lastTag = ScriptLastTag(script.text);
    if (!lastTag.isEmpty()) {
        InsertGenerated(script.text, lastTag, false);
    } else if (TxtFile* ed = InsertionTarget()) {
        InsertAtCaret(script.text);
        ed->setFocus();
    }
    return true;
}

void frmMultimedia::focusDocument() {
    FocusActiveEditor();
}

// ---------------------------------------------------------------------------
// Marks, hints and focus

void frmMultimedia::markMissing(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, MissingColor);
    w->setPalette(p);
    // The property records the mark so that unmark resets only controls that carry it.
    w->setProperty("tfMissing", true);
}

void frmMultimedia::unmark(QWidget* w) {
    if (!w->property("tfMissing").toBool()) return;
    // The reset sets a default palette rather than the one the control had before it was marked.
    w->setPalette(QPalette());
    w->setProperty("tfMissing", false);
}

// A null result means no hint for this control and event. The tab bar on Enter returns a non-null
// empty string, so the hint is cleared instead of left alone.
QString frmMultimedia::hintFor(QObject* control, QEvent::Type event) const {
    // event: Enter (pointer), FocusIn (focus) or None (change or click).
    const bool pointer = event == QEvent::Enter;
    const bool focus = event == QEvent::FocusIn;
    const bool soundTab = TabKind() == "sound";
    auto size = [&](MediaSizeField f, bool onPointer = true) {
        // Size hints depend on the tab. With onPointer false the pointer gets nothing, so cboAlign
        // hints only on focus or change.
        return (pointer && !onPointer) ? QString() : MediaSizeHint(f, soundTab);
    };
    if (control == txtSound && pointer) return "The filename of the sound.";
    if (control == btnBrowseSound && pointer) return "Browse for a local sound file.";
    if (control == SliderVolume && pointer) return "Volume to play sound at.  Value is in percent.";
    if (control == chkAutoStart && pointer) return "Plays the sound as soon as the web page loads.";
    if (control == txtVideo) return "URL of the video.";
    if (control == btnBrowseVideo && pointer) return "Browse for a local video file.";
    if (control == chkVAutoStart) return "If checked, video will start playing automatically.";
    if (control == chkVLoop) return "If checked, video will play continuously.";
    if (control == ListJavaScript && (pointer || focus)) return "Choose a script to insert.";
    if (control == btnCustomize && pointer) return "Click to add, delete, or modify scripts.";
    if (control == txtWidth) return size(MediaSizeField::Width);
    if (control == txtHeight) return size(MediaSizeField::Height);
    if (control == txtBorder) return size(MediaSizeField::Border);
    if (control == cboAlign) return size(MediaSizeField::Align, false);
    if (control == txtHorizontal) return size(MediaSizeField::HSpace);
    if (control == txtVertical) return size(MediaSizeField::VSpace);
    if (control == SSTabMultimedia->tabBar() && pointer) return QString("");
    return QString();
}

bool frmMultimedia::eventFilter(QObject* watched, QEvent* event) {
    // Events from the list's viewport are handled as if from the list itself.
    QObject* control = watched == ListJavaScript->viewport() ? ListJavaScript : watched;
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::FocusIn: {
        const QString hint = hintFor(control, event->type());
        if (!hint.isNull() ||
            (control == SSTabMultimedia->tabBar() && event->type() == QEvent::Enter))
            ShowHint(hint);
        break;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A focus loss caused by window activation or a popup, such as a validation message box,
        // keeps the red mark visible; any other focus loss removes it.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            (control == txtSound || control == txtVideo || control == ListJavaScript))
            unmark(static_cast<QWidget*>(control));
        break;
    }
    case QEvent::KeyPress:
        if (control == ListJavaScript) unmark(ListJavaScript);
        break;
    default:
        break;
    }
    // Events are only observed, never consumed; each one goes on to the base filter.
    return QDialog::eventFilter(watched, event);
}

void frmMultimedia::mouseMoveEvent(QMouseEvent* event) {
    ShowHint(QString());
    QDialog::mouseMoveEvent(event);
}

// The flag is used once: it is cleared on the first show, and only the sound tab then moves focus
// to its source box.
void frmMultimedia::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_focusSourceOnShow) {
        m_focusSourceOnShow = false;
        if (TabKind() == "sound") txtSound->setFocus();
    }
}

// ---------------------------------------------------------------------------
// Opening

namespace {

frmMultimedia* openTool(Qt::WindowModality modality) {
    // An open tool is reused. Its modality is changed only while it is hidden, because Qt applies
    // a new modality only when a window is shown again.
    if (frmMultimedia* open = ToolWindow<frmMultimedia>::Current()) {
        // A tool kept hidden after a script error comes back with its values.
        if (open->isHidden()) open->setWindowModality(modality);
        ToolWindow<frmMultimedia>::Raise(open);
        return open;
    }
    // A new tool gets its modality inside the factory, before ShowModeless shows it.
    return ToolWindow<frmMultimedia>::ShowModeless([modality] {
        auto* tool = new frmMultimedia(DialogParent());
        tool->setWindowModality(modality);
        return tool;
    });
}

} // namespace

void ShowMultimediaTool() {
    // Opened from the menu, the tool blocks the whole application.
    openTool(Qt::ApplicationModal);
}

bool OpenMultimediaForFile(const QString& path) {
    MediaKind kind = MediaKind::Sound;
    // Returns false for a file that MediaKindOfFile does not recognise, or when no tool could be
    // opened.
    if (!MediaKindOfFile(path, &kind)) return false;
    frmMultimedia* tool = openTool(Qt::NonModal);
    if (!tool) return false;
    // The tab first: changing it empties the source boxes.
    tool->SSTabMultimedia->setCurrentIndex(kind == MediaKind::Video ? 1 : 0);
    QLineEdit* box = kind == MediaKind::Video ? tool->txtVideo : tool->txtSound;
    box->setText(FileNameOf(path));
    return true;
}

void RegisterMultimediaToolCommands(CommandRegistry& commands) {
    // The hooks open the tool, choose a tab page, or fill the sound or video source. Each one
    // first finds or opens the tool without blocking, then changes it only if it exists.
    commands.Register(cmd::mnuMultimediaItem, [] { ShowMultimediaTool(); });
    // The file manager's steps for a sound or a video: each finds the open tool (showing
    // it without blocking when there is none).
    SetMultimediaToolHooks(MultimediaToolHooks{[] { openTool(Qt::NonModal); },
                                               [](int page) {
                                                   if (frmMultimedia* tool = openTool(Qt::NonModal))
                                                       tool->SSTabMultimedia->setCurrentIndex(page);
                                               },
                                               [](const QString& name) {
                                                   if (frmMultimedia* tool = openTool(Qt::NonModal))
                                                       tool->txtSound->setText(name);
                                               },
                                               [](const QString& name) {
                                                   if (frmMultimedia* tool = openTool(Qt::NonModal))
                                                       tool->txtVideo->setText(name);
                                               }});
}

} // namespace tf
