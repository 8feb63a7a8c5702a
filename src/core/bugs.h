// The failure report: every unforeseen failure ends here.
#pragma once

#include "core/engine/errorreport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace tf {

// Logs the failure, backs up modified documents, shows the report and ends the program.
[[noreturn]] void ReportError(int number, const QString& description, const QString& source);

// The backups of modified documents the report makes, and notes on each. The document
// table registers them; without it the report backs nothing up.
using FailureBackups = std::function<QList<BackupNote>()>;
void SetFailureBackups(FailureBackups backups);
// Writes one backup copy whole; false when it could not be written.
bool WriteBackupCopy(const QString& path, const QByteArray& bytes);

} // namespace tf
