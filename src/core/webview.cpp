#include "core/webview.h"

#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace tf {
namespace {

bool g_started = false;

class QuietPage : public QWebEnginePage {
  public:
    using QWebEnginePage::QWebEnginePage;

  protected:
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

} // namespace

QWebEnginePage* CreateQuietPage(QObject* parent) {
    g_started = true;
    return new QuietPage(parent);
}

QWebEngineView* CreateWebView(QWidget* parent) {
    g_started = true;
    auto* view = new QWebEngineView(parent);
    view->setPage(CreateQuietPage(view));
    return view;
}

bool WebEngineStarted() {
    return g_started;
}

LazyWebView::LazyWebView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

QWebEngineView* LazyWebView::View() {
    if (!m_view) {
        m_view = CreateWebView(this);
        layout()->addWidget(m_view);
        connect(m_view, &QWebEngineView::loadStarted, this, &LazyWebView::loadStarted);
        connect(m_view, &QWebEngineView::loadFinished, this, &LazyWebView::loadFinished);
        connect(m_view, &QWebEngineView::titleChanged, this, &LazyWebView::titleChanged);
        connect(m_view, &QWebEngineView::urlChanged, this, &LazyWebView::urlChanged);
    }
    return m_view;
}

void LazyWebView::Load(const QUrl& url) {
    View()->load(url);
}

void LazyWebView::LoadFile(const QString& path) {
    Load(QUrl::fromLocalFile(path));
}

QUrl LazyWebView::Url() const {
    return m_view ? m_view->url() : QUrl();
}

QString LazyWebView::Title() const {
    return m_view ? m_view->title() : QString();
}

} // namespace tf
