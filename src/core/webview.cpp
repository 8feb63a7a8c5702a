#include "core/webview.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QOpenGLContext>
#include <QVBoxLayout>

#include <dlfcn.h>

// Qt's own hooks for the context every OpenGL context of the program shares resources
// with. The browser engine needs one; Qt makes it at start only when asked before the
// application exists, which would load the OpenGL driver into every start.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace tf {
namespace {

bool g_started = false;

// The folder of the library this code is in (the UI library, or the program that links
// it statically).
QString ownFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&LoadWebPart), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QString();
}

// What Qt WebEngine does when it is linked: a shared context made before its first
// view, so its pages can be drawn with OpenGL. The engine needs the context object even
// where no OpenGL driver can make it (offscreen): it then draws in software.
void prepareSharedContext() {
    if (qt_gl_global_share_context()) return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

WebPart* loadPart(QString& error) {
    using Entry = WebPart* (*)();
    QStringList tried;
    QStringList folders = {ownFolder(), QCoreApplication::applicationDirPath()};
    folders.removeAll(QString());
    folders.removeDuplicates();
    prepareSharedContext();
    for (const QString& folder : folders) {
        const QString path = folder + "/" + WebPartFileName;
        if (!QFileInfo::exists(path)) {
            tried << path + ": not found";
            continue;
        }
        // Never unloaded: the engine keeps threads and handlers of its own.
        QLibrary library(path);
        if (!library.load()) {
            tried << library.errorString();
            continue;
        }
        auto entry = reinterpret_cast<Entry>(library.resolve(WebPartEntry));
        if (WebPart* part = entry ? entry() : nullptr) return part;
        tried << path + ": not a web part";
    }
    error = tried.join('\n');
    return nullptr;
}

} // namespace

WebPart* LoadWebPart(QString* error) {
    static bool tried = false;
    static WebPart* part = nullptr;
    static QString failure;
    if (!tried) {
        tried = true;
        part = loadPart(failure);
    }
    if (error) *error = failure;
    return part;
}

bool WebEngineStarted() {
    return g_started;
}

LazyWebView::LazyWebView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

WebPane* LazyWebView::View() {
    if (m_pane || m_missing) return m_pane;
    QString error;
    WebPart* part = LoadWebPart(&error);
    if (!part) {
        m_missing = new QLabel(
            "The web view cannot be shown: its part could not be loaded.\n\n" + error, this);
        m_missing->setObjectName("lblWebViewMissing");
        m_missing->setWordWrap(true);
        m_missing->setAlignment(Qt::AlignCenter);
        layout()->addWidget(m_missing);
        return nullptr;
    }
    g_started = true;
    m_pane = part->CreatePane(this);
    layout()->addWidget(m_pane);
    setFocusProxy(m_pane);
    connect(m_pane, &WebPane::loadStarted, this, &LazyWebView::loadStarted);
    connect(m_pane, &WebPane::loadFinished, this, &LazyWebView::loadFinished);
    connect(m_pane, &WebPane::titleChanged, this, &LazyWebView::titleChanged);
    connect(m_pane, &WebPane::urlChanged, this, &LazyWebView::urlChanged);
    return m_pane;
}

void LazyWebView::Load(const QUrl& url) {
    if (WebPane* pane = View())
        pane->Load(url);
    else
        emit loadFinished(false);
}

void LazyWebView::LoadFile(const QString& path) {
    Load(QUrl::fromLocalFile(path));
}

QUrl LazyWebView::Url() const {
    return m_pane ? m_pane->Url() : QUrl();
}

QString LazyWebView::Title() const {
    return m_pane ? m_pane->Title() : QString();
}

void LazyWebView::Back() {
    if (m_pane) m_pane->Back();
}

void LazyWebView::Forward() {
    if (m_pane) m_pane->Forward();
}

void LazyWebView::Reload() {
    if (m_pane) m_pane->Reload();
}

void LazyWebView::Stop() {
    if (m_pane) m_pane->Stop();
}

void LazyWebView::RunJavaScript(const QString& script,
                                const std::function<void(const QVariant&)>& done) {
    if (m_pane) m_pane->RunJavaScript(script, done);
}

} // namespace tf
