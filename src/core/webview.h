// The web view of the form preview and the internal browser (Qt WebEngine), shared by
// the tools and the preview.
//
// Starting WebEngine costs seconds and much memory, so nothing creates a web view at
// start-up: dialogs hold a LazyWebView, a plain widget that creates its view the first
// time a page is loaded into it (or View() is asked for). Pages are quiet: JavaScript
// alert, confirm and prompt answer at once without a window (confirm and prompt as if
// OK was pressed, prompt with its default text) and console messages are dropped, so a
// script can never stop the program.
#pragma once

#include <QUrl>
#include <QWidget>

class QWebEnginePage;
class QWebEngineView;

namespace tf {

// A page with the quiet behaviour above.
QWebEnginePage* CreateQuietPage(QObject* parent);
// A web view showing a quiet page.
QWebEngineView* CreateWebView(QWidget* parent);
// True once this run has created a web view (start-up never does).
bool WebEngineStarted();

class LazyWebView : public QWidget {
    Q_OBJECT
  public:
    explicit LazyWebView(QWidget* parent = nullptr);

    bool HasView() const { return m_view != nullptr; }
    // The view, created on first use.
    QWebEngineView* View();

    void Load(const QUrl& url);
    void LoadFile(const QString& path);
    QUrl Url() const;
    QString Title() const;

  Q_SIGNALS:
    void loadStarted();
    void loadFinished(bool ok);
    void titleChanged(const QString& title);
    void urlChanged(const QUrl& url);

  private:
    QWebEngineView* m_view = nullptr;
};

} // namespace tf
