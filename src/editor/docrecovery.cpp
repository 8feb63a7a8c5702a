#include "editor/docrecovery.h"

#include "core/engine/clock.h"
#include "core/engine/registry.h"
#include "editor/coloring.h"
#include "editor/documents.h"
#include "editor/frmrecovery.h"
#include "editor/frmtemplate.h"
#include "editor/txtfile.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace tf {
namespace {

int g_pauseMs = 2000;
int g_maxWaitMs = 20000;
std::unique_ptr<RecoverySession> g_session;
RecoveryPrompt g_prompt;
int g_serial = 0;
QMetaObject::Connection g_opened;

// One per document window: its record's name and the write that waits for a pause.
class RecordKeeper : public QObject {
  public:
    explicit RecordKeeper(frmTemplate* window)
        : QObject(window), m_window(window), m_name("doc-" + QString::number(++g_serial)) {
        setObjectName("RecordKeeper");
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] { writeNow(); });
        connect(window->txtFile, &TxtFile::Changed, this, [this] { changed(); });
        connect(window, &frmTemplate::ModifiedChanged, this, [this](bool modified) {
            if (modified)
                changed();
            else
                drop();
        });
        connect(window, &frmTemplate::Closed, this, [this] { drop(); });
    }

    // True when the record now on disk holds the document's text.
    bool writeNow() {
        m_timer.stop();
        RecoverySession* s = g_session.get();
        if (!s || !m_window) return false;
        if (!m_window->IsModified()) {
            drop();
            return false;
        }
        RecoveryRecord r;
        r.path = m_window->FullPath();
        r.caption = m_window->Caption();
        r.format = m_window->Format();
        r.caret = m_window->txtFile->SelStart();
        r.saved = Now();
        r.text = m_window->txtFile->Text();
        // A record that cannot be written now is tried again at the next change.
        const bool ok = s->Write(m_name, r);
        m_written = ok || m_written;
        return ok;
    }

  private:
    // A change restarts the wait for a pause, unless the oldest unwritten change has
    // waited long enough.
    void changed() {
        if (!g_session) return;
        if (!m_timer.isActive()) m_waiting.start();
        const qint64 waited = m_waiting.elapsed();
        if (waited >= g_maxWaitMs) return; // the running wait ends soon enough
        m_timer.start(int(std::min<qint64>(g_pauseMs, g_maxWaitMs - waited)));
    }
    void drop() {
        m_timer.stop();
        if (m_written && g_session) g_session->Remove(m_name);
        m_written = false;
    }

    QPointer<frmTemplate> m_window;
    QString m_name;
    QTimer m_timer;
    QElapsedTimer m_waiting;
    bool m_written = false;
};

RecordKeeper* keeperOf(frmTemplate* w) {
    return w ? w->findChild<RecordKeeper*>("RecordKeeper", Qt::FindDirectChildrenOnly) : nullptr;
}

void keepWindow(frmTemplate* w) {
    if (w && !keeperOf(w)) new RecordKeeper(w);
}

} // namespace

bool StartDocumentRecovery(const QString& root) {
    if (g_session && g_session->Active()) return true;
    auto session = std::make_unique<RecoverySession>(root);
    if (!session->Start()) return false;
    g_session = std::move(session);
    g_opened = QObject::connect(Documents(), &DocumentTable::Opened, Documents(), &keepWindow);
    for (int slot = 1; slot <= SlotCount(); ++slot)
        keepWindow(DocumentWindow(slot));
    return true;
}

void EndDocumentRecovery() {
    if (g_session) g_session->End();
    AbandonDocumentRecovery();
}

void FinishDocumentRecovery() {
    bool modified = false;
    for (int slot = 1; slot <= SlotCount(); ++slot) {
        frmTemplate* w = DocumentWindow(slot);
        if (w && w->IsModified()) {
            WriteRecoveryRecordNow(w);
            modified = true;
        }
    }
    if (modified)
        AbandonDocumentRecovery();
    else
        EndDocumentRecovery();
}

void AbandonDocumentRecovery() {
    QObject::disconnect(g_opened);
    for (int slot = 1; slot <= SlotCount(); ++slot)
        if (frmTemplate* w = DocumentWindow(slot)) delete keeperOf(w);
    g_session.reset();
}

RecoverySession* DocumentRecoverySession() {
    return g_session.get();
}

void SetRecoveryDelays(int pauseMs, int maxWaitMs) {
    g_pauseMs = std::max(0, pauseMs);
    g_maxWaitMs = std::max(g_pauseMs, maxWaitMs);
}

bool WriteRecoveryRecordNow(frmTemplate* window) {
    RecordKeeper* k = keeperOf(window);
    return k && k->writeNow();
}

frmTemplate* RestoreRecoveryRecord(const RecoveryRecord& record) {
    frmTemplate* w = NewDocument();
    if (!w) return nullptr;
    w->txtFile->SetText(record.text);
    w->SetFormat(record.format);
    if (!record.path.isEmpty()) {
        w->SetFullPath(record.path);
        w->SetCaption(record.caption.isEmpty() ? DocFileNameOf(record.path) : record.caption);
    }
    w->SetModified(true);
    if (ColorTagsOnOpenOn()) {
        ActivateDocument(w);
        ColorizeDocument(false);
    }
    w->txtFile->SetSelStart(record.caret);
    return w;
}

void SetRecoveryPrompt(RecoveryPrompt prompt) {
    g_prompt = std::move(prompt);
}

int OfferRecovery() {
    const QString root = g_session ? g_session->Root() : DefaultRecoveryRoot();
    RecoveryClaim claim(root, g_session ? g_session->Id() : QString());
    if (claim.Records().isEmpty()) return 0;
    const QList<RecoveryRecord> records = claim.Records();
    const RecoveryChoice choice = g_prompt ? g_prompt(records) : AskRecoveryChoice(records);
    if (choice == RecoveryChoice::Discard) claim.DiscardAll();
    if (choice != RecoveryChoice::Restore) return 0;
    int restored = 0;
    // Oldest first, so that the newest ends in front.
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        frmTemplate* w = RestoreRecoveryRecord(*it);
        if (!w) break; // no more windows: the rest stays for a later start
        // The old record goes only once the document keeps a record of its own.
        if (WriteRecoveryRecordNow(w)) claim.Remove(*it);
        ++restored;
    }
    if (TxtFile* ed = ActiveEditor()) ed->setFocus();
    return restored;
}

} // namespace tf
