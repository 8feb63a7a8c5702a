// The web part: the page view on Qt WebEngine. Only files in this folder may use the
// browser engine; they build the library libtf_web.so, which the program loads the
// first time a page is shown (preview/webview.h).
#pragma once

#include "core/webview.h"

class QWebEnginePage;
class QWebEngineView;

namespace tf {

// A page with quiet script dialogs and no console output.
QWebEnginePage* CreateQuietPage(QObject* parent);

class EnginePane : public WebPane {
    Q_OBJECT
  public:
    explicit EnginePane(QWidget* parent = nullptr);

    QWebEngineView* EngineView() const { return m_view; }

    void Load(const QUrl& url) override;
    QUrl Url() const override;
    QString Title() const override;
    bool CanGoBack() const override;
    bool CanGoForward() const override;
    void Back() override;
    void Forward() override;
    void Reload() override;
    void Stop() override;
    void RunJavaScript(const QString& script,
                       const std::function<void(const QVariant&)>& done) override;

  private:
    QWebEngineView* m_view = nullptr;
};

} // namespace tf
