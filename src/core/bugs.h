// The failure report: every unforeseen failure ends here.
#pragma once

#include <QString>

namespace tf {

// Logs the failure, backs up modified documents, shows the report and ends the program.
[[noreturn]] void ReportError(int number, const QString& description, const QString& source);

} // namespace tf
