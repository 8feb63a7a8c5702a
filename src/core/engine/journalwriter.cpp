#include "core/engine/journalwriter.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace tf {
namespace {

using Clock = std::chrono::steady_clock;

bool syncFile(QFile& f) {
#ifdef Q_OS_UNIX
    return ::fdatasync(f.handle()) == 0;
#else
    return f.flush();
#endif
}

// Replaces `to` by `from` in one step.
bool renameOver(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

struct JournalWriter::Open {
    QFile file;
    int gen = 1;
    qint64 nextSeq = 1;
    qint64 bytes = 0; // written to this generation's journal
    bool dirty = false;
    bool created = false; // its folder entry is not yet synced
};

JournalWriter::JournalWriter(const QString& folder) : m_folder(folder) {
    m_writer = std::thread([this] { writerLoop(); });
    m_compactor = std::thread([this] { compactorLoop(); });
}

JournalWriter::~JournalWriter() {
    Stop(false);
}

void JournalWriter::Start(const QString& name, JournalState base) {
    base.seq = 0;
    std::lock_guard lk(m_mutex);
    if (m_stop) return;
    m_records[name] = Shared{true, false, false, base.text.size()};
    m_ops.push_back(Op{Op::Start, name, {}});
    m_jobs.push_back(Job{Job::Base, name, 1, 0, std::move(base)});
    m_wakeWriter.notify_one();
    m_wakeCompactor.notify_one();
}

void JournalWriter::Append(const QString& name, JournalEntry entry) {
    std::lock_guard lk(m_mutex);
    if (m_stop) return;
    m_ops.push_back(Op{Op::Append, name, std::move(entry)});
    m_wakeWriter.notify_one();
}

void JournalWriter::Drop(const QString& name) {
    std::lock_guard lk(m_mutex);
    auto it = m_records.find(name);
    if (it == m_records.end()) return;
    it->second.alive = false;
    std::erase_if(m_jobs, [&](const Job& j) { return j.name == name; });
    m_ops.push_back(Op{Op::Drop, name, {}});
    m_wakeWriter.notify_one();
}

bool JournalWriter::Sync() {
    std::unique_lock lk(m_mutex);
    if (m_stop) return false;
    m_syncWanted = true;
    m_wakeWriter.notify_one();
    m_idle.wait(lk, [this] {
        return m_stop || (m_ops.empty() && !m_writerBusy && !m_unsynced && m_jobs.empty() &&
                          !m_compactorBusy);
    });
    return std::none_of(m_records.begin(), m_records.end(),
                        [](const auto& r) { return r.second.alive && r.second.failed; });
}

bool JournalWriter::Failed(const QString& name) const {
    std::lock_guard lk(m_mutex);
    auto it = m_records.find(name);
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
        m_stop = true;
        m_wakeWriter.notify_all();
        m_wakeCompactor.notify_all();
        m_idle.notify_all();
    }
    if (m_writer.joinable()) m_writer.join();
    if (m_compactor.joinable()) m_compactor.join();
}

void JournalWriter::SetSyncInterval(int ms) {
    std::lock_guard lk(m_mutex);
    m_syncIntervalMs = std::max(0, ms);
}

void JournalWriter::SetCompactionSize(qint64 bytes) {
    std::lock_guard lk(m_mutex);
    m_compactionSize = std::max<qint64>(0, bytes);
}

// ---------------------------------------------------------------------------- writer

void JournalWriter::writerLoop() {
    std::unique_lock lk(m_mutex);
    Clock::time_point lastSync = Clock::now() - std::chrono::hours(1);
    auto interval = [this] { return std::chrono::milliseconds(m_syncIntervalMs); };
    auto syncNow = [&] {
        m_writerBusy = true;
        lk.unlock();
        syncAll();
        lk.lock();
        lastSync = Clock::now();
        m_unsynced = false;
        m_syncWanted = false;
        m_writerBusy = false;
        m_idle.notify_all();
    };
    for (;;) {
        if (m_ops.empty()) {
            if (m_unsynced && (m_syncWanted || m_stop || Clock::now() - lastSync >= interval())) {
                syncNow();
                continue;
            }
            if (m_stop) break;
            m_syncWanted = false;
            m_idle.notify_all();
            if (m_unsynced)
                m_wakeWriter.wait_until(lk, lastSync + interval());
            else
                m_wakeWriter.wait(lk);
            continue;
        }
        std::deque<Op> ops;
        ops.swap(m_ops);
        m_writerBusy = true;
        lk.unlock();
        bool wrote = false;
        for (Op& op : ops) {
            if (op.kind == Op::Start) {
                m_open[op.name] = std::make_unique<Open>();
            } else if (op.kind == Op::Append) {
                auto it = m_open.find(op.name);
                if (it == m_open.end()) continue;
                append(*it->second, op.name, op.entry);
                wrote = true;
            } else {
                m_open.erase(op.name);
                {
                    std::lock_guard files(m_files);
                    removeFiles(op.name, INT_MAX);
                }
                std::lock_guard l(m_mutex);
                m_records.erase(op.name);
            }
        }
        lk.lock();
        m_writerBusy = false;
        m_unsynced = m_unsynced || wrote;
        // The first entry after a pause is synced at once; while entries keep coming,
        // once per interval.
        if (m_unsynced && Clock::now() - lastSync >= interval()) syncNow();
    }
    lk.unlock();
    m_open.clear();
}

void JournalWriter::append(Open& j, const QString& name, JournalEntry& entry) {
    qint64 limit = 0;
    {
        std::lock_guard lk(m_mutex);
        auto it = m_records.find(name);
        if (it == m_records.end() || !it->second.alive || it->second.failed) return;
        limit = it->second.compacting ? -1 : std::max(m_compactionSize, it->second.baseBytes);
    }
    entry.seq = j.nextSeq++;
    if (!j.file.isOpen()) {
        j.file.setFileName(QDir(m_folder).filePath(JournalFileName(name, j.gen)));
        if (!j.file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) ||
            (j.file.size() == 0 && j.file.write(JournalFileHeader()) < 0)) {
            fail(name);
            return;
        }
        j.created = true;
    }
    const QByteArray bytes = EncodeJournalEntry(entry);
    if (j.file.write(bytes) != bytes.size()) {
        fail(name);
        return;
    }
    j.bytes += bytes.size();
    j.dirty = true;
    if (limit < 0 || j.bytes <= limit) return;
    // Compaction: this journal is complete up to this entry; a new base will hold all
    // of it, and the entries after it go to the next generation's journal.
    if (!syncFile(j.file)) {
        fail(name);
        return;
    }
    j.file.close();
    j.dirty = false;
    {
        std::lock_guard lk(m_mutex);
        auto it = m_records.find(name);
        if (it == m_records.end() || !it->second.alive) return;
        it->second.compacting = true;
        m_jobs.push_back(Job{Job::Compact, name, j.gen + 1, entry.seq, {}});
        m_wakeCompactor.notify_one();
    }
    ++j.gen;
    j.bytes = 0;
}

void JournalWriter::syncAll() {
    bool created = false;
    for (auto& [name, j] : m_open) {
        if (!j->dirty || !j->file.isOpen()) continue;
        if (!syncFile(j->file)) fail(name);
        created = created || j->created;
        j->dirty = false;
        j->created = false;
    }
    // A journal that was just created is found again only with its folder entry.
    if (created) SyncToDisk(m_folder);
}

void JournalWriter::fail(const QString& name) {
    std::lock_guard lk(m_mutex);
    auto it = m_records.find(name);
    if (it != m_records.end()) it->second.failed = true;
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
    bool done = ReadJournalRecord(m_folder, job.name, state, job.seq) && state.seq == job.seq;
    {
        std::lock_guard lk(m_mutex);
        done = done && !m_stop;
    }
    // The older generation stays until the new base is in place and durable.
    done = done && installBase(job.name, job.gen, state, true);
    if (done) {
        std::lock_guard files(m_files);
        removeFiles(job.name, job.gen);
    }
    std::lock_guard lk(m_mutex);
    auto it = m_records.find(job.name);
    if (it == m_records.end()) return;
    it->second.compacting = false;
    if (done) it->second.baseBytes = state.text.size();
}

bool JournalWriter::installBase(const QString& name, int gen, const JournalState& state,
                                bool syncFirst) {
    const QString path = QDir(m_folder).filePath(JournalBaseName(name, gen));
    const QString temp = path + ".tmp";
    {
        QFile f(temp);
        const QByteArray header = EncodeJournalBaseHeader(state);
        const bool ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                        f.write(header) == header.size() &&
                        f.write(state.text) == state.text.size() && f.flush() &&
                        (!syncFirst || syncFile(f));
        if (!ok) {
            f.remove();
            return false;
        }
    }
    {
        std::lock_guard files(m_files);
        bool alive = false;
        {
            std::lock_guard lk(m_mutex);
            auto it = m_records.find(name);
            alive = it != m_records.end() && it->second.alive;
        }
        if (!alive || !renameOver(temp, path)) {
            QFile::remove(temp);
            return !alive;
        }
        SyncToDisk(m_folder);
    }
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
