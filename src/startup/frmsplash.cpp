#include "startup/frmsplash.h"

#include "core/engine/appglobals.h"
#include "core/engine/programfiles.h"
#include "core/startup.h"
#include "editor/docrecovery.h"
#include "editor/documents.h"
#include "mainwindow/mditagforge.h"
#include "startup/session.h"
#include "startup/startupsequence.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

namespace tf {

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("frmSplash");
    setFixedSize(SplashWidth, SplashHeight);
    setAutoFillBackground(false);
    lblCaption = new QLabel(this);
    lblCaption->setObjectName("lblCaption");
    lblCaption->setGeometry(6, 0, SplashWidth - 12, BandHeight);
    lblCaption->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    QFont f = lblCaption->font();
    f.setBold(true);
    lblCaption->setFont(f);
    QPalette pal = lblCaption->palette();
    pal.setColor(QPalette::WindowText,
                 palette().color(QPalette::Active, QPalette::HighlightedText));
    lblCaption->setPalette(pal);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::TimerFired);
}

frmSplash::~frmSplash() = default;

void frmSplash::Load() {
    if (m_loaded) return;
    m_loaded = true;
    InitProgramFolders(QCoreApplication::applicationDirPath(),
                       QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    EnsureUserScripts();
    lblCaption->setText(QString("XKR ") + AppTitle + " " + VersionText());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(SplashWidth / 2, SplashHeight / 2));
    }
    // Files asked for open at once, in front: no splash stands before them (or before a
    // message about one that cannot be read).
    const bool splash = !FilesAskedFor();
    if (splash) {
        show();
        QCoreApplication::processEvents();
    }
    m_main = std::make_unique<MDITagforge>();
    InitializeMainWindow(m_main.get());
    // Modified documents are kept in recovery records from now on (the program runs on
    // without them when the user's data folder cannot be written).
    StartDocumentRecovery();
    // The documents open at a normal exit come back at the next start.
    RecordSessionAtExit(m_main.get());
    LoadMainWindow(m_main.get(), splash);
    if (splash) raise();
    // The start-up choice (or, after files were asked for, only the offer of work left
    // behind) follows later, as always.
    Timer1->start(1400);
}

void frmSplash::TimerFired() {
    RunGuarded("frmSplash.Timer1_Timer", [this] {
        hide();
        Timer1->stop();
        // Work left behind by a copy that did not end normally comes first; restored
        // documents make the start-up choice moot (it never replaces open documents).
        OfferRecovery();
        StartupDispatch();
        ReopenSession();
        close();
    });
}

void frmSplash::drawLogo(QPainter& p, const QRect& area) {
    const QColor ink(0x1F, 0x4E, 0x9A);
    const QColor accent(0xFF, 0x80, 0x00);
    // A page with a folded corner and the angle brackets of a tag on it.
    const int pageW = 70, pageH = 90;
    const QRect page(area.left() + 36, area.center().y() - pageH / 2, pageW, pageH);
    QPainterPath sheet;
    sheet.moveTo(page.topLeft());
    sheet.lineTo(page.right() - 18, page.top());
    sheet.lineTo(page.right(), page.top() + 18);
    sheet.lineTo(page.bottomRight());
    sheet.lineTo(page.bottomLeft());
    sheet.closeSubpath();
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor(0xF2, 0xF6, 0xFC));
    p.drawPath(sheet);
    p.drawLine(page.right() - 18, page.top(), page.right() - 18, page.top() + 18);
    p.drawLine(page.right() - 18, page.top() + 18, page.right(), page.top() + 18);
    QFont tagFont("Courier New", 20, QFont::Bold);
    p.setFont(tagFont);
    p.setPen(accent);
    p.drawText(page.adjusted(0, 10, 0, 0), Qt::AlignCenter, "</>");

    const QRect text(page.right() + 22, area.top(), area.right() - page.right() - 30,
                     area.height());
    QFont title = font();
    title.setPointSize(20);
    title.setBold(true);
    p.setFont(title);
    p.setPen(ink);
    p.drawText(text.adjusted(0, 0, 0, -30), Qt::AlignLeft | Qt::AlignVCenter, AppTitle);
    QFont sub = font();
    sub.setPointSize(9);
    p.setFont(sub);
    p.setPen(QColor(0x55, 0x55, 0x55));
    p.drawText(text.adjusted(0, 40, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               "HTML editor, version " + VersionText());
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.fillRect(QRect(0, 0, width(), BandHeight),
               palette().color(QPalette::Active, QPalette::Highlight));
    drawLogo(p, QRect(0, BandHeight, width(), height() - BandHeight));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(palette().color(QPalette::Active, QPalette::Dark), 1));
    p.drawLine(0, BandHeight, 0, height() - 1);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, BandHeight, width() - 1, height() - 1);
}

} // namespace tf
