/*
 * Runs Live Preview with one follower object, created on first use and never deleted, which ties a
 * document to the internal browser. Starting opens and tiles the browser, then, after each pause
 * in typing, stores the editor's UTF-8 text under the document's path and navigates to that path's
 * live-preview address. A RefreshGate lets one load run at a time and asks for one more when the
 * text changed meanwhile, and a 15 s timeout resets it. Following stops when the document or
 * browser closes, the browser leaves the live-preview address, or the command is turned off.
 */
#include "preview/livepreview.h"

#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/registry.h"
#include "core/frame.h"
#include "core/webview.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "editor/txtfile.h"
#include "preview/engine/livepreview.h"
#include "preview/frmbrowser.h"
#include "preview/livepreviewscheme.h"
#include "preview/registration.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

namespace tf {
namespace {

// A refresh that hears nothing back for this long is given up (ms).
constexpr int kRefreshTimeoutMs = 15000;

class LiveFollower : public QObject {
  public:
    LiveFollower() {
        m_pause.setSingleShot(true);
        m_pause.setInterval(LivePreviewPauseMs);
        connect(&m_pause, &QTimer::timeout, this, &LiveFollower::refresh);
        m_timeout.setSingleShot(true);
        m_timeout.setInterval(kRefreshTimeoutMs);
        // A load that never finishes would keep the gate busy forever; resetting it lets the next
        // pause in typing refresh again.
        connect(&m_timeout, &QTimer::timeout, this, [this] {
            m_gate.Reset();
            m_restoreScroll = false;
        });
    }

    frmTemplate* Document() const { return m_doc; }

    bool Start(frmTemplate* doc) {
        if (!doc) return false;
        // Following a new document first ends the old one, which forgets its stored text.
        if (m_doc) Stop();
        m_doc = doc;
        m_path = pagePath();
        // Each change restarts the single-shot pause, so refresh runs only after
        // LivePreviewPauseMs without a change.
        connect(doc, &frmTemplate::ContentChanged, this, [this] { m_pause.start(); });
        connect(doc, &frmTemplate::Closed, this, &LiveFollower::Stop);

        frmBrowser* browser = frmBrowser::Open();
        m_browser = browser;
        browser->TileVert();
        connect(browser, &QObject::destroyed, this, &LiveFollower::Stop);
        connect(browser->brwWebBrowser, &LazyWebView::loadFinished, this,
                &LiveFollower::loadFinished);
        // Sent elsewhere (View, Open, Home): the browser no longer follows the text.
        connect(browser->brwWebBrowser, &LazyWebView::urlChanged, this, [this](const QUrl& url) {
            if (LivePreviewPath(url).isEmpty()) Stop();
        });
        if (FrameInterface* f = Frame()) f->SetItemChecked(cmd::mnuLivePreviewItem, true);
        // Reset first, so that an earlier load cannot hold back this first refresh.
        m_gate.Reset();
        refresh();
        // The document keeps the keyboard.
        if (QMdiSubWindow* sub = doc->SubWindow())
            if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
        ActivateDocument(doc);
        doc->FocusEditor();
        return true;
    }

    void Stop() {
        // A second call does nothing, because both pointers are already null.
        if (!m_doc && !m_browser) return;
        // Only this object's connections are removed; other receivers of the document and the view
        // keep theirs.
        if (m_doc) m_doc->disconnect(this);
        if (m_browser) {
            m_browser->disconnect(this);
            m_browser->brwWebBrowser->disconnect(this);
        }
        m_doc = nullptr;
        m_browser = nullptr;
        m_pause.stop();
        m_timeout.stop();
        m_gate.Reset();
        m_restoreScroll = false;
        if (!m_path.isEmpty()) ForgetLivePreviewText(m_path);
        m_path.clear();
        if (FrameInterface* f = Frame()) f->SetItemChecked(cmd::mnuLivePreviewItem, false);
    }

  private:
    // Where the document is shown: its file, or a name in the default folder.
    QString pagePath() const {
        const QString full = m_doc->FullPath();
        return full.isEmpty() ? UnsavedPreviewPath(DefaultDirValue(), m_doc->Caption()) : full;
    }

    // Typing paused (or following began).
    void refresh() {
        if (m_doc && m_browser && m_gate.Request()) begin();
    }

    void begin() {
        m_timeout.start();
        LazyWebView* view = m_browser->brwWebBrowser;
        const QString path = pagePath();
        if (path != m_path) { // saved under a new name
            ForgetLivePreviewText(m_path);
            m_path = path;
        }
        // A fresh load is needed when the browser shows another page or is still loading; only an
        // idle view of this document has a scroll position worth keeping.
        if (view->Url() != LivePreviewUrl(m_path) || m_browser->Busy()) {
            load();
            return;
        }
        // The page shown is the document's: it comes back where the reader left it.
        QPointer<LiveFollower> self(this);
        // The position is read asynchronously and the load runs in the callback; an answer that is
        // not two numbers reloads without restoring the position.
        view->RunJavaScript("[window.scrollX, window.scrollY]", [self](const QVariant& v) {
            if (!self || !self->m_doc) return;
            const QVariantList xy = v.toList();
            if (xy.size() == 2) {
                self->m_scroll = QPoint(xy[0].toInt(), xy[1].toInt());
                self->m_restoreScroll = true;
            }
            self->load();
        });
    }

    void load() {
        if (!m_doc || !m_browser) return;
        // QByteArrayView does not own its bytes, so they are copied before being stored.
        const QByteArrayView bytes = m_doc->txtFile->Utf8Text();
        SetLivePreviewText(m_path, QByteArray(bytes.data(), bytes.size()));
        m_browser->NavigateUrl(LivePreviewUrl(m_path));
    }

    void loadFinished() {
        // A load the follower did not start, found while the gate is idle, is ignored.
        if (!m_doc || !m_browser || !m_gate.Busy()) return;
        m_timeout.stop();
        if (m_restoreScroll) {
            m_restoreScroll = false;
            m_browser->brwWebBrowser->RunJavaScript(
                QString("window.scrollTo(%1, %2);").arg(m_scroll.x()).arg(m_scroll.y()));
        }
        // The text changed while the page loaded: once more, with the newest text.
        if (m_gate.Finished()) begin();
    }

    QPointer<frmTemplate> m_doc;
    QPointer<frmBrowser> m_browser;
    QString m_path;
    QTimer m_pause;
    QTimer m_timeout;
    RefreshGate m_gate;
    QPoint m_scroll;
    bool m_restoreScroll = false;
};

LiveFollower& follower() {
    static LiveFollower* f = new LiveFollower;
    return *f;
}

} // namespace

void RegisterLivePreviewCommands(CommandRegistry& commands) {
    commands.Register(cmd::mnuLivePreviewItem, [] {
        RunGuarded("MDITagforge.mnuLivePreviewItem_Click",
                   [] { SetLivePreview(!LivePreviewOn()); });
    });
}

bool SetLivePreview(bool on) {
    if (!on) {
        follower().Stop();
        return true;
    }
    // Returns false, and nothing starts, when there is no active document window.
    return follower().Start(ActiveDocumentWindow());
}

bool LivePreviewOn() {
    return follower().Document() != nullptr;
}

frmTemplate* LivePreviewDocument() {
    return follower().Document();
}

} // namespace tf
