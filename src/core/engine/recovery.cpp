/*
 * Turns recovery records into "name: value" header lines and whole-record files and back, and
 * manages the folders that hold them. Each running copy has a RecoverySession: Start takes a lock
 * file named after a fresh id and then makes the folder of that id, Write stores a record as a
 * journal base, and End deletes the folder and then the lock. A RecoveryClaim tries the lock of
 * every other folder; when a lock can be taken, its owner has gone, so the claim reads the
 * folder's records and holds the lock until it removes the folder or ends.
 */
#include "core/engine/recovery.h"

#include "core/engine/journal.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

#include <algorithm>

namespace tf {
namespace {

// The first line of a whole-record file; DecodeRecoveryRecord rejects a file whose first line
// differs.
const QByteArray kMagic = "Web_Tagforge recovery 1";

struct Name {
    TextEncoding encoding;
    const char* name;
};
// The stored name of each encoding. Decoding compares raw values against these names, so a renamed
// entry would make records written under the old name fail to decode.
constexpr Name kEncodings[] = {
    {TextEncoding::Utf8, "utf-8"},         {TextEncoding::Utf8Bom, "utf-8-bom"},
    {TextEncoding::Windows1252, "cp1252"}, {TextEncoding::Utf16Le, "utf-16le"},
    {TextEncoding::Utf16Be, "utf-16be"},
};
struct LineName {
    LineEndStyle style;
    const char* name;
};
constexpr LineName kLineEnds[] = {
    {LineEndStyle::CrLf, "crlf"},
    {LineEndStyle::Lf, "lf"},
    {LineEndStyle::Cr, "cr"},
    {LineEndStyle::Mixed, "mixed"},
};

QByteArray field(const char* name, const QString& value) {
    // Percent-encoding keeps line breaks and ": " inside a value from breaking the line format;
    // for example, the caption "a: b" is written as "caption: a%3A%20b".
    return QByteArray(name) + ": " + QUrl::toPercentEncoding(value) + "\n";
}

QString lockPath(const QString& root, const QString& id) {
    return QDir(root).filePath(id + ".lock");
}

// A lock that only a running owner keeps: a lock whose process has gone is stale at
// once, and a lock held for hours by a running copy is never stale.
std::unique_ptr<QLockFile> tryLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    // With a stale time of zero, the age of a lock never makes it stale; only a holder process
    // that no longer runs does.
    lock->setStaleLockTime(0);
    // A timeout of 0 makes one attempt without waiting; null means another process holds the lock.
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

bool validId(const QString& id) {
    // Empty names and names starting with a dot are never treated as session ids.
    return !id.isEmpty() && !id.startsWith('.');
}

} // namespace

QByteArray EncodeRecordHeader(const RecoveryRecord& r) {
    QByteArray out = field("path", r.path);
    out += field("caption", r.caption);
    for (const Name& n : kEncodings)
        if (n.encoding == r.format.encoding) out += QByteArray("encoding: ") + n.name + "\n";
    for (const LineName& n : kLineEnds)
        if (n.style == r.format.lineEnds) out += QByteArray("line-ends: ") + n.name + "\n";
    out += "caret: " + QByteArray::number(r.caret) + "\n";
    // The time is stored in UTC with milliseconds, so it reads back as the same instant in any
    // time zone.
    out += field("saved", r.saved.toUTC().toString(Qt::ISODateWithMs));
    return out;
}

bool DecodeRecordHeader(const QList<QByteArray>& lines, RecoveryRecord& out,
                        QHash<QByteArray, QByteArray>* other) {
    RecoveryRecord r;
    bool haveEncoding = false, haveLineEnds = false;
    for (const QByteArray& line : lines) {
        // A line needs a non-empty name before ": "; a line without one rejects the whole header.
        const qsizetype colon = line.indexOf(": ");
        if (colon <= 0) return false;
        const QByteArray key = line.left(colon), raw = line.mid(colon + 2);
        const QString value = QUrl::fromPercentEncoding(raw);
        bool ok = true;
        if (key == "path") {
            r.path = value;
        } else if (key == "caption") {
            r.caption = value;
        } else if (key == "encoding") {
            // The name is matched against the raw bytes. An unknown name leaves haveEncoding
            // false, so the header is rejected at the end.
            for (const Name& n : kEncodings)
                if (raw == n.name) r.format.encoding = n.encoding, haveEncoding = true;
        } else if (key == "line-ends") {
            for (const LineName& n : kLineEnds)
                if (raw == n.name) r.format.lineEnds = n.style, haveLineEnds = true;
        } else if (key == "caret") {
            // "12" gives 12, while "-1" or "x" reject the header.
            r.caret = raw.toInt(&ok);
            ok = ok && r.caret >= 0;
        } else if (key == "saved") {
            r.saved = QDateTime::fromString(value, Qt::ISODateWithMs);
            ok = r.saved.isValid();
        } else if (other) {
            // Names of the file's own, and unknown names left for later versions.
            other->insert(key, raw);
        }
        if (!ok) return false;
    }
    // Path and caption may be missing and stay empty, but encoding, line ends and a valid time
    // must all be present.
    if (!haveEncoding || !haveLineEnds || !r.saved.isValid()) return false;
    // file and files come from the caller's record, so reading a header never changes where the
    // record was found.
    r.file = out.file;
    r.files = out.files;
    out = r;
    return true;
}

QByteArray EncodeRecoveryRecord(const RecoveryRecord& r) {
    const QByteArray body = r.text.toUtf8();
    QByteArray out = kMagic + "\n" + EncodeRecordHeader(r);
    out += "length: " + QByteArray::number(body.size()) + "\n\n";
    return out + body;
}

bool DecodeRecoveryRecord(const QByteArray& bytes, RecoveryRecord& out) {
    // The first blank line ends the header; the text after it may contain blank lines of its own.
    const qsizetype headerEnd = bytes.indexOf("\n\n");
    if (headerEnd < 0) return false;
    QList<QByteArray> lines = bytes.left(headerEnd).split('\n');
    if (lines.isEmpty() || lines.takeFirst() != kMagic) return false;
    // Starting from out keeps its file and files, the same as DecodeRecordHeader does.
    RecoveryRecord r = out;
    QHash<QByteArray, QByteArray> other;
    if (!DecodeRecordHeader(lines, r, &other)) return false;
    bool ok = false;
    // length is not a name the header decoder knows, so it arrives through other. A 5-byte body
    // needs "length: 5" and exactly 5 bytes after the blank line, so a file that was cut short or
    // has bytes added is rejected.
    const qint64 length = other.value("length").toLongLong(&ok);
    const qsizetype bodyStart = headerEnd + 2;
    if (!ok || length != bytes.size() - bodyStart) return false;
    r.text = TextFromUtf8(QByteArrayView(bytes).sliced(bodyStart));
    out = r;
    return true;
}

QString DefaultRecoveryRoot() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath("recovery");
}

// ---------------------------------------------------------------------------

RecoverySession::RecoverySession(const QString& root) : m_root(root) {}

RecoverySession::~RecoverySession() = default;

bool RecoverySession::Start(QString* error) {
    if (Active()) return true;
    if (!QDir().mkpath(m_root)) {
        if (error) *error = "Cannot create the folder " + QDir::toNativeSeparators(m_root) + ".";
        return false;
    }
    // The lock comes first: a folder never exists without its owner's lock.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The lock is taken before the folder exists, so a claim scanning the root never finds this
    // folder unlocked. If mkdir fails, destroying lock releases it.
    auto lock = tryLock(lockPath(m_root, id));
    if (!lock || !QDir(m_root).mkdir(id)) {
        if (error)
            *error = "Cannot create a recovery folder in " + QDir::toNativeSeparators(m_root) + ".";
        return false;
    }
    m_id = id;
    m_lock = std::move(lock);
    return true;
}

QString RecoverySession::Folder() const {
    return m_id.isEmpty() ? QString() : QDir(m_root).filePath(m_id);
}

bool RecoverySession::Write(const QString& name, const RecoveryRecord& record, QString* error) {
    if (!Active()) return false;
    JournalState state;
    state.fields = {record.path, record.caption, record.format};
    state.caret = record.caret;
    state.saved = record.saved;
    state.text = record.text.toUtf8();
    // Any earlier files of the record, such as an old base or its journals, are deleted first, so
    // afterwards the record is the new base alone.
    Remove(name);
    // QSaveFile writes a temporary file and commit() replaces the target only when everything was
    // written, so a crash mid-write leaves no partial file under the record's name.
    QSaveFile f(QDir(Folder()).filePath(JournalBaseName(name, 1)));
    if (!f.open(QIODevice::WriteOnly) || f.write(EncodeJournalBase(state)) < 0 || !f.commit()) {
        if (error) *error = f.errorString();
        return false;
    }
    return true;
}

void RecoverySession::Remove(const QString& name) {
    if (!Active() || name.isEmpty()) return;
    const QDir dir(Folder());
    for (const QString& f : dir.entryList({name + ".*"}, QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(f));
}

void RecoverySession::End() {
    if (!Active()) return;
    // The folder goes before the lock, so the folder never exists without its lock.
    QDir(Folder()).removeRecursively();
    m_lock.reset(); // unlocks and removes the lock file
    m_id.clear();
}

// ---------------------------------------------------------------------------

RecoveryClaim::RecoveryClaim(const QString& root, const QString& ownId) : m_root(root) {
    const QDir dir(root);
    if (!dir.exists()) return;
    // Sorting by name makes folders get claimed in a fixed order.
    for (const QString& id : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (id == ownId || !validId(id)) continue;
        auto lock = tryLock(lockPath(root, id));
        if (!lock) continue; // its copy still runs (or another copy claimed it)
        const RecoveryFolder found = ReadRecoveryFolder(dir.filePath(id));
        m_records += found.records;
        m_unreadable += found.unreadable;
        // The lock moves into m_claimed and is held until removeEmptyFolders drops the folder or
        // the claim is destroyed.
        m_claimed.push_back(Claimed{id, std::move(lock)});
    }
    // The sort is stable, so records with equal times keep the order in which they were read.
    std::stable_sort(
        m_records.begin(), m_records.end(),
        [](const RecoveryRecord& a, const RecoveryRecord& b) { return a.saved > b.saved; });
    // Folders that gave neither records nor unreadable files are removed at once, together with
    // their locks.
    removeEmptyFolders();
}

RecoveryClaim::~RecoveryClaim() {
    removeEmptyFolders();
}

void RecoveryClaim::Remove(const RecoveryRecord& record) {
    for (qsizetype i = 0; i < m_records.size(); ++i) {
        // Records are matched by their file, so the argument must be a record that this claim
        // read.
        if (m_records[i].file == record.file) {
            // files lists the base and every journal of the record, so all of them are deleted
            // together.
            for (const QString& f : m_records[i].files)
                QFile::remove(f);
            m_records.removeAt(i);
            break;
        }
    }
}

void RecoveryClaim::DiscardAll() {
    for (const Claimed& c : m_claimed)
        QDir(QDir(m_root).filePath(c.id)).removeRecursively();
    m_records.clear();
    m_unreadable.clear();
    // With both lists empty, every claimed entry counts as empty and is dropped, which releases
    // its lock.
    removeEmptyFolders();
}

// Folders that hold no readable record and no unreadable file any more go, with their
// locks; the others stay (unlocked) for a later start.
void RecoveryClaim::removeEmptyFolders() {
    for (auto it = m_claimed.begin(); it != m_claimed.end();) {
        // Both sides of the comparison are made absolute, so a relative root still matches the
        // record paths.
        const QString folder = QFileInfo(QDir(m_root).filePath(it->id)).absoluteFilePath();
        auto inFolder = [&](const QString& file) {
            return QFileInfo(file).absolutePath() == folder;
        };
        // A folder stays while any remaining record file or unreadable file lies directly in it.
        const bool left = std::any_of(m_records.begin(), m_records.end(),
                                      [&](const RecoveryRecord& r) { return inFolder(r.file); }) ||
                          std::any_of(m_unreadable.begin(), m_unreadable.end(), inFolder);
        if (!left) {
            // The folder is removed first, and erasing the entry then releases its lock.
            QDir(folder).removeRecursively();
            it = m_claimed.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace tf
