// frmBrowser: the internal browser, a child window of the document area beside the
// documents. It shows a page in the shared web view (created when the first page is
// loaded), names it in its caption ("title (browser)", "Working..." while loading),
// reloads a local page when its file is written again (keeping the scroll position),
// and brings its own menus: "&Browser" (Open, Go, Refresh, Stop Loading) and "&Window"
// (the tile items and the window list). There is one browser window at a time.
#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QAction;
class QFileSystemWatcher;
class QLineEdit;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace tf {

class LazyWebView;

class frmBrowser : public QWidget {
    Q_OBJECT
  public:
    explicit frmBrowser(QWidget* parent = nullptr);
    ~frmBrowser() override;

    // The open browser window, or null.
    static frmBrowser* Current();
    // The open browser window, or a new one in the frame's document area (a window of
    // its own without a frame), shown and active.
    static frmBrowser* Open();

    LazyWebView* brwWebBrowser = nullptr;
    // The navigation toolbar and the address box exist but stay hidden.
    QToolBar* tbToolBar = nullptr;
    QLineEdit* cboAddress = nullptr;

    QMenu* mnuBrowser = nullptr;
    QMenu* mnuGo = nullptr;
    QMenu* mnuWindow = nullptr;
    QAction* mnuOpenInBrowserItem = nullptr;
    QAction* mnuBackItem = nullptr;
    QAction* mnuForwardItem = nullptr;
    QAction* mnuHomeItem = nullptr;
    QAction* mnuSearchItem = nullptr;
    QAction* mnuRefreshItem = nullptr;
    QAction* mnuStopItem = nullptr;
    QAction* mnuTileHorizontalItem = nullptr;
    QAction* mnuTileVerticalItem = nullptr;

    // Shows a local file (a path) or an address.
    void Navigate(const QString& page);
    void NavigateUrl(const QUrl& url);
    QUrl Url() const;
    QString Caption() const;
    void SetCaption(const QString& caption);
    bool Busy() const { return m_busy; }

    // The active document window and the browser side by side: the document above (or
    // left), the page below (or right), together filling the document area.
    void TileHoriz();
    void TileVert();

    void GoBack();
    void GoForward();
    void GoHome();
    void GoSearch();
    void RefreshPage();
    void StopLoading();

    // The child window holding the browser (null without a frame).
    QMdiSubWindow* SubWindow() const;

    // The pages of Home and Search.
    static QUrl HomePage();
    static QUrl SearchPage();

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void buildMenus();
    void buildToolbar();
    void fillWindowMenu();
    void loadStarted();
    void loadFinished();
    void pageCaption();
    void watchFile(const QUrl& url);
    void fileWritten(const QString& path);
    void tile(bool horizontally);

    QFileSystemWatcher* m_watcher = nullptr;
    QString m_watched;
    QList<QAction*> m_windowList;
    bool m_busy = false;
    bool m_reloading = false;
    QPoint m_scroll;
};

} // namespace tf
