// Writes the edit journals of a recovery folder (see core/engine/journal.h) on threads
// of its own, so that no keystroke waits for a disk: the caller hands over a record's
// base once and then only what each edit changed, and returns at once.
//
// One thread appends entries to the journals as they arrive, so that a copy of the
// program killed at any moment leaves every entry handed over before that moment (less
// any still queued, which is a matter of microseconds). A second thread makes them
// durable (fsync) at once after a pause and at most every SyncInterval while edits
// keep coming, so that a power cut loses no more than about that interval; a slow disk
// never holds the appends up. A third thread writes bases: the first one of a record,
// and the compacted ones that replace a journal grown past its limit, so that a large
// page's base never holds the entries up either.
#pragma once

#include "core/engine/journal.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

class QFile;

namespace tf {

class JournalWriter {
  public:
    explicit JournalWriter(const QString& folder);
    // Stops without writing what is still queued (see Stop).
    ~JournalWriter();
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;

    QString Folder() const { return m_folder; }

    // Starts the record `name` (unique in the folder) from its state at that moment.
    void Start(const QString& name, JournalState base);
    // One edit operation after the base, or after the entry appended before it. Its
    // sequence number is given here.
    void Append(const QString& name, JournalEntry entry);
    // Ends the record and deletes its files.
    void Drop(const QString& name);

    // Waits until everything handed over so far is written and durable. False when a
    // live record could not be written (Failed).
    bool Sync();
    // A write of the record failed: what is on disk no longer follows the document.
    bool Failed(const QString& name) const;
    // Stops the threads. drain: writes and syncs everything queued first (the records
    // stay for the next start); otherwise what is queued is dropped.
    void Stop(bool drain);

    // Limits: the longest time an entry waits before it is synced while edits keep
    // coming (ms), and the smallest journal compacted into a new base (bytes; a journal
    // is compacted once it is larger than this and larger than its base).
    void SetSyncInterval(int ms);
    void SetCompactionSize(qint64 bytes);

  private:
    struct Op {
        enum Kind { Start, Append, Drop } kind;
        QString name;
        JournalEntry entry;
    };
    struct Job {
        enum Kind { Base, Compact } kind;
        QString name;
        int gen = 1;
        qint64 seq = 0;
        JournalState state;
    };
    struct Shared {
        bool alive = true;
        bool failed = false;
        bool compacting = false;
        qint64 baseBytes = 0;
    };
    // A journal file as the syncing thread holds it (a descriptor of its own).
    struct SyncTarget {
        QString name;
        int fd = -1;
        bool dirty = false;   // written since its last sync
        bool created = true;  // its folder entry is not yet synced
        bool closing = false; // closed by the writer: one last sync, then it goes
        bool discard = false; // its record was dropped: it goes unsynced
    };
    struct Open; // the writer thread's journal file of a record

    void writerLoop();
    void syncerLoop();
    void compactorLoop();
    void append(Open& j, const QString& name, JournalEntry& entry);
    void closeJournal(Open& j, bool discard);
    void closeJournalLocked(Open& j, bool discard);
    bool quiet() const;
    void writeBase(const Job& job);
    void compact(const Job& job);
    bool installBase(const QString& name, int gen, const JournalState& state, bool syncFirst);
    void removeFiles(const QString& name, int belowGen);
    void fail(const QString& name);

    const QString m_folder;
    mutable std::mutex m_mutex;
    std::condition_variable m_wakeWriter;
    std::condition_variable m_wakeSyncer;
    std::condition_variable m_wakeCompactor;
    std::condition_variable m_idle;
    std::deque<Op> m_ops;
    std::deque<Job> m_jobs;
    std::map<QString, Shared> m_records;
    std::map<quint64, SyncTarget> m_targets;
    quint64 m_nextTarget = 1;
    bool m_writerBusy = false;
    bool m_syncerBusy = false;
    bool m_compactorBusy = false;
    int m_syncWaiters = 0;
    bool m_stop = false;
    bool m_drain = false;
    bool m_writerDone = false;
    int m_syncIntervalMs = 300;
    qint64 m_compactionSize = 4 * 1024 * 1024;
    // Renames into place and deletions of a record's files.
    std::mutex m_files;
    std::map<QString, std::unique_ptr<Open>> m_open; // writer thread only
    std::thread m_writer;
    std::thread m_syncer;
    std::thread m_compactor;
};

} // namespace tf
