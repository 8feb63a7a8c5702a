// File-name patterns ("*.htm", "index.*", "pic??.gif") and the listing of a folder's
// files by a pattern list, as the file manager, the link generator and the gallery use
// them.
//
// Matching ignores letter case. "*" stands for any run of characters, "?" for one
// character; everything else is literal. "*.*" and "*" find every file, also names
// without an extension. A pattern whose extension is exactly three characters also
// finds longer extensions that begin with them: "*.htm" finds "page.html", "*.mid"
// finds "song.midi" (desktop platforms with short file names answer so, and the
// category lists rely on it: they drop "*.html" after "*.htm").
#pragma once

#include "core/engine/settingkeys.h"

#include <QString>
#include <QStringList>

namespace tf {

// A listing uses at most this many patterns; further ones are left out.
inline constexpr int MaxListingPatterns = 10;

// True when the file name (without folder) matches the pattern. Blanks around the
// pattern are ignored; an empty pattern matches nothing.
bool MatchesFilePattern(const QString& fileName, const QString& pattern);
// True when one of the first MaxListingPatterns patterns matches.
bool MatchesAnyPattern(const QString& fileName, const QStringList& patterns);

// Splits a stored pattern text ("*.htm;*.html") at ";", trimming each piece and
// leaving out empty ones.
QStringList SplitPatterns(const QString& text);

// The patterns of a category key (ExtWebPages, ExtImages, ...) for listing files:
// like ExtensionPatterns, but never failing - when the options hold more than ten
// distinct patterns, the first ten.
QStringList ListingPatterns(const SettingKey& key);

struct FileListing {
    QStringList names; // file names (no folder), each once, sorted ignoring case
    bool ok = true;    // false when the folder could not be read
    QString error;     // the reason, for a message naming the folder
};

// The files (not folders, not hidden files) of folder that match one of the first
// MaxListingPatterns patterns. A folder that does not exist or cannot be read answers
// an empty listing with ok false and the reason; nothing throws.
FileListing ListMatchingFiles(const QString& folder, const QStringList& patterns);

} // namespace tf
