/*
 * Three background threads share m_mutex and do the disk work queued by the public calls, which
 * only lock, queue and notify. The writer swaps out the Start/Append/Drop operations and appends
 * each entry to its record's journal for the current generation. The syncer fdatasyncs the
 * writer's journals through descriptors of its own. The compactor writes bases, both first ones
 * and compacted ones. Each thread clears its busy flag and notifies m_idle when its queue is
 * empty, and Sync waits for that through quiet(). m_files makes a record's file deletions and base
 * renames happen one after the other, so a dropped record never gets a base renamed in after its
 * files were removed.
 */
#include "core/engine/journalwriter.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tf {
namespace {

using Clock = std::chrono::steady_clock;

bool syncFile(QFile& f) {
#ifdef Q_OS_UNIX
    // fdatasync writes the file's data and the metadata needed to read it back. Off Unix, only
    // Qt's own buffer is flushed to the system.
    return ::fdatasync(f.handle()) == 0;
#else
    return f.flush();
#endif
}

int dupHandle(QFile& f) {
#ifdef Q_OS_UNIX
    // F_DUPFD_CLOEXEC gives the lowest free descriptor that shares the open file with QFile's, and
    // a child process does not inherit it. The result is -1 on failure and always -1 off Unix.
    return ::fcntl(f.handle(), F_DUPFD_CLOEXEC, 0);
#else
    Q_UNUSED(f);
    return -1;
#endif
}

bool syncDescriptor(int fd) {
#ifdef Q_OS_UNIX
    return ::fdatasync(fd) == 0;
#else
    Q_UNUSED(fd);
    // Off Unix this answers true, so no record is marked failed for want of fdatasync.
    return true;
#endif
}

void closeDescriptor(int fd) {
#ifdef Q_OS_UNIX
    ::close(fd);
#else
    Q_UNUSED(fd);
#endif
}

// Replaces `to` by `from` in one step.
bool renameOver(const QString& from, const QString& to) {
    // QFile::encodeName gives the paths in the local file-system encoding that the C library
    // expects. std::rename returns 0 on success.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

// gen starts at 1, matching the Base job that Start queues. nextSeq is never reset, so entries are
// numbered 1, 2, … across generations. bytes counts only the current generation.
struct JournalWriter::Open {
    QFile file;
    int gen = 1;
    qint64 nextSeq = 1;
    qint64 bytes = 0;   // written to this generation's journal
    quint64 target = 0; // the syncing thread's copy of the file (0: none)
};

// The loops only read members declared before the thread members, so those members exist before
// each thread runs.
JournalWriter::JournalWriter(const QString& folder) : m_folder(folder) {
    m_writer = std::thread([this] { writerLoop(); });
    m_syncer = std::thread([this] { syncerLoop(); });
    m_compactor = std::thread([this] { compactorLoop(); });
}

JournalWriter::~JournalWriter() {
    // Queued work is dropped, and open journals are closed with discard, so the syncer closes
    // their descriptors without syncing.
    Stop(false);
}

void JournalWriter::Start(const QString& name, JournalState base) {
    // Seq 0 places the base before every entry, so the first Append gets 1.
    base.seq = 0;
    std::lock_guard lk(m_mutex);
    if (m_stop) return;
    // baseBytes delays compaction. With a 10 MB base and a 4 MB compaction size, the journal is
    // compacted only after it passes 10 MB.
    m_records[name] = Shared{true, false, false, base.text.size()};
    m_ops.push_back(Op{Op::Start, name, {}});
    // The writer's Open and the compactor's generation-1 base start in parallel.
    m_jobs.push_back(Job{Job::Base, name, 1, 0, std::move(base)});
    m_wakeWriter.notify_one();
    m_wakeCompactor.notify_one();
}

void JournalWriter::Append(const QString& name, JournalEntry entry) {
    std::lock_guard lk(m_mutex);
    if (m_stop) return;
    // Appends for a name the writer has no Open for, or whose record is dropped or failed, are
    // skipped there.
    m_ops.push_back(Op{Op::Append, name, std::move(entry)});
    m_wakeWriter.notify_one();
}

void JournalWriter::Drop(const QString& name) {
    std::lock_guard lk(m_mutex);
    auto it = m_records.find(name);
    if (it == m_records.end()) return;
    // alive goes false at once, so a base install or append in flight stops. The writer later
    // removes the files and erases the record.
    it->second.alive = false;
    std::erase_if(m_jobs, [&](const Job& j) { return j.name == name; });
    m_ops.push_back(Op{Op::Drop, name, {}});
    m_wakeWriter.notify_one();
}

bool JournalWriter::Sync() {
    std::unique_lock lk(m_mutex);
    if (m_stop) return false;
    ++m_syncWaiters; // the syncing thread waits for no interval meanwhile
    m_wakeSyncer.notify_one();
    // Returns early when Stop is called meanwhile.
    m_idle.wait(lk, [this] { return m_stop || quiet(); });
    --m_syncWaiters;
    // Failures of dropped records do not count.
    return std::none_of(m_records.begin(), m_records.end(),
                        [](const auto& r) { return r.second.alive && r.second.failed; });
}

// Nothing queued, nothing being done, nothing written that is not synced.
bool JournalWriter::quiet() const {
    // A closing target still waits for its last sync, so it keeps Sync waiting.
    return m_ops.empty() && !m_writerBusy && m_jobs.empty() && !m_compactorBusy && !m_syncerBusy &&
           std::none_of(m_targets.begin(), m_targets.end(),
                        [](const auto& t) { return t.second.dirty || t.second.closing; });
}

bool JournalWriter::Failed(const QString& name) const {
    std::lock_guard lk(m_mutex);
    auto it = m_records.find(name);
    // An unknown name answers false.
    return it != m_records.end() && it->second.failed;
}

void JournalWriter::Stop(bool drain) {
    {
        std::lock_guard lk(m_mutex);
        if (!drain) {
            m_ops.clear();
            m_jobs.clear();
        } else {
            // A compaction can wait for the next run: the journal it would replace stays.
            std::erase_if(m_jobs, [](const Job& j) { return j.kind == Job::Compact; });
        }
        // m_stop is set under the same lock that empties the queues, so Start and Append after
        // this are ignored.
        m_stop = true;
        m_drain = drain;
        m_wakeWriter.notify_all();
        m_wakeCompactor.notify_all();
        m_idle.notify_all();
    }
    // The writer goes first: at its end it closes every journal, and while draining it may still
    // queue Compact jobs, which compact skips once m_stop is set.
    if (m_writer.joinable()) m_writer.join();
    if (m_compactor.joinable()) m_compactor.join();
    {
        // The syncing thread ends once it has synced (or dropped) the writer's last files.
        std::lock_guard lk(m_mutex);
        m_writerDone = true;
        m_wakeSyncer.notify_all();
    }
    // The syncer is joined last, because its loop ends only after m_writerDone and once no target
    // has work left.
    if (m_syncer.joinable()) m_syncer.join();
}

void JournalWriter::SetSyncInterval(int ms) {
    std::lock_guard lk(m_mutex);
    // 0 syncs each batch at once.
    m_syncIntervalMs = std::max(0, ms);
}

void JournalWriter::SetCompactionSize(qint64 bytes) {
    std::lock_guard lk(m_mutex);
    // 0 compacts a journal as soon as it passes its base size.
    m_compactionSize = std::max<qint64>(0, bytes);
}

// ---------------------------------------------------------------------------- writer

void JournalWriter::writerLoop() {
    std::unique_lock lk(m_mutex);
    for (;;) {
        if (m_ops.empty()) {
            m_writerBusy = false;
            // Busy is cleared and waiters are told before the stop check, so Sync sees the writer
            // quiet. The loop leaves only with an empty queue, so when draining every queued op is
            // carried out.
            m_idle.notify_all();
            if (m_stop) break;
            m_wakeWriter.wait(lk);
            continue;
        }
        std::deque<Op> ops;
        // The whole batch is taken, so callers keep queuing while the writer writes.
        ops.swap(m_ops);
        m_writerBusy = true;
        lk.unlock();
        for (Op& op : ops) {
            if (op.kind == Op::Start) {
                m_open[op.name] = std::make_unique<Open>();
            } else if (op.kind == Op::Append) {
                auto it = m_open.find(op.name);
                if (it != m_open.end()) append(*it->second, op.name, op.entry);
            } else {
                if (auto it = m_open.find(op.name); it != m_open.end()) {
                    // A dropped journal is discarded, not synced.
                    closeJournal(*it->second, true);
                    m_open.erase(it);
                }
                {
                    std::lock_guard files(m_files);
                    // INT_MAX removes every file matching the name's pattern. m_files keeps a
                    // concurrent installBase rename from landing after this.
                    removeFiles(op.name, INT_MAX);
                }
                std::lock_guard l(m_mutex);
                // The record is erased last, so alive false stays visible until its files are
                // gone.
                m_records.erase(op.name);
            }
        }
        lk.lock();
    }
    lk.unlock();
    for (auto& [name, j] : m_open)
        closeJournal(*j, !m_drain);
    m_open.clear();
}

void JournalWriter::append(Open& j, const QString& name, JournalEntry& entry) {
    qint64 limit = 0;
    {
        std::lock_guard lk(m_mutex);
        auto it = m_records.find(name);
        // A failed record takes no more entries, so its files stay as they were when it failed.
        if (it == m_records.end() || !it->second.alive || it->second.failed) return;
        // -1 means no limit while a compaction runs, so no second one is queued.
        limit = it->second.compacting ? -1 : std::max(m_compactionSize, it->second.baseBytes);
    }
    entry.seq = j.nextSeq++;
    // The file opens on a generation's first entry, so a generation without entries has no
    // journal.
    if (!j.file.isOpen()) {
        j.file.setFileName(QDir(m_folder).filePath(JournalFileName(name, j.gen)));
        // Append mode keeps an existing journal of this generation. The header goes only into an
        // empty file.
        if (!j.file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) ||
            (j.file.size() == 0 && j.file.write(JournalFileHeader()) < 0)) {
            fail(name);
            return;
        }
        // The syncing thread gets a descriptor of its own, which stays valid whatever
        // this thread does with the file meanwhile.
        const int fd = dupHandle(j.file);
        // Without a descriptor the journal gets no sync target.
        if (fd >= 0) {
            std::lock_guard lk(m_mutex);
            // Ids start at 1, because 0 means none.
            j.target = m_nextTarget++;
            m_targets[j.target] = SyncTarget{name, fd};
        }
    }
    const QByteArray bytes = EncodeJournalEntry(entry);
    // After a short write the bytes are not counted, and the record is failed.
    if (j.file.write(bytes) != bytes.size()) {
        fail(name);
        return;
    }
    j.bytes += bytes.size();
    std::lock_guard lk(m_mutex);
    // Target 0 is never in the map, so nothing is marked.
    if (auto t = m_targets.find(j.target); t != m_targets.end()) {
        t->second.dirty = true;
        m_wakeSyncer.notify_one();
    }
    // With a 4 MB compaction size and a 1 MB base, the limit is 4 MB. The first entry that takes
    // j.bytes past 4,194,304 triggers compaction.
    if (limit < 0 || j.bytes <= limit) return;
    // Compaction: this journal is complete up to this entry; a new base will hold all
    // of it, and the entries after it go to the next generation's journal.
    auto it = m_records.find(name);
    if (it == m_records.end() || !it->second.alive) return;
    it->second.compacting = true;
    // The new base has generation gen+1 and holds the state up to this entry's seq. Later entries
    // go to journal gen+1.
    m_jobs.push_back(Job{Job::Compact, name, j.gen + 1, entry.seq, {}});
    m_wakeCompactor.notify_one();
    // The Locked variant is used because m_mutex is held. Without discard, the syncer syncs this
    // journal once more.
    closeJournalLocked(j, false);
    ++j.gen;
    j.bytes = 0;
}

// Closes the writer's file; the syncing thread syncs its copy a last time (or drops it).
void JournalWriter::closeJournal(Open& j, bool discard) {
    std::lock_guard lk(m_mutex);
    closeJournalLocked(j, discard);
}

void JournalWriter::closeJournalLocked(Open& j, bool discard) {
    j.file.close();
    if (auto t = m_targets.find(j.target); t != m_targets.end()) {
        // The syncer syncs the descriptor unless discard is set, closes it, and erases the target.
        t->second.closing = true;
        t->second.discard = discard;
        m_wakeSyncer.notify_one();
    }
    // A later close of this Open finds no target.
    j.target = 0;
}

void JournalWriter::fail(const QString& name) {
    std::lock_guard lk(m_mutex);
    auto it = m_records.find(name);
    // A dropped record is ignored.
    if (it != m_records.end()) it->second.failed = true;
}

// ---------------------------------------------------------------------------- syncer

void JournalWriter::syncerLoop() {
    std::unique_lock lk(m_mutex);
    // An hour back makes the first write count as after a pause, so it is synced at once.
    Clock::time_point lastSync = Clock::now() - std::chrono::hours(1);
    for (;;) {
        const bool work = std::any_of(m_targets.begin(), m_targets.end(), [](const auto& t) {
            return t.second.dirty || t.second.closing;
        });
        if (!work) {
            m_syncerBusy = false;
            m_idle.notify_all();
            // The loop ends only after m_writerDone, so the journals the writer closed last still
            // get their sync or close.
            if (m_writerDone) break;
            m_wakeSyncer.wait(lk);
            continue;
        }
        // The first entry after a pause is synced at once; while entries keep coming,
        // once per interval.
        const auto due = lastSync + std::chrono::milliseconds(m_syncIntervalMs);
        // With a 300 ms interval and the last sync at t=0, an entry at t=100 waits until t=300,
        // but one at t=1000 is synced at once. Sync waiters and stop skip the wait.
        if (m_syncWaiters == 0 && !m_stop && Clock::now() < due) {
            m_wakeSyncer.wait_until(lk, due);
            continue;
        }
        struct Item {
            QString name;
            int fd;
            bool sync;
            bool close;
        };
        std::vector<Item> items;
        bool folder = false;
        for (auto it = m_targets.begin(); it != m_targets.end();) {
            SyncTarget& t = it->second;
            // Discarded targets are never synced. When stopping without drain, no target is
            // synced.
            const bool sync = t.dirty && !t.discard && (m_drain || !m_stop);
            // The folder is synced once per target, the first time that target's data is synced.
            folder = folder || (sync && t.created);
            if (sync) t.created = false;
            if (t.dirty || t.closing) items.push_back({t.name, t.fd, sync, t.closing});
            // dirty is cleared before unlocking, so writes after this snapshot mark the target
            // again.
            t.dirty = false;
            // Closing targets leave the map now, and their descriptors are closed below without
            // the lock.
            it = t.closing ? m_targets.erase(it) : std::next(it);
        }
        m_syncerBusy = true;
        lk.unlock();
        for (const Item& i : items) {
            if (i.sync && !syncDescriptor(i.fd)) fail(i.name);
            if (i.close) closeDescriptor(i.fd);
        }
        // A journal that was just created is found again only with its folder entry.
        if (folder) SyncToDisk(m_folder);
        lk.lock();
        // The interval counts from the end of this sync.
        lastSync = Clock::now();
    }
}

// ---------------------------------------------------------------------------- bases

void JournalWriter::compactorLoop() {
    std::unique_lock lk(m_mutex);
    for (;;) {
        if (m_jobs.empty()) {
            m_compactorBusy = false;
            m_idle.notify_all();
            if (m_stop) break;
            m_wakeCompactor.wait(lk);
            continue;
        }
        // Jobs run one at a time in queue order, so a record's first base comes before its
        // compactions.
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_compactorBusy = true;
        lk.unlock();
        if (job.kind == Job::Base)
            writeBase(job);
        else
            compact(job);
        lk.lock();
    }
}

void JournalWriter::writeBase(const Job& job) {
    // The first base is put in place before it is synced: until then the record has
    // nothing on disk, and a base cut short by a power cut fails its checksum.
    if (!installBase(job.name, job.gen, job.state, false)) fail(job.name);
}

void JournalWriter::compact(const Job& job) {
    JournalState state;
    // The record is read back up to job.seq. Unless the read reaches exactly that entry, nothing
    // is replaced.
    bool done = ReadJournalRecord(m_folder, job.name, state, job.seq) && state.seq == job.seq;
    {
        std::lock_guard lk(m_mutex);
        done = done && !m_stop;
    }
    // The older generation stays until the new base is in place and durable.
    done = done && installBase(job.name, job.gen, state, true);
    if (done) {
        std::lock_guard files(m_files);
        // Only generations below job.gen go, namely the old base and journals. Journal job.gen
        // stays.
        removeFiles(job.name, job.gen);
    }
    std::lock_guard lk(m_mutex);
    auto it = m_records.find(job.name);
    if (it == m_records.end()) return;
    // compacting is cleared even on failure, so a later append past the limit queues another
    // compaction.
    it->second.compacting = false;
    if (done) it->second.baseBytes = state.text.size();
}

bool JournalWriter::installBase(const QString& name, int gen, const JournalState& state,
                                bool syncFirst) {
    const QString path = QDir(m_folder).filePath(JournalBaseName(name, gen));
    // The temporary file sits beside the target, so the rename stays in one folder.
    const QString temp = path + ".tmp";
    {
        QFile f(temp);
        const QByteArray header = EncodeJournalBaseHeader(state);
        // Truncate overwrites a temporary file left by an earlier attempt.
        const bool ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                        f.write(header) == header.size() &&
                        f.write(state.text) == state.text.size() && f.flush() &&
                        (!syncFirst || syncFile(f));
        if (!ok) {
            // The partial temporary file is removed, and the older base stays.
            f.remove();
            return false;
        }
    }
    {
        // m_files is held across the alive check and the rename, so removeFiles of a drop runs
        // wholly before or after them.
        std::lock_guard files(m_files);
        bool alive = false;
        {
            std::lock_guard lk(m_mutex);
            auto it = m_records.find(name);
            alive = it != m_records.end() && it->second.alive;
        }
        if (!alive || !renameOver(temp, path)) {
            QFile::remove(temp);
            // For a dropped record, not installing counts as success. A failed rename answers
            // false.
            return !alive;
        }
        // Syncing the folder makes the rename durable.
        SyncToDisk(m_folder);
    }
    // A compacted base was synced before the rename. A first base is synced only now, after being
    // put in place.
    return syncFirst || SyncToDisk(path);
}

void JournalWriter::removeFiles(const QString& name, int belowGen) {
    const QDir dir(m_folder);
    for (const QString& f : dir.entryList({name + ".*"}, QDir::Files | QDir::Hidden)) {
        QString n;
        int gen = 0;
        bool isBase = false;
        const bool ours = ParseJournalFileName(f, n, gen, isBase) && n == name;
        if (belowGen == INT_MAX || (ours && gen < belowGen)) QFile::remove(dir.filePath(f));
    }
}

} // namespace tf
