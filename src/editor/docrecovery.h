// Keeps a recovery record of every modified document while the program runs (see
// core/engine/recovery.h and journal.h): the text once when the document becomes
// modified, then every edit as it is made, written and synced by the journal's own
// threads (core/engine/journalwriter.h) so that typing never waits for them; removed
// when the document is saved, closed or back to unmodified, and the whole folder
// removed at a normal exit. Offers the records a copy left behind.
#pragma once

#include "core/engine/recovery.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace tf {

class frmTemplate;
class JournalWriter;
class RecoveryClaim;

// Starts this copy's session below root and keeps every document window from now on.
// False when the folder cannot be made (the program runs on without records).
bool StartDocumentRecovery(const QString& root = DefaultRecoveryRoot());
// The normal end: every record goes.
void EndDocumentRecovery();
// The end of the program: the normal end when no document is left modified; otherwise
// (the program was ended some other way than through its windows) every modified
// document's record is brought up to date and kept.
void FinishDocumentRecovery();
// Stops keeping records and gives up the session, leaving its records complete on disk
// (after a failure report, and tests).
void AbandonDocumentRecovery();
RecoverySession* DocumentRecoverySession();
JournalWriter* DocumentRecoveryJournal();

// The longest time an edit waits before it is synced to disk while edits keep coming
// (ms; the first edit after a pause is synced at once).
void SetRecoverySyncInterval(int ms);
// Brings the window's record up to date and waits until it is on disk (or removes it
// when the document is unmodified). True when the record is on disk.
bool WriteRecoveryRecordNow(frmTemplate* window);

// Opens a record as a modified document with its path, caption, format and caret.
// Null when no document window can be opened.
frmTemplate* RestoreRecoveryRecord(const RecoveryRecord& record);

enum class RecoveryChoice { Restore, Discard, Later };
// What a start finds left behind: the readable records, newest first, and the files
// that could not be read (they are named to the user and left alone).
struct RecoveryOffer {
    QList<RecoveryRecord> records;
    QStringList unreadable;
};
// Asks what to do with records left behind. Tests script it; nullptr: the dialog.
using RecoveryPrompt = std::function<RecoveryChoice(const RecoveryOffer&)>;
void SetRecoveryPrompt(RecoveryPrompt prompt);

// At start-up: claims the records of copies that no longer run and, when there are
// any (or files that could not be read), asks whether to restore them (Restore),
// delete them (Discard) or keep them for the next start (Later). Answers the number of
// documents restored.
int OfferRecovery();

} // namespace tf
