/*
 * Matches file names against wildcard patterns and lists a folder's matching files.
 * MatchesFilePattern tries a plain wildcard match first, then widens a three-character extension.
 * MatchesAnyPattern and ListMatchingFiles look at most at MaxListingPatterns patterns.
 * ListingPatterns de-duplicates a category key by the same four-character rule as
 * ExtensionPatterns, but it stops at ten instead of throwing.
 */
#include "core/engine/filepatterns.h"

#include "core/engine/registry.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace tf {
namespace {

bool sameChar(QChar a, QChar b) {
    // Equal characters short-cut the case folding; otherwise both are compared in their folded
    // form.
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// "*" any run, "?" one character, the rest literal; letter case ignored.
bool wildMatch(QStringView name, QStringView pattern) {
    // Greedy matching that backtracks only to the last '*'. The star first takes nothing, and each
    // later mismatch widens its run by one character. Example: "ab.htm" against "*.htm": 'a' fails
    // against '.', so the star takes "a", then "ab", and ".htm" matches.
    qsizetype n = 0, p = 0;
    qsizetype starP = -1, starN = 0; // last "*" seen and where its run ends in name
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || sameChar(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            // Backtracking only to the latest star is enough, since an earlier star never needs
            // more characters once a later one has been reached.
            p = starP + 1; // let the last "*" take one more character
            n = ++starN;
        } else {
            return false;
        }
    }
    // Once the name is used up, trailing stars may match nothing; any other pattern character left
    // means no match.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool MatchesFilePattern(const QString& fileName, const QString& pattern) {
    const QString p = pattern.trimmed();
    if (p.isEmpty() || fileName.isEmpty()) return false;
    // These short-cut so that names without a period also match; a plain wildMatch of "*.*" would
    // require a period.
    if (p == QLatin1String("*") || p == QLatin1String("*.*")) return true;
    if (wildMatch(fileName, p)) return true;

    // Three-character extensions also find longer ones that begin with them.
    const qsizetype dot = p.lastIndexOf('.');
    if (dot < 0) return false;
    const QStringView ext = QStringView(p).mid(dot + 1);
    // Only a three-character extension without '*' widens: "*.htm" and "*.ht?" do, "*.h*" and
    // "*.html" do not.
    if (ext.size() != 3 || ext.contains('*')) return false;
    const qsizetype nameDot = fileName.lastIndexOf('.');
    // The name's extension must be longer than three characters, since shorter or equal ones were
    // already decided by the plain match.
    if (nameDot < 0 || fileName.size() - nameDot - 1 <= 3) return false;
    // Base names are matched separately, then the first three characters of the name's extension
    // against the pattern's: "page.html" with "*.htm" compares "page" to "*" and "htm" to "htm".
    return wildMatch(QStringView(fileName).left(nameDot), QStringView(p).left(dot)) &&
           wildMatch(QStringView(fileName).mid(nameDot + 1, 3), ext);
}

bool MatchesAnyPattern(const QString& fileName, const QStringList& patterns) {
    // Patterns beyond MaxListingPatterns are ignored even when the caller passes more.
    const qsizetype count = std::min<qsizetype>(patterns.size(), MaxListingPatterns);
    for (qsizetype i = 0; i < count; ++i)
        if (MatchesFilePattern(fileName, patterns[i])) return true;
    return false;
}

QStringList SplitPatterns(const QString& text) {
    QStringList out;
    for (const QString& piece : text.split(';')) {
        const QString p = piece.trimmed();
        if (!p.isEmpty()) out << p;
    }
    return out;
}

QStringList ListingPatterns(const SettingKey& key) {
    QStringList kept;
    QStringList heads;
    // SplitPatterns trims and drops empty pieces before the four-character repeat check, so an
    // absent key yields an empty list rather than one empty pattern.
    for (const QString& p : SplitPatterns(ReadKey(key, QString()))) {
        const QString head = p.left(4).toLower();
        if (heads.contains(head)) continue;
        kept << p;
        heads << head;
        // Stops after the tenth distinct pattern instead of throwing, so later patterns are
        // silently left out.
        if (kept.size() == MaxListingPatterns) break;
    }
    return kept;
}

FileListing ListMatchingFiles(const QString& folder, const QStringList& patterns) {
    FileListing out;
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.exists()) {
        out.ok = false;
        out.error = QStringLiteral("The folder does not exist.");
        return out;
    }
    if (!info.isDir()) {
        out.ok = false;
        out.error = QStringLiteral("The path is not a folder.");
        return out;
    }
    // Listing needs read permission for the names and execute permission to enter the folder.
    if (!info.isReadable() || !info.isExecutable()) {
        out.ok = false;
        out.error = QStringLiteral("Permission denied.");
        return out;
    }
    // Without QDir::Hidden, hidden files are left out, and QDir::Files excludes folders.
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& name : names)
        if (MatchesAnyPattern(name, patterns)) out.names << name;
    // Names equal when case is ignored fall back to case-sensitive order, so "A.htm" and "a.htm"
    // always come out in the same order.
    std::sort(out.names.begin(), out.names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return out;
}

} // namespace tf
