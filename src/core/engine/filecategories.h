// File categories by extension: the pattern lists of the settings store, the filters
// of the file dialogs and the file manager, and the extensions never opened as text.
// Filters use the common dialog's form "Description|*.a;*.b|..." (see CommonDialog::ToQtFilter).
#pragma once

#include "core/engine/settingkeys.h"

#include <QString>
#include <QStringList>

namespace tf {

inline constexpr int MaxExtensionPatterns = 10;

// The patterns of a category key (ExtWebPages, ExtScripts, ...), without the ones
// whose first four characters repeat an earlier one ("*.html" after "*.htm").
// An absent key answers one empty pattern. More than 10 distinct patterns fail
// with Failure(9, "Subscript out of range").
QStringList ExtensionPatterns(const SettingKey& key);

// Open dialog filter (script database entry "Web_Tagforge Scripts").
QString OpenFileFilter();
// Save dialog and options dialog filter (entry "Web Tagforge Scripts").
QString SaveFileFilter();
// Insert > File filter.
QString InsertFileFilter();

// The file manager's file-type entries ("Web Pages", "Images", "All Files", ...) and
// the pattern text each lists; entries compare in lower case. Unknown: empty text.
QStringList FileManagerFilterEntries();
QString FileManagerPattern(const QString& entry);

// Extensions (lower case, without the period) refused when a file from the file
// list is dropped onto the editor, and when it is opened from the file list.
QStringList DropRefusedExtensions();
QStringList FileListRefusedExtensions();
// True when the path's extension (case-insensitive) is in the list.
bool HasRefusedExtension(const QString& path, const QStringList& refused);

} // namespace tf
