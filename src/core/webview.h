// The web view of the form preview and the internal browser.
//
// The browser engine (Qt WebEngine) costs seconds and about a hundred megabytes of
// libraries, so the program neither links nor loads it at start: everything that uses
// it lives in a part of its own (src/preview/web/, the library libtf_web.so beside the
// UI library) that is loaded the first time a page is shown. The rest of the program
// sees only this header: dialogs hold a LazyWebView, a plain widget that loads the part
// and creates its page view the first time a page is loaded into it. Pages are quiet:
// JavaScript alert, confirm and prompt answer at once without a window (confirm and
// prompt as if OK was pressed, prompt with its default text) and console messages are
// dropped, so a script can never stop the program.
#pragma once

#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>

class QLabel;

namespace tf {

// One view of a page, made by the web part.
class WebPane : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;

    virtual void Load(const QUrl& url) = 0;
    virtual QUrl Url() const = 0;
    virtual QString Title() const = 0;
    virtual bool CanGoBack() const = 0;
    virtual bool CanGoForward() const = 0;
    virtual void Back() = 0;
    virtual void Forward() = 0;
    virtual void Reload() = 0;
    virtual void Stop() = 0;
    // Runs a script in the page; done (when given) receives its result later.
    virtual void RunJavaScript(const QString& script,
                               const std::function<void(const QVariant&)>& done) = 0;

  Q_SIGNALS:
    void loadStarted();
    void loadFinished(bool ok);
    void titleChanged(const QString& title);
    void urlChanged(const QUrl& url);
};

// What the web part hands the program.
class WebPart {
  public:
    virtual ~WebPart() = default;
    virtual WebPane* CreatePane(QWidget* parent) = 0;
};

// The exported function of the part that answers its WebPart.
inline constexpr const char* WebPartEntry = "tagforge_web_part";
// The part's file, looked for beside the UI library (and then beside the program).
inline constexpr const char* WebPartFileName = "libtf_web.so";

// The web part, loaded on the first call; null when it cannot be loaded (error then
// says why).
WebPart* LoadWebPart(QString* error = nullptr);
// True once this run has created a page view (start-up never does).
bool WebEngineStarted();

class LazyWebView : public QWidget {
    Q_OBJECT
  public:
    explicit LazyWebView(QWidget* parent = nullptr);

    bool HasView() const { return m_pane != nullptr; }
    // The page view, created on first use (null when the web part is missing; a
    // message in the widget then says so).
    WebPane* View();

    void Load(const QUrl& url);
    void LoadFile(const QString& path);
    QUrl Url() const;
    QString Title() const;

    bool CanGoBack() const { return m_pane && m_pane->CanGoBack(); }
    bool CanGoForward() const { return m_pane && m_pane->CanGoForward(); }
    void Back();
    void Forward();
    void Reload();
    void Stop();
    void RunJavaScript(const QString& script,
                       const std::function<void(const QVariant&)>& done = {});

  Q_SIGNALS:
    void loadStarted();
    void loadFinished(bool ok);
    void titleChanged(const QString& title);
    void urlChanged(const QUrl& url);

  private:
    WebPane* m_pane = nullptr;
    QLabel* m_missing = nullptr;
};

} // namespace tf
