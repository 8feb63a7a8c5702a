/*
 * Keeps one shared help window built on a text browser; Back and Forward are enabled only while
 * the browser has history in that direction. TheHelpViewer creates the window on demand, and the
 * guarded pointer becomes null once it closes and deletes itself. ShowPage splits off an anchor,
 * loads the local file as a URL with that fragment, and shows a not-found page when the file is
 * missing.
 */
#include "mainwindow/helpviewer.h"

#include "core/engine/appglobals.h"
#include "mainwindow/mditagforge.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tf {
namespace {
QPointer<HelpViewer> g_viewer;
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("HelpViewer");
    setWindowTitle(QString(AppTitle) + " Help");
    resize(720, 560);
    auto* lay = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* back = new QPushButton("&Back", this);
    auto* forward = new QPushButton("&Forward", this);
    auto* contents = new QPushButton("&Contents", this);
    auto* close = new QPushButton("C&lose", this);
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addWidget(contents);
    bar->addStretch();
    bar->addWidget(close);
    lay->addLayout(bar);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName("brwHelp");
    m_browser->setOpenLinks(true);
    // External links go to the system's handler through QDesktopServices, and all other links
    // navigate inside the viewer.
    m_browser->setOpenExternalLinks(true);
    lay->addWidget(m_browser);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, this, [this] { ShowPage(HelpFile); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
}

void HelpViewer::ShowPage(const QString& file) {
    QString path = file;
    QString anchor;
    // The path is split at the first '#': "html.html#tables" loads html.html and scrolls to
    // "tables".
    const int hash = path.indexOf('#');
    if (hash >= 0) {
        anchor = path.mid(hash + 1);
        path.truncate(hash);
    }
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    if (!anchor.isEmpty()) url.setFragment(anchor);
    // The existence test uses the path without its anchor; a missing file shows its escaped path
    // in the viewer, not an error dialog.
    if (!QFileInfo::exists(path)) {
        m_browser->setHtml("<h2>Help page not found</h2><p>" + path.toHtmlEscaped() + "</p>");
        return;
    }
    m_browser->setSource(url);
}

HelpViewer* TheHelpViewer(bool create) {
    // With create false no window is made, and the answer is null when none is open.
    if (!g_viewer && create) {
        g_viewer = new HelpViewer;
        g_viewer->setAttribute(Qt::WA_DeleteOnClose);
        // Opens over the middle of the main window rather than in a screen corner.
        if (MDITagforge* main = MDITagforge::instance(); main && main->isVisible())
            g_viewer->move(main->geometry().center() - g_viewer->rect().center());
    }
    return g_viewer;
}

void ShowHelpFile(const QString& file) {
    HelpViewer* v = TheHelpViewer();
    v->ShowPage(file);
    // Shown, raised and activated after the page loads, so a viewer that is already open behind
    // other windows comes to the front.
    v->show();
    v->raise();
    v->activateWindow();
}

} // namespace tf
