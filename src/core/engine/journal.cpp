/*
 * Encodes, decodes and replays the edit journals of recovery records. A base is a text header
 * (magic line, record fields, sequence, length, hex CRC-32) followed by the raw text. A journal is
 * a magic line followed by binary frames: mark, length, little-endian payload, then a CRC.
 * ReadJournalRecord picks the newest readable base and passes each entry from DecodeJournalEntry
 * to JournalReplay, whose GapText applies the changes. ReadRecoveryFolder groups the folder's
 * files by record name, reads each record this way, and also decodes files of the older
 * whole-record format.
 */
#include "core/engine/journal.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <set>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tf {
namespace {

// When written, this magic is followed by a line break; the journal magic carries its own.
const QByteArray kBaseMagic = "Web_Tagforge recovery base 2";
const QByteArray kJournalMagic = "Web_Tagforge recovery journal 2\n";
// Files in the older whole-record format, read whole by DecodeRecoveryRecord.
const QByteArray kOldSuffix = ".tfrec";
// Four bytes with no terminating NUL, so every use passes the length 4 explicitly.
constexpr char kEntryMark[4] = {'T', 'F', 'J', 'E'};
// Mark, payload length (8 bytes), payload, checksum (4 bytes).
constexpr qsizetype kFrameHead = 12;
// The CRC-32 of the length field and the payload, little-endian.
constexpr qsizetype kFrameTail = 4;
// Larger than any entry this program writes; a length beyond it is damage.
constexpr quint64 kMaxPayload = quint64(1) << 40;

// The table of the usual reflected CRC-32 (polynomial 0xEDB88320). Entry i holds the remainder of
// byte i after eight shift-and-xor steps.
std::array<quint32, 256> crcTable() {
    std::array<quint32, 256> t{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}

// Only path, caption and format are copied; the callers fill in caret, time and text themselves.
RecoveryRecord asRecord(const RecordFields& f) {
    RecoveryRecord r;
    r.path = f.path;
    r.caption = f.caption;
    r.format = f.format;
    return r;
}

// Little-endian values and length-prefixed strings.
class Writer {
  public:
    explicit Writer(QByteArray& out) : m_out(out) {}
    // Writes the little-endian bytes whatever the host order, so files read the same on any
    // machine.
    template <typename T> void put(T v) {
        const T le = qToLittleEndian(v);
        m_out.append(reinterpret_cast<const char*>(&le), sizeof le);
    }
    // An 8-byte length comes first, then the raw bytes with no terminator; Reader::bytes reads
    // back this same layout.
    void bytes(QByteArrayView b) {
        put<quint64>(quint64(b.size()));
        m_out.append(b);
    }

  private:
    QByteArray& m_out;
};

class Reader {
  public:
    explicit Reader(QByteArrayView in) : m_in(in) {}
    // When fewer than sizeof v bytes remain, this fails without touching v or the position.
    template <typename T> bool get(T& v) {
        if (m_in.size() - m_pos < qsizetype(sizeof v)) return false;
        v = qFromLittleEndian<T>(m_in.data() + m_pos);
        m_pos += sizeof v;
        return true;
    }
    bool bytes(QByteArray& out) {
        quint64 n = 0;
        // The length is compared, unsigned, with what remains before anything is sliced. A damaged
        // huge length therefore fails here instead of reading past the view.
        if (!get(n) || n > quint64(m_in.size() - m_pos)) return false;
        out = m_in.sliced(m_pos, qsizetype(n)).toByteArray();
        m_pos += qsizetype(n);
        return true;
    }
    // DecodeJournalEntry uses this to reject a payload with bytes left over.
    bool atEnd() const { return m_pos == m_in.size(); }

  private:
    QByteArrayView m_in;
    qsizetype m_pos = 0;
};

// A file's bytes, mapped when it can be (a large base is not copied to be read).
class FileBytes {
  public:
    // Maps the whole file and falls back to reading it into memory. An empty file answers true
    // with an empty view. A short read answers false. The view points into the mapping or into
    // m_owned, so it stays valid only while this object lives.
    bool open(const QString& path) {
        m_file.setFileName(path);
        if (!m_file.open(QIODevice::ReadOnly)) return false;
        const qint64 size = m_file.size();
        if (size == 0) return true;
        if (uchar* p = m_file.map(0, size)) {
            m_view = QByteArrayView(reinterpret_cast<const char*>(p), qsizetype(size));
            return true;
        }
        m_owned = m_file.readAll();
        m_view = m_owned;
        return m_owned.size() == size;
    }
    QByteArrayView bytes() const { return m_view; }

  private:
    QFile m_file;
    QByteArray m_owned;
    QByteArrayView m_view;
};

// Any value up to the number of Utf16Be is accepted.
bool validEncoding(quint8 v) {
    return v <= quint8(TextEncoding::Utf16Be);
}
bool validLineEnds(quint8 v) {
    return v <= quint8(LineEndStyle::Mixed);
}

} // namespace

quint32 Crc32(QByteArrayView bytes, quint32 crc) {
    static const std::array<quint32, 256> table = crcTable();
    // Inverting before and after the loop lets Crc32(b, Crc32(a)) equal Crc32(a + b). The base
    // checksum uses this to cover the header and then the text without joining them.
    crc = ~crc;
    for (const char c : bytes)
        crc = table[(crc ^ quint8(c)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// ---------------------------------------------------------------------------- base

QByteArray EncodeJournalBaseHeader(const JournalState& s) {
    RecoveryRecord r = asRecord(s.fields);
    r.caret = s.caret;
    r.saved = s.saved;
    QByteArray h = kBaseMagic + "\n" + EncodeRecordHeader(r);
    h += "sequence: " + QByteArray::number(s.seq) + "\n";
    h += "length: " + QByteArray::number(s.text.size()) + "\n";
    // The checksum covers the header up to, but not including, the checksum line, and then the
    // text. It is padded to eight hex digits, so 0x1a2b is written as "00001a2b". The blank line
    // that follows ends the header.
    const quint32 crc = Crc32(s.text, Crc32(h));
    return h + "checksum: " + QByteArray::number(crc, 16).rightJustified(8, '0') + "\n\n";
}

QByteArray EncodeJournalBase(const JournalState& state) {
    return EncodeJournalBaseHeader(state) + state.text;
}

bool DecodeJournalBase(QByteArrayView bytes, JournalState& out) {
    if (!bytes.startsWith(kBaseMagic + "\n")) return false;
    // The first blank line ends the header, so the text itself may contain blank lines.
    const qsizetype headerEnd = bytes.indexOf(QByteArrayView("\n\n"));
    if (headerEnd < 0) return false;
    // The checksum line is the last line before that blank line.
    const qsizetype checksumLine = bytes.first(headerEnd).lastIndexOf('\n') + 1;
    const QByteArrayView checksum = bytes.sliced(checksumLine, headerEnd - checksumLine);
    if (!checksum.startsWith("checksum: ")) return false;
    // Takes the lines between the magic line and the checksum line. The split leaves an empty
    // piece after the final line break, which is removed next.
    QList<QByteArray> lines =
        bytes.sliced(kBaseMagic.size() + 1, checksumLine - kBaseMagic.size() - 1)
            .toByteArray()
            .split('\n');
    lines.removeLast(); // what follows the last line break
    RecoveryRecord r;
    QHash<QByteArray, QByteArray> other;
    if (!DecodeRecordHeader(lines, r, &other)) return false;
    bool okSeq = false, okLength = false, okCrc = false;
    const qint64 seq = other.value("sequence").toLongLong(&okSeq);
    const qint64 length = other.value("length").toLongLong(&okLength);
    const QByteArrayView crcText = checksum.sliced(10);
    // Only exactly eight hex digits are accepted; any other length leaves okCrc false.
    const quint32 crc = crcText.size() == 8 ? crcText.toUInt(&okCrc, 16) : 0;
    const QByteArrayView body = bytes.sliced(headerEnd + 2);
    // The stated length must equal the bytes that remain, so a cut-short or extended base is
    // rejected.
    if (!okSeq || seq < 0 || !okLength || length != body.size() || !okCrc) return false;
    // Repeats the encoder's sum: header bytes up to the checksum line, then the body.
    if (Crc32(body, Crc32(bytes.first(checksumLine))) != crc) return false;
    // out is written only after every check has passed, so it is unchanged on failure.
    out.fields = {r.path, r.caption, r.format};
    out.caret = r.caret;
    out.saved = r.saved;
    out.seq = seq;
    out.text = body.toByteArray();
    return true;
}

// ---------------------------------------------------------------------------- entries

QByteArray JournalFileHeader() {
    return kJournalMagic;
}

QByteArray EncodeJournalEntry(const JournalEntry& e) {
    QByteArray payload;
    // Only a reservation estimate: 64 bytes for the fixed fields and strings, and per edit 24
    // bytes (pos, removed, length prefix) plus the inserted bytes.
    qsizetype size = 64;
    for (const TextEdit& t : e.edits)
        size += 24 + t.inserted.size();
    payload.reserve(size);
    Writer w(payload);
    // Payload layout: seq and time (8 bytes each), caret (4), a flag byte, the fields when the
    // flag is 1, the edit count (4), then the edits.
    w.put<qint64>(e.seq);
    w.put<qint64>(e.time);
    w.put<qint32>(e.caret);
    w.put<quint8>(e.hasFields ? 1 : 0);
    if (e.hasFields) {
        w.bytes(e.fields.path.toUtf8());
        w.bytes(e.fields.caption.toUtf8());
        // Encoding and line ends take one byte each; the decoder checks their range.
        w.put<quint8>(quint8(e.fields.format.encoding));
        w.put<quint8>(quint8(e.fields.format.lineEnds));
    }
    w.put<quint32>(quint32(e.edits.size()));
    for (const TextEdit& t : e.edits) {
        w.put<qint64>(t.pos);
        w.put<qint64>(t.removed);
        w.bytes(t.inserted);
    }
    QByteArray frame;
    frame.reserve(kFrameHead + payload.size() + kFrameTail);
    frame.append(kEntryMark, 4);
    Writer f(frame);
    f.put<quint64>(quint64(payload.size()));
    frame += payload;
    // The CRC skips the mark and covers the length and the payload, as DecodeJournalEntry
    // recomputes it.
    f.put<quint32>(Crc32(QByteArrayView(frame).sliced(4)));
    return frame;
}

EntryRead DecodeJournalEntry(QByteArrayView bytes, JournalEntry& out, qsizetype& used) {
    const QByteArrayView mark(kEntryMark, 4);
    // A short tail that matches the start of the mark is a write cut short. "TF" gives Torn, while
    // "XY" gives Damaged.
    if (bytes.size() < 4) return mark.startsWith(bytes) ? EntryRead::Torn : EntryRead::Damaged;
    if (bytes.first(4) != mark) return EntryRead::Damaged;
    if (bytes.size() < kFrameHead) return EntryRead::Torn;
    const quint64 length = qFromLittleEndian<quint64>(bytes.data() + 4);
    // This check comes before any size arithmetic, so a damaged huge length is reported as Damaged
    // rather than endlessly as Torn.
    if (length > kMaxPayload) return EntryRead::Damaged;
    // Torn while the payload and the 4-byte CRC are not all present. The first test keeps the
    // subtraction from going negative.
    if (bytes.size() < kFrameHead + kFrameTail ||
        quint64(bytes.size() - kFrameHead - kFrameTail) < length)
        return EntryRead::Torn;
    const qsizetype end = kFrameHead + qsizetype(length);
    const quint32 crc = qFromLittleEndian<quint32>(bytes.data() + end);
    if (Crc32(bytes.sliced(4, end - 4)) != crc) return EntryRead::Damaged;

    Reader r(bytes.sliced(kFrameHead, qsizetype(length)));
    JournalEntry e;
    qint32 caret = 0;
    quint8 flags = 0;
    quint32 count = 0;
    // seq must be at least 1 (0 means no edit in a base), caret must not be negative, and flags
    // must be 0 or 1.
    if (!r.get(e.seq) || !r.get(e.time) || !r.get(caret) || !r.get(flags) || e.seq < 1 ||
        caret < 0 || flags > 1)
        return EntryRead::Damaged;
    e.caret = caret;
    e.hasFields = flags == 1;
    if (e.hasFields) {
        QByteArray path, caption;
        quint8 encoding = 0, lineEnds = 0;
        if (!r.bytes(path) || !r.bytes(caption) || !r.get(encoding) || !r.get(lineEnds) ||
            !validEncoding(encoding) || !validLineEnds(lineEnds))
            return EntryRead::Damaged;
        e.fields = {QString::fromUtf8(path), QString::fromUtf8(caption),
                    FileFormat{TextEncoding(encoding), LineEndStyle(lineEnds)}};
    }
    // Each edit takes at least 24 bytes, so a larger count cannot fit, and this also bounds the
    // reserve. A 100-byte payload allows at most 4 edits.
    if (!r.get(count) || count > length / 24) return EntryRead::Damaged;
    e.edits.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        TextEdit t;
        if (!r.get(t.pos) || !r.get(t.removed) || !r.bytes(t.inserted) || t.pos < 0 ||
            t.removed < 0)
            return EntryRead::Damaged;
        e.edits.append(std::move(t));
    }
    // Leftover payload bytes mean damage.
    if (!r.atEnd()) return EntryRead::Damaged;
    out = std::move(e);
    // Head, payload and tail: a 50-byte payload uses 66 bytes.
    used = end + kFrameTail;
    return EntryRead::Ok;
}

// ---------------------------------------------------------------------------- replay

GapText::GapText(QByteArray text) : m_buf(std::move(text)), m_gap(m_buf.size()) {
    // The gap starts empty at the end, so the whole buffer is text.
    m_gapEnd = m_gap;
}

// The text lies before m_gap and from m_gapEnd on. Moving the gap copies only the bytes between
// the old and the new place. With a gap [3,5) and pos 1, the two bytes at 1..2 move to 3..4, and
// the gap becomes [1,3).
void GapText::moveGap(qsizetype pos) {
    char* b = m_buf.data();
    if (pos < m_gap) {
        const qsizetype n = m_gap - pos;
        std::memmove(b + m_gapEnd - n, b + pos, size_t(n));
        m_gap -= n;
        m_gapEnd -= n;
    } else if (pos > m_gap) {
        const qsizetype n = pos - m_gap;
        std::memmove(b + m_gap, b + m_gapEnd, size_t(n));
        m_gap += n;
        m_gapEnd += n;
    }
}

bool GapText::Replace(qint64 pos, qint64 removed, QByteArrayView inserted) {
    const qsizetype length = size();
    // Every check comes before any change, so a false answer leaves the text as it was. Writing
    // removed > length - pos avoids overflowing pos + removed.
    if (pos < 0 || removed < 0 || pos > length || removed > length - pos) return false;
    moveGap(qsizetype(pos));
    // The removed bytes are taken into the gap.
    m_gapEnd += qsizetype(removed);
    const qsizetype n = inserted.size();
    if (m_gapEnd - m_gap < n) {
        // Room for this insertion and a good many after it.
        const qsizetype after = m_buf.size() - m_gapEnd;
        // Grows by n plus the larger of 64 KiB and one eighth of the text. With a 1,048,576-byte
        // text and n = 10, the new gap is 131,082 bytes.
        const qsizetype gap = n + std::max<qsizetype>(64 * 1024, length / 8);
        QByteArray grown(m_gap + gap + after, Qt::Uninitialized);
        std::memcpy(grown.data(), m_buf.constData(), size_t(m_gap));
        std::memcpy(grown.data() + m_gap + gap, m_buf.constData() + m_gapEnd, size_t(after));
        m_buf = std::move(grown);
        m_gapEnd = m_gap + gap;
    }
    if (n > 0) std::memcpy(m_buf.data() + m_gap, inserted.data(), size_t(n));
    m_gap += n;
    return true;
}

QByteArray GapText::Take() {
    // Moving the gap to the end makes the text one run, and truncating drops the gap.
    moveGap(size());
    m_buf.truncate(m_gap);
    m_gapEnd = m_gap;
    return std::move(m_buf);
}

JournalReplay::JournalReplay(JournalState base)
    : m_state(std::move(base)), m_text(std::move(m_state.text)) {
    // Leaves the moved-from text in a defined empty state; the text lives only in m_text until
    // Take.
    m_state.text.clear();
}

bool JournalReplay::Apply(const JournalEntry& e) {
    // Only the next number in sequence is accepted; a repeat or a gap is rejected.
    if (e.seq != m_state.seq + 1) return false;
    // Every change must fit the text as the ones before it leave it.
    qint64 length = m_text.size();
    // Checks every change against the running length before applying any, so an entry applies
    // whole or not at all. With length 10, the change (8, 2, "xyz") leaves 11, so a following pos
    // of 11 fits and 12 fails.
    for (const TextEdit& t : e.edits) {
        if (t.pos < 0 || t.removed < 0 || t.pos > length || t.removed > length - t.pos)
            return false;
        length += t.inserted.size() - t.removed;
    }
    for (const TextEdit& t : e.edits)
        m_text.Replace(t.pos, t.removed, t.inserted);
    m_state.seq = e.seq;
    m_state.caret = e.caret;
    m_state.saved = QDateTime::fromMSecsSinceEpoch(e.time, Qt::UTC);
    // Entries without fields keep the fields of the base or of an earlier entry.
    if (e.hasFields) m_state.fields = e.fields;
    return true;
}

JournalState JournalReplay::Take() {
    JournalState s = std::move(m_state);
    s.text = m_text.Take();
    return s;
}

// ---------------------------------------------------------------------------- files

bool ParseJournalFileName(const QString& fileName, QString& name, int& gen, bool& isBase) {
    // The form is name.gen.suffix. The name must be non-empty and free of dots, and gen must be an
    // int of at least 1. "doc-3.2.tfjournal" gives "doc-3", 2 and false, while "a.b.2.tfbase" is
    // rejected.
    const bool base = fileName.endsWith(JournalBaseSuffix);
    if (!base && !fileName.endsWith(JournalSuffix)) return false;
    const QString stem = fileName.chopped(int(qstrlen(base ? JournalBaseSuffix : JournalSuffix)));
    const qsizetype dot = stem.lastIndexOf('.');
    if (dot <= 0) return false;
    bool ok = false;
    const int g = stem.mid(dot + 1).toInt(&ok);
    if (!ok || g < 1 || stem.left(dot).contains('.')) return false;
    name = stem.left(dot);
    gen = g;
    isBase = base;
    return true;
}

QString JournalBaseName(const QString& name, int gen) {
    return name + "." + QString::number(gen) + JournalBaseSuffix;
}

QString JournalFileName(const QString& name, int gen) {
    return name + "." + QString::number(gen) + JournalSuffix;
}

bool ReadJournalRecord(const QString& folder, const QString& name, JournalState& out,
                       qint64 uptoSeq, QStringList* files) {
    const QDir dir(folder);
    std::map<int, QString> bases, journals;
    // Every matching file goes to files, including .tmp scratch that ParseJournalFileName rejects.
    for (const QString& f : dir.entryList({name + ".*"}, QDir::Files | QDir::Hidden)) {
        QString n;
        int gen = 0;
        bool isBase = false;
        if (files) files->append(dir.filePath(f));
        if (!ParseJournalFileName(f, n, gen, isBase) || n != name) continue;
        (isBase ? bases : journals)[gen] = dir.filePath(f);
    }
    // The newest base that reads whole.
    int baseGen = 0;
    JournalState base;
    // Tries the bases newest first. A base that fails its checksum, or that lies past uptoSeq,
    // yields to the next older one.
    for (auto it = bases.rbegin(); it != bases.rend() && !baseGen; ++it) {
        FileBytes f;
        if (f.open(it->second) && DecodeJournalBase(f.bytes(), base) &&
            (uptoSeq < 0 || base.seq <= uptoSeq))
            baseGen = it->first;
    }
    if (!baseGen) return false;
    JournalReplay replay(std::move(base));
    bool going = true;
    // Reads only the journals of the base's generation and later ones.
    for (auto it = journals.lower_bound(baseGen); it != journals.end() && going; ++it) {
        FileBytes f;
        // A journal that is missing or lacks the magic ends the replay.
        if (!f.open(it->second) || !f.bytes().startsWith(kJournalMagic)) break;
        QByteArrayView rest = f.bytes().sliced(kJournalMagic.size());
        while (!rest.isEmpty()) {
            JournalEntry e;
            qsizetype used = 0;
            // A torn or damaged entry ends this journal only; reading goes on with the next
            // generation's journal.
            if (DecodeJournalEntry(rest, e, used) != EntryRead::Ok) break; // on to the next
            rest = rest.sliced(used);
            if (e.seq <= replay.Seq()) continue; // already in the base
            // An entry past uptoSeq, or one that does not fit, ends the replay of every journal.
            if ((uptoSeq >= 0 && e.seq > uptoSeq) || !replay.Apply(e)) {
                going = false;
                break;
            }
        }
    }
    // With no entries applied, the result is the base alone.
    out = replay.Take();
    return true;
}

RecoveryFolder ReadRecoveryFolder(const QString& folder) {
    RecoveryFolder out;
    const QDir dir(folder);
    std::set<QString> names;
    for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString path = dir.filePath(f);
        QString name;
        int gen = 0;
        bool isBase = false;
        if (f.endsWith(kOldSuffix)) {
            QFile file(path);
            RecoveryRecord r;
            r.file = path;
            r.files = {path};
            // The record is kept only when the file opens and decodes; otherwise its path counts
            // as unreadable.
            if (file.open(QIODevice::ReadOnly) && DecodeRecoveryRecord(file.readAll(), r))
                out.records.append(r);
            else
                out.unreadable.append(path);
        } else if (ParseJournalFileName(f, name, gen, isBase)) {
            names.insert(name);
        } else if (!(f.endsWith(".tmp") && ParseJournalFileName(f.chopped(4), name, gen, isBase))) {
            // A half-written base (.tmp) is scratch of its record; anything else is not
            // this program's.
            out.unreadable.append(path);
        }
    }
    for (const QString& name : names) {
        JournalState s;
        QStringList files;
        if (!ReadJournalRecord(folder, name, s, -1, &files)) {
            // When no base reads, every file of the record except .tmp scratch counts as
            // unreadable.
            for (const QString& f : files)
                if (!f.endsWith(".tmp")) out.unreadable.append(f);
            continue;
        }
        RecoveryRecord r = asRecord(s.fields);
        r.caret = s.caret;
        r.saved = s.saved;
        r.text = TextFromUtf8(s.text);
        r.files = files;
        // r.file is the last base in the list, or the first file when there is no base.
        r.file = files.value(0);
        for (const QString& f : files)
            if (f.endsWith(JournalBaseSuffix)) r.file = f;
        out.records.append(r);
    }
    // Newest first by saved time. Records with equal times keep their order: older-format records
    // in name order, then journal records in name order.
    std::stable_sort(
        out.records.begin(), out.records.end(),
        [](const RecoveryRecord& a, const RecoveryRecord& b) { return a.saved > b.saved; });
    return out;
}

bool SyncToDisk(const QString& path) {
#ifdef Q_OS_UNIX
    // Opens the path read-only only to call fsync; a folder may be opened this way too.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
#else
    // Other platforms report success without syncing anything.
    Q_UNUSED(path);
    return true;
#endif
}

} // namespace tf
