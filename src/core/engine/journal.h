// Edit journals: how a modified document is kept in its recovery folder while it is
// being edited, without ever writing its whole text on a keystroke.
//
// A record named N (one document, from the moment it became modified) is a base and
// the edits made after it, in generations:
//   N.<g>.tfbase     the text and fields at some edit (its sequence number), written
//                    whole and renamed into place, with a checksum over all of it;
//   N.<g>.tfjournal  an append-only list of entries, each one edit operation (one or
//                    more changes of the text) with the caret, the time and, when
//                    they changed, the path, caption and format; every entry carries
//                    its sequence number and a checksum, so a torn or damaged entry
//                    is recognised and never replayed in part.
// Compaction writes generation g+1's base (the state at the last entry of journal g)
// while new entries already go to journal g+1; once the new base is in place the
// older files go. Reading takes the newest base whose checksum holds and replays,
// in sequence, every complete entry that follows it in the journals of its
// generation and later ones; whatever breaks the sequence ends the replay.
#pragma once

#include "core/engine/recovery.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tf {

inline constexpr const char* JournalBaseSuffix = ".tfbase";
inline constexpr const char* JournalSuffix = ".tfjournal";

// One change of the text in the editor's UTF-8 bytes: `removed` bytes at `pos` are
// replaced by `inserted`.
struct TextEdit {
    qint64 pos = 0;
    qint64 removed = 0;
    QByteArray inserted;
};

// The fields of a record besides its text.
struct RecordFields {
    QString path;
    QString caption;
    FileFormat format;
    bool operator==(const RecordFields& o) const {
        return path == o.path && caption == o.caption && format.encoding == o.format.encoding &&
               format.lineEnds == o.format.lineEnds;
    }
};

// A record's state as its files keep it.
struct JournalState {
    RecordFields fields;
    int caret = 0; // character position
    QDateTime saved;
    QByteArray text; // UTF-8, as the editor holds it
    qint64 seq = 0;  // the last edit it holds (0: none)
};

// One operation on the document: its changes in order, and the caret and time after it.
struct JournalEntry {
    qint64 seq = 0;
    qint64 time = 0; // ms since the epoch (UTC)
    int caret = 0;
    bool hasFields = false; // the fields changed with this entry
    RecordFields fields;
    QList<TextEdit> edits;
};

// CRC-32 (the common polynomial), continued from `crc` (0 to begin).
quint32 Crc32(QByteArrayView bytes, quint32 crc = 0);

// The base file: its header (everything up to the text) and the whole file. The header
// holds the text's checksum, so the text can follow from any buffer.
QByteArray EncodeJournalBaseHeader(const JournalState& state);
QByteArray EncodeJournalBase(const JournalState& state);
// False for anything that is not one complete base with a matching checksum.
bool DecodeJournalBase(QByteArrayView bytes, JournalState& out);

// The journal file's first line, then entries.
QByteArray JournalFileHeader();
QByteArray EncodeJournalEntry(const JournalEntry& entry);
enum class EntryRead {
    Ok,      // one entry, `used` bytes long
    Torn,    // the bytes end inside an entry: the last write was cut short
    Damaged, // not an entry (wrong mark or checksum, impossible values)
};
EntryRead DecodeJournalEntry(QByteArrayView bytes, JournalEntry& out, qsizetype& used);

// A text edited in place: changes close to each other cost what they change, not the
// length of the text (replaying a journal of many keystrokes into a large page).
class GapText {
  public:
    explicit GapText(QByteArray text = {});
    qsizetype size() const { return m_buf.size() - (m_gapEnd - m_gap); }
    // False (and nothing changed) when the range lies outside the text.
    bool Replace(qint64 pos, qint64 removed, QByteArrayView inserted);
    QByteArray Take();

  private:
    void moveGap(qsizetype pos);
    QByteArray m_buf;
    qsizetype m_gap = 0;
    qsizetype m_gapEnd = 0;
};

// Entries applied one by one to a base.
class JournalReplay {
  public:
    explicit JournalReplay(JournalState base);
    // Applies the entry that comes next in sequence: every change of it or none. False
    // when it is not the next one or a change does not fit the text.
    bool Apply(const JournalEntry& entry);
    qint64 Seq() const { return m_state.seq; }
    JournalState Take();

  private:
    JournalState m_state;
    GapText m_text;
};

// The record named `name` in a folder, up to the edit `uptoSeq` (-1: every edit).
// False when no base of it can be read. `files` gets every file that belongs to it.
bool ReadJournalRecord(const QString& folder, const QString& name, JournalState& out,
                       qint64 uptoSeq = -1, QStringList* files = nullptr);

// The name, generation and kind of a journal record's file name ("doc-3.2.tfjournal"),
// false for other names.
bool ParseJournalFileName(const QString& fileName, QString& name, int& gen, bool& isBase);
QString JournalBaseName(const QString& name, int gen);
QString JournalFileName(const QString& name, int gen);

// Every record in a recovery folder (old whole records and journals), newest first, and
// the files that could not be read as any record (left where they are).
struct RecoveryFolder {
    QList<RecoveryRecord> records;
    QStringList unreadable;
};
RecoveryFolder ReadRecoveryFolder(const QString& folder);

// Makes what was written to a file or a folder's entries durable (fsync).
bool SyncToDisk(const QString& path);

} // namespace tf
