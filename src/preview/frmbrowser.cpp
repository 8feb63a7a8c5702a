/*
 * Builds and runs the single internal browser window. A file-wide guarded pointer holds the open
 * one, so Open either brings it forward or creates it in the frame's document area, or as a
 * top-level window when there is no area. The constructor ties the lazy web view's load, title and
 * url signals to the caption and to a file watcher that reloads a local page when its file is
 * written and restores the scroll position once the reload finishes. Closing any document closes
 * the browser, and closing the browser clears the pointer.
 */
#include "preview/frmbrowser.h"

#include "core/childwindows.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/frame.h"
#include "core/msgbox.h"
#include "core/webview.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "preview/engine/browserlayout.h"
#include "preview/engine/livepreview.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace tf {
namespace {
// Set by the constructor and cleared in closeEvent; the QPointer also turns null if the widget is
// destroyed any other way.
QPointer<frmBrowser> g_browser;

const char* const kHomePage = "https://www.w3.org/";
const char* const kSearchPage = "https://duckduckgo.com/";

QUrl pageUrl(const QString& page) {
    // Text naming an existing file becomes a file URL of its absolute path; any other text is
    // trimmed and read as an address by fromUserInput.
    if (QFileInfo::exists(page)) return QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath());
    return QUrl::fromUserInput(page.trimmed());
}
} // namespace

frmBrowser* frmBrowser::Current() {
    return g_browser.data();
}

frmBrowser* frmBrowser::Open() {
    // An open browser is only brought forward: restored if minimized and made the active child
    // window, or raised when it is a top-level window.
    if (frmBrowser* open = g_browser.data()) {
        if (QMdiSubWindow* sub = open->SubWindow()) {
            if (sub->isMinimized()) sub->showNormal();
            if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
        } else {
            open->show();
            open->raise();
        }
        open->setFocus();
        return open;
    }
    FrameInterface* frame = Frame();
    QMdiArea* area = frame ? frame->DocumentArea() : nullptr;
    // With no frame or document area, the browser is a top-level window that is deleted when
    // closed.
    if (!area) {
        auto* w = new frmBrowser;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->resize(800, 600);
        w->show();
        return w;
    }
    auto* sub = new QMdiSubWindow(area);
    sub->setObjectName("frmBrowserWindow");
    sub->setAttribute(Qt::WA_DeleteOnClose);
    auto* w = new frmBrowser(sub);
    sub->setWidget(w);
    area->addSubWindow(sub);
    AttachChildWindow(sub, {w->mnuBrowser, w->mnuWindow});
    sub->show();
    area->setActiveSubWindow(sub);
    // The focus leaves the editor, or the area would make its window the active one again.
    w->setFocus();
    return w;
}

frmBrowser::frmBrowser(QWidget* parent) : QWidget(parent) {
    setObjectName("frmBrowser");
    setFocusPolicy(Qt::StrongFocus);
    // Registered here, before the window is shown, so Current and Open find it at once; a later
    // browser would take its place.
    g_browser = this;
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    buildMenus();
    buildToolbar();
    cboAddress = new QLineEdit(this);
    cboAddress->setObjectName("cboAddress");
    cboAddress->hide();
    connect(cboAddress, &QLineEdit::returnPressed, this, [this] { Navigate(cboAddress->text()); });
    brwWebBrowser = new LazyWebView(this);
    brwWebBrowser->setObjectName("brwWebBrowser");
    lay->addWidget(tbToolBar);
    lay->addWidget(cboAddress);
    lay->addWidget(brwWebBrowser, 1);
    connect(brwWebBrowser, &LazyWebView::loadStarted, this, &frmBrowser::loadStarted);
    connect(brwWebBrowser, &LazyWebView::loadFinished, this, &frmBrowser::loadFinished);
    connect(brwWebBrowser, &LazyWebView::titleChanged, this, [this] {
        if (!m_busy) pageCaption();
    });
    // Each new address updates the hidden address box and moves the file watch to the page's local
    // file, or drops it for a web address.
    connect(brwWebBrowser, &LazyWebView::urlChanged, this, [this](const QUrl& url) {
        cboAddress->setText(url.toDisplayString());
        watchFile(url);
    });
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &frmBrowser::fileWritten);
    // Any document window closing closes the browser too.
    connect(Documents(), &DocumentTable::Closed, this, [this] {
        // The close waits for the next event loop turn, so it does not run inside the document
        // table's Closed signal; a browser without a child window closes itself.
        QTimer::singleShot(0, this, [this] {
            if (QMdiSubWindow* sub = SubWindow())
                sub->close();
            else
                close();
        });
    });
    resize(640, 480);
}

frmBrowser::~frmBrowser() {
    // Deleting these actions here removes them from the window menu before the menu is destroyed
    // with the other children.
    qDeleteAll(m_windowList);
}

QMdiSubWindow* frmBrowser::SubWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void frmBrowser::buildMenus() {
    mnuBrowser = new QMenu("&Browser", this);
    mnuBrowser->setObjectName("mnuBrowser");
    mnuOpenInBrowserItem = mnuBrowser->addAction("&Open...");
    mnuOpenInBrowserItem->setObjectName(cmd::mnuOpenInBrowserItem);
    connect(mnuOpenInBrowserItem, &QAction::triggered, this,
            [] { RunCommand(cmd::mnuOpenInBrowserItem); });
    mnuGo = mnuBrowser->addMenu("&Go");
    mnuGo->setObjectName("mnuGo");
    mnuBackItem = mnuGo->addAction("&Back", this, &frmBrowser::GoBack);
    mnuBackItem->setObjectName("mnuBackItem");
    mnuForwardItem = mnuGo->addAction("&Forward", this, &frmBrowser::GoForward);
    mnuForwardItem->setObjectName("mnuForwardItem");
    mnuHomeItem = mnuGo->addAction("&Home", this, &frmBrowser::GoHome);
    mnuHomeItem->setObjectName("mnuHomeItem");
    mnuSearchItem = mnuGo->addAction("&Search", this, &frmBrowser::GoSearch);
    mnuSearchItem->setObjectName("mnuSearchItem");
    mnuRefreshItem = mnuBrowser->addAction("Refres&h", this, &frmBrowser::RefreshPage);
    mnuRefreshItem->setObjectName("mnuRefreshItem");
    mnuStopItem = mnuBrowser->addAction("Stop Loading", this, &frmBrowser::StopLoading);
    mnuStopItem->setObjectName("mnuStopItem");

    mnuWindow = new QMenu("&Window", this);
    mnuWindow->setObjectName("mnuBrowserWindow");
    mnuTileHorizontalItem =
        mnuWindow->addAction("Tile &Horizontally", this, &frmBrowser::TileHoriz);
    mnuTileHorizontalItem->setObjectName("mnuTileHorizontalItem");
    mnuTileVerticalItem = mnuWindow->addAction("Tile &Vertically", this, &frmBrowser::TileVert);
    mnuTileVerticalItem->setObjectName("mnuTileVerticalItem");
    connect(mnuWindow, &QMenu::aboutToShow, this, &frmBrowser::fillWindowMenu);
}

void frmBrowser::buildToolbar() {
    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName("tbToolBar");
    const struct {
        const char* key;
        void (frmBrowser::*slot)();
    } buttons[] = {{"Back", &frmBrowser::GoBack},      {"Forward", &frmBrowser::GoForward},
                   {"Stop", &frmBrowser::StopLoading}, {"Refresh", &frmBrowser::RefreshPage},
                   {"Home", &frmBrowser::GoHome},      {"Search", &frmBrowser::GoSearch}};
    for (const auto& b : buttons) {
        QAction* a = tbToolBar->addAction(b.key, this, b.slot);
        a->setObjectName(b.key);
    }
    tbToolBar->hide();
}

void frmBrowser::fillWindowMenu() {
    // Rebuilt each time the menu opens: the previous separator and window items are deleted first,
    // so entries never pile up.
    qDeleteAll(m_windowList);
    m_windowList.clear();
    QMdiSubWindow* own = SubWindow();
    QMdiArea* area = own ? own->mdiArea() : nullptr;
    if (!area) return;
    m_windowList << mnuWindow->addSeparator();
    int n = 1;
    for (QMdiSubWindow* sub : area->subWindowList()) {
        // Items are numbered from 1 with an accelerator, "&1 title", "&2 title", in the area's
        // window order, and the current child window is checked.
        QAction* a = mnuWindow->addAction(QString("&%1 %2").arg(n++).arg(sub->windowTitle()));
        a->setCheckable(true);
        a->setChecked(sub == area->currentSubWindow());
        // The window may close while its item still exists; the guarded pointer is then null and
        // the item does nothing.
        QPointer<QMdiSubWindow> target(sub);
        connect(a, &QAction::triggered, this, [area, target] {
            if (target) area->setActiveSubWindow(target);
        });
        m_windowList << a;
    }
}

// ---------------------------------------------------------------- pages and caption

void frmBrowser::Navigate(const QString& page) {
    NavigateUrl(pageUrl(page));
}

void frmBrowser::NavigateUrl(const QUrl& url) {
    brwWebBrowser->Load(url);
    // Keys go to the page once there is one.
    if (!focusProxy() && brwWebBrowser->HasView()) {
        const bool focused = hasFocus();
        setFocusProxy(brwWebBrowser);
        if (focused) brwWebBrowser->setFocus();
    }
}

QUrl frmBrowser::Url() const {
    return brwWebBrowser->Url();
}

QString frmBrowser::Caption() const {
    return windowTitle();
}

void frmBrowser::SetCaption(const QString& caption) {
    setWindowTitle(caption);
    if (QMdiSubWindow* sub = SubWindow()) sub->setWindowTitle(caption);
}

// The page's name: its title, or for a page without one its file path or address.
void frmBrowser::pageCaption() {
    const QUrl url = brwWebBrowser->Url();
    QString name = brwWebBrowser->Title();
    // A title that is empty or merely repeats the address counts as missing. Then a local file is
    // named by its native path, a live-preview address by the path LivePreviewPath gives, and any
    // other address by its display form, each followed by " (browser)".
    if (name.isEmpty() || name == url.toString() || name == url.toDisplayString()) {
        const QString live = LivePreviewPath(url);
        name = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile())
               : !live.isEmpty() ? live
                                 : url.toDisplayString();
    }
    SetCaption(name + " (browser)");
}

void frmBrowser::loadStarted() {
    m_busy = true;
    SetCaption("Working...");
}

void frmBrowser::loadFinished() {
    m_busy = false;
    pageCaption();
    // Only a reload started by fileWritten restores the scroll position, and only when there is a
    // view to run the script in.
    if (m_reloading && brwWebBrowser->HasView()) {
        m_reloading = false;
        brwWebBrowser->RunJavaScript(
            QString("window.scrollTo(%1, %2);").arg(m_scroll.x()).arg(m_scroll.y()));
    }
}

// ---------------------------------------------------------------- reloading a written page

void frmBrowser::watchFile(const QUrl& url) {
    // Only local files are watched. A web address gives an empty path, which drops the old watch
    // and adds none; the same path again changes nothing.
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    if (path == m_watched) return;
    if (!m_watched.isEmpty()) m_watcher->removePath(m_watched);
    m_watched = path;
    if (!path.isEmpty()) m_watcher->addPath(path);
}

void frmBrowser::fileWritten(const QString& path) {
    // A signal for a file the page has since left is ignored.
    if (path != m_watched) return;
    // A file saved by replacing it leaves the watch: take it up again once it is back.
    QTimer::singleShot(150, this, [this, path] {
        if (path != m_watched || !QFileInfo::exists(path)) return;
        if (!m_watcher->files().contains(path)) m_watcher->addPath(path);
        if (!brwWebBrowser->HasView()) return;
        QPointer<frmBrowser> self(this);
        // The position is read from the page first and the reload starts in the callback; an
        // answer that is not two numbers gives (0, 0). The guarded self covers a browser closed
        // before the answer arrives.
        brwWebBrowser->RunJavaScript("[window.scrollX, window.scrollY]", [self](const QVariant& v) {
            if (!self) return;
            const QVariantList xy = v.toList();
            self->m_scroll = xy.size() == 2 ? QPoint(xy[0].toInt(), xy[1].toInt()) : QPoint();
            self->m_reloading = true;
            self->brwWebBrowser->Reload();
        });
    });
}

// ---------------------------------------------------------------- navigation

void frmBrowser::GoBack() {
    if (!brwWebBrowser->CanGoBack()) {
        Beep();
        return;
    }
    brwWebBrowser->Back();
}

void frmBrowser::GoForward() {
    if (!brwWebBrowser->CanGoForward()) {
        Beep();
        return;
    }
    brwWebBrowser->Forward();
}

QUrl frmBrowser::HomePage() {
    return QUrl(kHomePage);
}
QUrl frmBrowser::SearchPage() {
    return QUrl(kSearchPage);
}

void frmBrowser::GoHome() {
    brwWebBrowser->Load(HomePage());
}

void frmBrowser::GoSearch() {
    brwWebBrowser->Load(SearchPage());
}

void frmBrowser::RefreshPage() {
    brwWebBrowser->Reload();
}

void frmBrowser::StopLoading() {
    brwWebBrowser->Stop();
    // The busy flag is cleared and the page renamed here, so the caption does not keep showing
    // "Working...".
    m_busy = false;
    pageCaption();
}

// ---------------------------------------------------------------- layout and closing

void frmBrowser::TileHoriz() {
    tile(true);
}

void frmBrowser::TileVert() {
    tile(false);
}

void frmBrowser::tile(bool horizontally) {
    QMdiSubWindow* own = SubWindow();
    QMdiArea* area = own ? own->mdiArea() : nullptr;
    frmTemplate* doc = ActiveDocumentWindow();
    QMdiSubWindow* docSub = doc ? doc->SubWindow() : nullptr;
    // Both a child window of its own and an active document with a child window are needed;
    // otherwise nothing moves.
    if (!area || !docSub) return;
    const TileRects r = TileRectsFor(area->viewport()->size(), horizontally);
    // The browser is lowered while the document is placed, then placed, raised and activated, so
    // it ends on top with the focus, and the two rectangles from TileRectsFor fill the viewport.
    own->lower();
    docSub->showNormal();
    docSub->setGeometry(r.document);
    own->showNormal();
    own->setGeometry(r.browser);
    own->raise();
    area->setActiveSubWindow(own);
}

void frmBrowser::closeEvent(QCloseEvent* e) {
    e->accept();
    // The close always goes ahead; the pointer is cleared only while it still names this window,
    // so a newer browser stays registered.
    if (g_browser == this) g_browser = nullptr;
    // Once the window is gone and the area has activated the next one.
    QTimer::singleShot(0, qApp, [] { ChildWindowClosed(); });
}

} // namespace tf
