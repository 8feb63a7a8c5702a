/*
 * Builds the web-engine page view behind the WebPane interface. Each EnginePane owns one
 * QWebEngineView whose page has silenced script dialogs. It forwards the view's load, title and
 * address signals and passes navigation calls straight through. The exported entry function
 * registers the live-preview scheme, then hands out one static part that creates panes.
 */
#include "preview/web/enginepane.h"

#include "preview/web/livepreviewscheme.h"

#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace tf {
namespace {

class QuietPage : public QWebEnginePage {
  public:
    using QWebEnginePage::QWebEnginePage;

  protected:
    // Alerts are dropped, confirms answer OK and prompts answer their default, so a page's script
    // never waits on a dialog.
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return true; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString& defaultValue,
                          QString* result) override {
        if (result) *result = defaultValue;
        return true;
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}
};

class EnginePart : public WebPart {
  public:
    WebPane* CreatePane(QWidget* parent) override { return new EnginePane(parent); }
};

} // namespace

QWebEnginePage* CreateQuietPage(QObject* parent) {
    return new QuietPage(parent);
}

EnginePane::EnginePane(QWidget* parent) : WebPane(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new QWebEngineView(this);
    // The page is parented to the view, so it is deleted with it.
    m_view->setPage(CreateQuietPage(m_view));
    // Installs the scheme handler on the page's profile; a profile that already has one is left as
    // it is, so many panes can share it.
    InstallLivePreviewScheme(m_view->page()->profile());
    layout->addWidget(m_view);
    setFocusProxy(m_view);
    connect(m_view, &QWebEngineView::loadStarted, this, &WebPane::loadStarted);
    connect(m_view, &QWebEngineView::loadFinished, this, &WebPane::loadFinished);
    connect(m_view, &QWebEngineView::titleChanged, this, &WebPane::titleChanged);
    connect(m_view, &QWebEngineView::urlChanged, this, &WebPane::urlChanged);
}

void EnginePane::Load(const QUrl& url) {
    m_view->load(url);
}

QUrl EnginePane::Url() const {
    return m_view->url();
}

QString EnginePane::Title() const {
    return m_view->title();
}

bool EnginePane::CanGoBack() const {
    return m_view->history()->canGoBack();
}

bool EnginePane::CanGoForward() const {
    return m_view->history()->canGoForward();
}

void EnginePane::Back() {
    m_view->back();
}

void EnginePane::Forward() {
    m_view->forward();
}

void EnginePane::Reload() {
    m_view->reload();
}

void EnginePane::Stop() {
    m_view->stop();
}

void EnginePane::RunJavaScript(const QString& script,
                               const std::function<void(const QVariant&)>& done) {
    // Without a callback, the one-argument runJavaScript is used instead of passing an empty
    // std::function.
    if (done)
        m_view->page()->runJavaScript(script, done);
    else
        m_view->page()->runJavaScript(script);
}

} // namespace tf

// The part's one entry point (preview/webview.h: WebPartEntry).
extern "C" Q_DECL_EXPORT tf::WebPart* tagforge_web_part() {
    // The live preview's scheme must be known before the engine makes its first object.
    tf::RegisterLivePreviewScheme();
    // A function-local static, so every call returns the same part.
    static tf::EnginePart part;
    return &part;
}
