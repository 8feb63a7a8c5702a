// The recent-file list: section RecentFiles, keys RecentFile1 (newest) to RecentFile5,
// shown in the File menu after sepRecentFile as "&1.  name" ... "&5.  name".
#pragma once

#include <QString>

namespace tf {

// Puts path at the head of the list, unless the menu already shows a file of that name
// in some position; then refreshes the menu.
void AddRecentFile(const QString& path);
// Shows the stored list in the File menu (hides the separator while it is empty).
void RefreshRecentMenu();

} // namespace tf
