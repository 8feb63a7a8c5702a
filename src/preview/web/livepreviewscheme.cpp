#include "preview/web/livepreviewscheme.h"

#include "preview/livepreviewscheme.h"

#include "preview/engine/livepreview.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

namespace tf {
namespace {

class LivePreviewHandler : public QWebEngineUrlSchemeHandler {
  public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        if (job->requestMethod() != "GET") {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        const QString path = LivePreviewPath(job->requestUrl());
        if (path.isEmpty()) {
            job->fail(QWebEngineUrlRequestJob::UrlInvalid);
            return;
        }
        QIODevice* device = nullptr;
        QByteArray type;
        QByteArray text;
        if (LivePreviewTextOf(path, &text)) {
            auto* buffer = new QBuffer;
            buffer->setData(text);
            device = buffer;
            type = "text/html;charset=utf-8";
        } else {
            const QFileInfo info(path);
            if (!info.isFile()) {
                job->fail(QWebEngineUrlRequestJob::UrlNotFound);
                return;
            }
            device = new QFile(path);
            type = QMimeDatabase()
                       .mimeTypeForFile(info, QMimeDatabase::MatchExtension)
                       .name()
                       .toUtf8();
        }
        if (!device->open(QIODevice::ReadOnly)) {
            delete device;
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        // The engine reads the device on a thread of its own until the job is gone.
        QObject::connect(job, &QObject::destroyed, device, &QObject::deleteLater);
        job->reply(type, device);
    }
};

} // namespace

void RegisterLivePreviewScheme() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    QWebEngineUrlScheme scheme(LivePreviewScheme);
    // Relative addresses resolve as in a local path.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Local content, as a file: pages from the network cannot reach it; the page may
    // use file addresses as a local page can.
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

void InstallLivePreviewScheme(QWebEngineProfile* profile) {
    if (!profile || profile->urlSchemeHandler(LivePreviewScheme)) return;
    profile->installUrlSchemeHandler(LivePreviewScheme, new LivePreviewHandler(profile));
}

} // namespace tf
