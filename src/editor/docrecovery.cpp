#include "editor/docrecovery.h"

#include "core/activeeditor.h"
#include "core/engine/clock.h"
#include "core/engine/generic.h"
#include "core/engine/journalwriter.h"
#include "core/engine/registry.h"
#include "editor/coloring.h"
#include "editor/documents.h"
#include "editor/frmrecovery.h"
#include "editor/frmtemplate.h"
#include "editor/txtfile.h"

#include <QElapsedTimer>
#include <QPointer>
#include <algorithm>
#include <cstring>
#include <memory>

namespace tf {
namespace {

std::unique_ptr<RecoverySession> g_session;
std::unique_ptr<JournalWriter> g_journal;
RecoveryPrompt g_prompt;
int g_serial = 0;
int g_syncIntervalMs = 300;
QMetaObject::Connection g_opened;
// How long a record that could not be written waits before it is started afresh.
constexpr int kRetryMs = 5000;

// The editor's text as its UTF-8 bytes, copied straight from its buffer (both sides of
// its gap, without moving it).
QByteArray editorBytes(TxtFile* ed) {
    const long length = ed->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const long gap =
        std::clamp<long>(ed->SendScintilla(QsciScintillaBase::SCI_GETGAPPOSITION), 0, length);
    QByteArray out(length, Qt::Uninitialized);
    if (gap > 0)
        std::memcpy(out.data(),
                    reinterpret_cast<const char*>(
                        ed->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, 0L, gap)),
                    size_t(gap));
    if (length > gap)
        std::memcpy(out.data() + gap,
                    reinterpret_cast<const char*>(ed->SendScintilla(
                        QsciScintillaBase::SCI_GETRANGEPOINTER, gap, length - gap)),
                    size_t(length - gap));
    return out;
}

// One per document window. While the document is modified it keeps a record: the text
// once when the record starts, then every edit the editor reports (position, bytes
// removed, bytes inserted), handed to the journal's threads after each operation.
class RecordKeeper : public QObject {
  public:
    explicit RecordKeeper(frmTemplate* window) : QObject(window), m_window(window) {
        setObjectName("RecordKeeper");
        connect(window->txtFile, &QsciScintillaBase::SCN_MODIFIED, this, &RecordKeeper::edited);
        connect(window->txtFile, &TxtFile::Changed, this, [this] { handOver(); });
        connect(window, &frmTemplate::ModifiedChanged, this, [this](bool modified) {
            if (!modified) {
                drop();
                return;
            }
            // Once the operation that modified the document is over: opening a file sets
            // its text and then takes it as saved, which needs no record.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_window && m_window->IsModified()) start();
                },
                Qt::QueuedConnection);
        });
        connect(window, &frmTemplate::Closed, this, [this] { drop(); });
        if (window->IsModified()) start();
    }

    // Hands over everything up to this moment (a record not yet begun begins now).
    // False when the document needs no record.
    bool bringUpToDate() {
        if (!g_journal || !m_window) return false;
        if (!m_window->IsModified()) {
            drop();
            return false;
        }
        if (m_name.isEmpty() || g_journal->Failed(m_name)) restart();
        handOver();
        return true;
    }

    // Brings the record up to date and waits until it is on disk. True when it is.
    bool writeNow() { return bringUpToDate() && g_journal->Sync() && !g_journal->Failed(m_name); }

  private:
    RecordFields fields() const {
        return {m_window->FullPath(), m_window->Caption(), m_window->Format()};
    }

    void start() {
        if (!g_journal || !m_window || !m_name.isEmpty()) return;
        m_name = "doc-" + QString::number(++g_serial);
        m_pending.clear();
        m_unread = 0;
        JournalState s;
        s.fields = m_fields = fields();
        s.caret = m_window->txtFile->SelStart();
        s.saved = Now();
        s.text = editorBytes(m_window->txtFile);
        g_journal->Start(m_name, std::move(s));
    }

    void drop() {
        if (!m_name.isEmpty() && g_journal) g_journal->Drop(m_name);
        m_name.clear();
        m_pending.clear();
        m_unread = 0;
    }

    void restart() {
        m_retry.start();
        drop();
        start();
    }

    // The editor reports a change before it makes it (colouring is no change), and an
    // insertion without its bytes: they are read once it is made, which is by the next
    // report or the end of the operation, as nothing else changes the text before.
    void edited(int pos, int type, const char*, int length) {
        if (m_name.isEmpty() || length <= 0) return;
        readInserted();
        if (type & QsciScintillaBase::SC_MOD_BEFOREINSERT) {
            // Typing on from the last change (or replacing what it deleted) joins it.
            if (m_pending.isEmpty() ||
                pos != m_pending.last().pos + m_pending.last().inserted.size())
                m_pending.append(TextEdit{pos, 0, {}});
            m_unread = length;
        } else if (type & QsciScintillaBase::SC_MOD_BEFOREDELETE) {
            m_pending.append(TextEdit{pos, length, {}});
        }
    }

    // The bytes of the last insertion, at the end of the last pending edit.
    void readInserted() {
        if (m_unread <= 0 || m_pending.isEmpty()) return;
        TextEdit& t = m_pending.last();
        const long from = long(t.pos + t.inserted.size());
        const qsizetype known = t.inserted.size();
        t.inserted.resize(known + m_unread + 1); // the editor adds a terminating 0
        m_window->txtFile->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, from,
                                         from + long(m_unread), t.inserted.data() + known);
        t.inserted.chop(1);
        m_unread = 0;
    }

    // After each operation: its changes, the caret and the time become one entry.
    void handOver() {
        if (m_name.isEmpty() || !g_journal || !m_window) return;
        if (g_journal->Failed(m_name)) {
            if (!m_retry.isValid() || m_retry.hasExpired(kRetryMs)) restart();
            return;
        }
        readInserted();
        if (m_pending.isEmpty()) return;
        JournalEntry e;
        e.edits = std::move(m_pending);
        m_pending.clear();
        e.caret = m_window->txtFile->SelStart();
        e.time = Now().toMSecsSinceEpoch();
        const RecordFields now = fields();
        if (!(now == m_fields)) {
            e.hasFields = true;
            e.fields = m_fields = now;
        }
        g_journal->Append(m_name, std::move(e));
    }

    QPointer<frmTemplate> m_window;
    QString m_name; // the record's name while there is one
    RecordFields m_fields;
    QList<TextEdit> m_pending;
    qint64 m_unread = 0; // bytes inserted by the last pending edit, not yet read
    QElapsedTimer m_retry;
};

RecordKeeper* keeperOf(frmTemplate* w) {
    return w ? w->findChild<RecordKeeper*>("RecordKeeper", Qt::FindDirectChildrenOnly) : nullptr;
}

void keepWindow(frmTemplate* w) {
    if (w && !keeperOf(w)) new RecordKeeper(w);
}

// Stops keeping records; drain: every record is brought up to date and written first.
void stopKeeping(bool drain) {
    QObject::disconnect(g_opened);
    if (drain)
        for (int slot = 1; slot <= SlotCount(); ++slot)
            if (RecordKeeper* k = keeperOf(DocumentWindow(slot))) k->bringUpToDate();
    if (g_journal) g_journal->Stop(drain);
    for (int slot = 1; slot <= SlotCount(); ++slot)
        if (frmTemplate* w = DocumentWindow(slot)) delete keeperOf(w);
    g_journal.reset();
}

} // namespace

bool StartDocumentRecovery(const QString& root) {
    if (g_session && g_session->Active()) return true;
    auto session = std::make_unique<RecoverySession>(root);
    if (!session->Start()) return false;
    g_session = std::move(session);
    g_journal = std::make_unique<JournalWriter>(g_session->Folder());
    g_journal->SetSyncInterval(g_syncIntervalMs);
    g_opened = QObject::connect(Documents(), &DocumentTable::Opened, Documents(), &keepWindow);
    for (int slot = 1; slot <= SlotCount(); ++slot)
        keepWindow(DocumentWindow(slot));
    return true;
}

void EndDocumentRecovery() {
    stopKeeping(false);
    if (g_session) g_session->End();
    g_session.reset();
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
    stopKeeping(true);
    g_session.reset();
}

RecoverySession* DocumentRecoverySession() {
    return g_session.get();
}

JournalWriter* DocumentRecoveryJournal() {
    return g_journal.get();
}

void SetRecoverySyncInterval(int ms) {
    g_syncIntervalMs = std::max(0, ms);
    if (g_journal) g_journal->SetSyncInterval(g_syncIntervalMs);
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
        w->SetCaption(record.caption.isEmpty() ? FileNameOf(record.path) : record.caption);
    }
    w->SetModified(true);
    if (ColorTagsOnOpenOn()) ColorizeDocument(w->txtFile, false);
    w->txtFile->SetSelStart(record.caret);
    return w;
}

void SetRecoveryPrompt(RecoveryPrompt prompt) {
    g_prompt = std::move(prompt);
}

int OfferRecovery() {
    const QString root = g_session ? g_session->Root() : DefaultRecoveryRoot();
    RecoveryClaim claim(root, g_session ? g_session->Id() : QString());
    if (claim.Records().isEmpty() && claim.Unreadable().isEmpty()) return 0;
    const RecoveryOffer offer{claim.Records(), claim.Unreadable()};
    const QList<RecoveryRecord>& records = offer.records;
    const RecoveryChoice choice = g_prompt ? g_prompt(offer) : AskRecoveryChoice(offer);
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
    FocusActiveEditor();
    return restored;
}

} // namespace tf
