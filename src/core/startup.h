// Start-up sequence, default page and exit clean-up.
#pragma once

#include <QString>

namespace tf {

// The text of a new default document (CR LF line ends, no final line break).
QString DefaultPageText();
// Exit clean-up: empties and removes the temp folder (skipped after a failure report).
void ExitCleanUp();

} // namespace tf
