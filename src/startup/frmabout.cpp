/*
 * Builds the about box and the credits dialog it opens. frmAbout lays out icons, texts and three
 * buttons and sizes itself once. On its first show it centers, may play the opening effect and
 * focuses Credits. System Info looks up a program through shared hooks and reports failure with a
 * note. frmScroll is a white window whose panel a 5 ms timer moves up one pixel per tick, wrapping
 * through NextCreditsTop; a click moves the panel to CreditsClickTop. RegisterAboutCommands ties
 * the About menu command to a modal frmAbout.
 */
#include "startup/frmabout.h"
#include "startup/registration.h"

#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/appglobals.h"
#include "core/engine/helptopics.h"
#include "core/frame.h"
#include "core/fxcode.h"
#include "core/helptopic.h"
#include "core/msgbox.h"
#include "core/toolbaricons.h"
#include "core/toolwindow.h"
#include "editor/documents.h"
#include "startup/engine/about.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

namespace tf {
namespace {
// Shared by every frmAbout; while empty, StartSysInfo falls back to QStandardPaths::findExecutable
// and QProcess::startDetached.
std::function<QString(const QString&)> g_finder;
std::function<bool(const QString&)> g_starter;

QLabel* iconLabel(QWidget* parent, const QString& name, const QIcon& icon, int size) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(icon.pixmap(size, size));
    l->setFixedSize(size, size);
    return l;
}

// CustomizeWindowHint makes only the listed hints apply, so the dialog gets a title and a close
// button but no minimize or maximize buttons.
Qt::WindowFlags fixedDialogFlags() {
    return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
           Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
}
} // namespace

// ---------------------------------------------------------------- frmAbout

void frmAbout::SetProgramFinder(std::function<QString(const QString&)> find) {
    g_finder = std::move(find);
}
void frmAbout::SetProgramStarter(std::function<bool(const QString&)> start) {
    g_starter = std::move(start);
}

bool frmAbout::EffectAllowed() {
    // Wayland gives windows no say over where they appear; without a screen there is
    // nothing to draw on.
    const QString platform = QGuiApplication::platformName();
    // The prefix test also covers variants such as "wayland-egl".
    return !platform.startsWith("wayland") && platform != "offscreen" && platform != "minimal";
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent, fixedDialogFlags()) {
    setObjectName("frmAbout");
    setWindowTitle("About Web_Tagforge");

    Image1 = iconLabel(this, "Image1", ToolbarIcon("view"), 48);
    Image2 = iconLabel(this, "Image2", ToolbarIcon("table"), 24);
    imgTools = iconLabel(this, "imgTools", ToolbarIcon("form"), 24);

    lblTheTitle = new QLabel(AppTitle, this);
    lblTheTitle->setObjectName("lblTheTitle");
    QFont title("Times New Roman");
    title.setPointSizeF(15.75);
    title.setBold(true);
    lblTheTitle->setFont(title);
    lblVersion = new QLabel("Version:", this);
    lblVersion->setObjectName("lblVersion");
    lblDescription = new QLabel("Text based HTML editor.", this);
    lblDescription->setObjectName("lblDescription");
    Line1 = new QFrame(this);
    Line1->setObjectName("Line1");
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    QPalette grey = Line1->palette();
    grey.setColor(QPalette::WindowText, Qt::gray);
    Line1->setPalette(grey);
    lblDisclaimer = new QLabel(
        "This program is provided as is, without warranty of any kind. Keep copies of the "
        "pages you edit: the authors are not liable for any loss of data.",
        this);
    lblDisclaimer->setObjectName("lblDisclaimer");
    lblDisclaimer->setWordWrap(true);
    QFont small = lblDisclaimer->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    lblDisclaimer->setFont(small);

    cmdOK = new QPushButton("&OK", this);
    cmdOK->setObjectName("cmdOK");
    // OK and System Info don't become default on focus, so Enter keeps going to Credits, the
    // default button.
    cmdOK->setAutoDefault(false);
    cmdSysInfo = new QPushButton("&System Info...", this);
    cmdSysInfo->setObjectName("cmdSysInfo");
    cmdSysInfo->setAutoDefault(false);
    btnCredits = new QPushButton("&Credits...", this);
    btnCredits->setObjectName("btnCredits");
    btnCredits->setDefault(true);

    auto* icons = new QVBoxLayout;
    icons->addWidget(Image1, 0, Qt::AlignHCenter);
    auto* small2 = new QHBoxLayout;
    small2->addWidget(Image2);
    small2->addWidget(imgTools);
    icons->addLayout(small2);
    icons->addStretch();
    auto* texts = new QVBoxLayout;
    texts->addWidget(lblTheTitle);
    texts->addWidget(lblVersion);
    texts->addWidget(lblDescription);
    texts->addWidget(Line1);
    texts->addWidget(lblDisclaimer);
    texts->addStretch();
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    buttons->addWidget(btnCredits);
    buttons->addStretch();
    auto* lay = new QHBoxLayout(this);
    lay->addLayout(icons);
    lay->addLayout(texts, 1);
    lay->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });
    connect(btnCredits, &QPushButton::clicked, this, [this] {
        RunGuarded("frmAbout.btnCredits_Click", [this] {
            // The credits dialog lives on the stack and runs modally inside RunGuarded, which gets
            // the label given above.
            frmScroll credits(this);
            credits.exec();
        });
    });

    BindHelp(this, nullptr, AboutTopic);

    // Load.
    lblVersion->setText("Version: " + VersionText());
    // The disclaimer needs a width to wrap at before adjustSize works out the layout; the fixed
    // size is then the size hint, but never less than 357 x 197.
    lblDisclaimer->setMinimumWidth(230);
    adjustSize();
    setFixedSize(sizeHint().expandedTo(QSize(357, 197)));
}

void frmAbout::StartSysInfo() {
    // Every failure here ends in the note.
    bool started = false;
    try {
        // A local copy lets a null finder fall back to the path search without changing the shared
        // hook.
        std::function<QString(const QString&)> find = g_finder;
        if (!find) find = [](const QString& n) { return QStandardPaths::findExecutable(n); };
        const QString program = FindSystemInfoProgram(find);
        // If no program is found, started stays false and the note is shown.
        if (!program.isEmpty())
            started = g_starter ? g_starter(program) : QProcess::startDetached(program, {});
    } catch (...) {
        started = false;
    }
    if (!started) MsgBox(SystemInfoUnavailableText, Msg::OKOnly | Msg::Information, "Note");
}

void frmAbout::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // m_shown limits centering, the effect and the focus change to the first show; later shows of
    // the same dialog only run QDialog's handling.
    if (m_shown) return;
    m_shown = true;
    CenterForm(this);
    if (EffectAllowed()) ExplodeForm(this, 100, QColor(255, 0, 0));
    // Deferred to the event loop so the focus lands on Credits after showing and the effect have
    // finished.
    QTimer::singleShot(0, btnCredits, [this] { btnCredits->setFocus(); });
}

// ---------------------------------------------------------------- frmScroll

frmScroll::frmScroll(QWidget* parent) : QDialog(parent, fixedDialogFlags()) {
    setObjectName("frmScroll");
    setWindowTitle("Credits");
    // 6495 x 3255 twips; the rolling panel 6240 x 6030 twips at Left 240.
    setFixedSize(433, 217);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);

    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    // Picture1 covers the whole window and reports mouse presses to eventFilter; p1 ignores the
    // mouse, so clicks on the credits text still reach Picture1.
    Picture1->setGeometry(rect());
    Picture1->setAutoFillBackground(true);
    Picture1->setPalette(white);
    Picture1->installEventFilter(this);

    p1 = new QWidget(Picture1);
    p1->setObjectName("p1");
    // In the 217-pixel-high window, a top of 200 shows only the panel's first 17 pixels when it
    // starts.
    p1->setGeometry(16, CreditsStartTop, 416, 402);
    p1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Label4 = new QLabel(CreditsTitle(VersionText()), p1);
    Label4->setObjectName("Label4");
    QFont big("Times New Roman");
    big.setPointSizeF(21.75);
    Label4->setFont(big);
    QPalette red = Label4->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label4->setPalette(red);
    Label4->setAlignment(Qt::AlignCenter);
    lblSubtitle = new QLabel("An editor for writing web pages by hand", p1);
    lblSubtitle->setObjectName("lblSubtitle");
    lblSubtitle->setAlignment(Qt::AlignCenter);
    Image2 = iconLabel(p1, "Image2", ToolbarIcon("view"), 32);
    Label1 = new QLabel("SPECIAL THANKS TO:", p1);
    Label1->setObjectName("Label1");
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setAlignment(Qt::AlignCenter);
    Label6 = new QLabel(p1);
    Label6->setObjectName("Label6");
    Label6->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The shared text uses CR LF; each pair becomes LF so the label breaks lines once.
    Label6->setText(QString(CreditsNamesText()).replace("\r\n", "\n"));

    auto* lay = new QVBoxLayout(p1);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(6);
    lay->addWidget(Label4);
    lay->addWidget(lblSubtitle);
    lay->addWidget(Image2, 0, Qt::AlignHCenter);
    lay->addSpacing(6);
    lay->addWidget(Label1);
    lay->addWidget(Label6);
    lay->addStretch(1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // One pixel every 5 ms is at most 200 pixels a second, so 481 ticks carry the 402-pixel panel
    // from 200 to -281, where it wraps.
    Timer1->setInterval(5);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &frmScroll::Tick);
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(11000);
    connect(Timer2, &QTimer::timeout, Timer2, &QTimer::stop);
    BindHelp(this, nullptr, AboutTopic);
    Timer1->start();
    Timer2->start();
}

void frmScroll::Tick() {
    // x stays fixed; y rises one pixel or wraps to CreditsStartTop.
    p1->move(p1->x(), NextCreditsTop(p1->y(), p1->height()));
}

bool frmScroll::eventFilter(QObject* watched, QEvent* e) {
    // Any press in the window moves the panel to 93 and restarts the tick timer; the event still
    // goes on to QDialog, so it is not swallowed.
    if (watched == Picture1 && e->type() == QEvent::MouseButtonPress) {
        p1->move(p1->x(), CreditsClickTop);
        Timer1->start();
    }
    return QDialog::eventFilter(watched, e);
}

void frmScroll::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Centered on every show, unlike frmAbout, which centers only once.
    CenterForm(this);
}

void RegisterAboutCommands(CommandRegistry& commands) {
    commands.Register(cmd::mnuAboutItem, [] {
        // Each use of the command builds a new frmAbout, parented to DialogParent(), through the
        // factory that RunModal receives.
        ToolWindow<frmAbout>::RunModal([] { return new frmAbout(DialogParent()); });
    });
}

} // namespace tf
