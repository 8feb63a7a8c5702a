// Keeps a recovery record of every modified document while the program runs (see
// core/engine/recovery.h): written a moment after typing pauses (at the latest after
// a longer while of steady typing), removed when the document is saved or closed, and
// the whole folder removed at a normal exit. Offers the records a copy left behind.
#pragma once

#include "core/engine/recovery.h"

#include <QList>
#include <QString>
#include <functional>

namespace tf {

class frmTemplate;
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
// Stops keeping records and gives up the session, leaving its records (tests).
void AbandonDocumentRecovery();
RecoverySession* DocumentRecoverySession();

// How long typing must pause before a record is written, and the longest a change
// waits while typing goes on (ms).
void SetRecoveryDelays(int pauseMs, int maxWaitMs);
// Writes the window's record now (or removes it when the document is unmodified).
// True when the record was written.
bool WriteRecoveryRecordNow(frmTemplate* window);

// Opens a record as a modified document with its path, caption, format and caret.
// Null when no document window can be opened.
frmTemplate* RestoreRecoveryRecord(const RecoveryRecord& record);

enum class RecoveryChoice { Restore, Discard, Later };
// Asks what to do with records left behind. Tests script it; nullptr: the dialog.
using RecoveryPrompt = std::function<RecoveryChoice(const QList<RecoveryRecord>&)>;
void SetRecoveryPrompt(RecoveryPrompt prompt);

// At start-up: claims the records of copies that no longer run and, when there are
// any, asks whether to restore them (Restore), delete them (Discard) or keep them for
// the next start (Later). Answers the number of documents restored.
int OfferRecovery();

} // namespace tf
