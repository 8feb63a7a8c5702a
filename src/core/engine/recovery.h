// Recovery records: the text of a modified document kept in the user's data folder, so
// that a copy of the program that was killed, hung or lost its power leaves the work
// behind for the next start to offer back.
//
// Every running copy writes into a folder of its own below the recovery root and owns
// it through a lock file beside it (<root>/<id>.lock, <root>/<id>/<records>). A record
// is a base and an edit journal (core/engine/journal.h); whole records in one file
// (*.tfrec), as an earlier version wrote them, are still read. A folder
// whose owner no longer runs is orphaned; a later copy claims it (takes its lock) before
// it offers its records, so two copies never offer or take the same records.
#pragma once

#include "core/engine/textcodec.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QLockFile;

namespace tf {

struct RecoveryRecord {
    QString path;    // the document's file; empty when it was never saved
    QString caption; // the window's caption
    FileFormat format;
    int caret = 0; // character position
    QDateTime saved;
    QString text;      // the editor's text
    QString file;      // where the record lies (set when read)
    QStringList files; // every file of the record (set when read)
};

// The header lines the record files share ("name: value", values percent-encoded):
// path, caption, encoding, line ends, caret and time.
QByteArray EncodeRecordHeader(const RecoveryRecord& record);
// Reads those lines into out's fields (its text and files stay). Names of a file's own
// (and unknown ones) go to `other`, raw. False when a line is malformed or a field is
// missing.
bool DecodeRecordHeader(const QList<QByteArray>& lines, RecoveryRecord& out,
                        QHash<QByteArray, QByteArray>* other = nullptr);

// The record file: a header of "name: value" lines (values percent-encoded), an empty
// line and the text as UTF-8, whose length in bytes the header gives.
QByteArray EncodeRecoveryRecord(const RecoveryRecord& record);
// False for anything that is not one complete record.
bool DecodeRecoveryRecord(const QByteArray& bytes, RecoveryRecord& out);

// <AppDataLocation>/recovery.
QString DefaultRecoveryRoot();

inline constexpr const char* RecoveryRecordSuffix = ".tfrec";

// This copy's own recovery folder, owned while the session lives.
class RecoverySession {
  public:
    explicit RecoverySession(const QString& root);
    // Gives up the folder but keeps its records, as a copy that ends abruptly does.
    ~RecoverySession();
    RecoverySession(const RecoverySession&) = delete;
    RecoverySession& operator=(const RecoverySession&) = delete;

    // Creates and locks a fresh folder. False (with a reason) when that fails.
    bool Start(QString* error = nullptr);
    bool Active() const { return m_lock != nullptr; }
    QString Root() const { return m_root; }
    QString Id() const { return m_id; }
    QString Folder() const;
    // Writes the named record whole (a base with no journal), replacing what it held,
    // and waits until it is on disk. False when the session is not active or the file
    // cannot be written.
    bool Write(const QString& name, const RecoveryRecord& record, QString* error = nullptr);
    // Deletes every file of the named record.
    void Remove(const QString& name);
    // The normal end: every record, the folder and the lock go.
    void End();

  private:
    QString m_root;
    QString m_id;
    std::unique_ptr<QLockFile> m_lock;
};

// The orphaned folders of a recovery root, claimed by this copy while the claim lives.
// Folders of copies that still run are left alone.
class RecoveryClaim {
  public:
    // ownId: this copy's own session, never claimed.
    explicit RecoveryClaim(const QString& root, const QString& ownId = QString());
    // Releases what is left, for a later start.
    ~RecoveryClaim();
    RecoveryClaim(const RecoveryClaim&) = delete;
    RecoveryClaim& operator=(const RecoveryClaim&) = delete;

    // Readable records of the claimed folders, newest first.
    const QList<RecoveryRecord>& Records() const { return m_records; }
    // Files of the claimed folders that hold no readable record (damaged, cut short or
    // foreign). They stay where they are until DiscardAll.
    const QStringList& Unreadable() const { return m_unreadable; }
    // Deletes one record (it was restored).
    void Remove(const RecoveryRecord& record);
    // Deletes every claimed record and folder.
    void DiscardAll();

  private:
    struct Claimed {
        QString id;
        std::unique_ptr<QLockFile> lock;
    };
    void removeEmptyFolders();
    QString m_root;
    std::vector<Claimed> m_claimed;
    QList<RecoveryRecord> m_records;
    QStringList m_unreadable;
};

} // namespace tf
