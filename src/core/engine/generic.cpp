/*
 * Small helpers for paths, file names, text checks and typed input. The path helpers cut at the
 * last native or forward separator, so both kinds of separator work. IsValidFileName, IsValidEmail
 * and IsDottedNumber check text by counting and testing characters one by one. LenientInt and
 * LenientNumber read the leading number of a text and ignore whatever follows it.
 */
#include "core/engine/generic.h"

#include "core/engine/appglobals.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace tf {
namespace {
int lastSeparator(const QString& path) {
    // Both the native separator and '/' count, and the later one wins; where the two are the same
    // character, both searches give the same index.
    return qMax(path.lastIndexOf(QDir::separator()), path.lastIndexOf('/'));
}
} // namespace

QString FileNameOf(const QString& path) {
    const int i = lastSeparator(path);
    // Without a separator, the whole path is the name.
    return i < 0 ? path : path.mid(i + 1);
}

QString FolderOf(const QString& path) {
    const int i = lastSeparator(path);
    // Without a separator, FolderOf answers the path itself, whereas ContainingFolder answers
    // empty text.
    return i < 0 ? path : path.left(i);
}

QString ContainingFolder(const QString& path) {
    const int i = lastSeparator(path);
    if (i < 0) return QString();
    // A separator at index 0 is kept, so "/file" gives "/" rather than an empty folder.
    return i == 0 ? path.left(1) : path.left(i);
}

QString UrlFileNameOf(const QString& address) {
    const int i = address.lastIndexOf('/');
    // Only '/' counts, whatever the platform's separator.
    return i < 0 ? address : address.mid(i + 1);
}

QString StripExtension(const QString& name) {
    const int i = name.lastIndexOf('.');
    // Cuts at the last period: "a.tar.gz" gives "a.tar", and a name starting with its only period
    // gives empty text.
    return i < 0 ? name : name.left(i);
}

QString InAppFolder(const QString& name) {
    const QString sep = QDir::separator();
    QString folder = ProgramFolder;
    // A separator is added only when ProgramFolder ends with neither kind, so none is doubled.
    if (!folder.endsWith(sep) && !folder.endsWith('/')) folder += sep;
    return folder + name;
}

QString InWritableFolder(const QString& name) {
    // With no writable folder set, or one equal to ProgramFolder, names resolve beside the
    // program.
    if (WritableFolder.isEmpty() || WritableFolder == ProgramFolder) return InAppFolder(name);
    const QString sep = QDir::separator();
    QString folder = WritableFolder;
    if (!folder.endsWith(sep) && !folder.endsWith('/')) folder += sep;
    return folder + name;
}

bool FileExists(const QString& path) {
    // A path holding a NUL counts as absent without asking the file system; a folder also counts
    // as absent.
    if (path.isEmpty() || path.contains(QChar(0))) return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QString RemoveChar(const QString& text, QChar c) {
    QString out = text;
    out.remove(c);
    return out;
}

QString ReplaceChar(const QString& text, const QString& c, const QString& r) {
    // Only single characters are replaced: an empty or longer search text, or a longer
    // replacement, returns the text unchanged, and an empty replacement removes the character.
    if (c.isEmpty() || c.size() > 1 || r.size() > 1) return text;
    QString out = text;
    return out.replace(c, r);
}

int CountOccurrences(const QString& text, const QString& find, int* lastPosition) {
    if (find.isEmpty()) return 0;
    int count = 0;
    int at = text.indexOf(find, 0, Qt::CaseInsensitive);
    while (at >= 0) {
        ++count;
        // lastPosition receives the 1-based start of the last match and stays untouched when there
        // is none. The search resumes one past each match start, so overlapping matches count:
        // "aa" occurs twice in "aaa".
        if (lastPosition) *lastPosition = at + 1;
        at = text.indexOf(find, at + 1, Qt::CaseInsensitive);
    }
    return count;
}

bool IsInList(const QStringList& list, const QString& text, int from, bool ignoreCase) {
    const Qt::CaseSensitivity cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // A negative start index is treated as 0.
    for (int i = qMax(0, from); i < list.size(); ++i)
        if (list[i].compare(text, cs) == 0) return true;
    return false;
}

bool HasBadFileChars(const QString& text) {
    static const QString bad = QStringLiteral("\\/<>*?|:;\"");
    for (QChar c : text)
        if (bad.contains(c)) return true;
    return false;
}

bool IsValidFileName(const QString& name, QString* extension) {
    int dot = 0;
    // dot receives the 1-based position of the only period. A leading period (dot 1) or a trailing
    // one (dot equal to the length) fails. Example: "page.htm" gives dot 5, and mid(4) gives the
    // extension ".htm", period included.
    if (CountOccurrences(name, ".", &dot) != 1) return false;
    if (dot == 1 || dot == name.size()) return false;
    // Names of 256 characters or more are refused.
    if (HasBadFileChars(name) || name.size() >= 256) return false;
    if (extension) *extension = name.mid(dot - 1);
    return true;
}

bool IsAllLetters(const QString& text) {
    for (QChar c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

QString IndentLines(const QString& text, const QString& prefix) {
    QString out;
    QStringList lines = text.split("\r\n");
    // A line break at the very end closes the last line; it opens no empty one.
    if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
    for (const QString& line : lines) {
        if (!line.isEmpty()) out += prefix;
        out += line + "\r\n";
    }
    return out;
}

bool IsValidEmail(const QString& address) {
    // atPos and firstDot are 1-based positions; only ASCII letters, digits, '-', '@' and '.' are
    // accepted.
    int ats = 0, atPos = 0, dots = 0, firstDot = 0;
    for (int i = 0; i < address.size(); ++i) {
        const QChar c = address[i];
        const ushort u = c.unicode();
        const bool alnum =
            (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
        if (alnum || c == '-') continue;
        if (c == '@') {
            ++ats;
            atPos = i + 1;
        } else if (c == '.') {
            ++dots;
            if (!firstDot) firstDot = i + 1;
        } else {
            return false;
        }
    }
    // atPos == 1 refuses an address that starts with '@'.
    if (ats != 1 || dots == 0 || address.endsWith('.') || atPos == 1) return false;
    if (firstDot < atPos + 2) return false;
    static const QStringList endings = {".com", ".net", ".gov", ".org", ".mil", ".edu", ".us",
                                        ".fr",  ".au",  ".tn",  ".ca",  ".fl",  ".ny"};
    // The text from the last period on, in lower case, must be one of the listed endings.
    return endings.contains(address.mid(address.lastIndexOf('.')).toLower());
}

bool IsDottedNumber(const QString& text) {
    // Exactly three parts of one to three ASCII digits each: "1.20.300" passes, while "1.2" and
    // "1..2" fail. The size of each part's value is not checked.
    const QStringList parts = text.split('.');
    if (parts.size() != 3) return false;
    for (const QString& p : parts) {
        if (p.isEmpty() || p.size() > 3) return false;
        for (QChar c : p)
            if (c < '0' || c > '9') return false;
    }
    return true;
}

int DigitsOnlyKey(int keyCode, bool allowAll) {
    // Returns the key code to keep the key and 0 to swallow it.
    if (allowAll || keyCode == KeyBackspace || (keyCode >= '0' && keyCode <= '9')) return keyCode;
    return 0;
}

namespace {
// Index of the first character after leading blanks and an optional sign; negative
// receives whether the sign was a minus.
int skipBlanksAndSign(const QString& text, bool allowSign, bool& negative) {
    int i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    negative = false;
    if (allowSign && i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    return i;
}

bool isAsciiDigit(QChar c) {
    return c >= '0' && c <= '9';
}
} // namespace

int LenientInt(const QString& text, bool allowSign) {
    bool negative = false;
    qint64 v = 0;
    for (int i = skipBlanksAndSign(text, allowSign, negative); i < text.size(); ++i) {
        if (!isAsciiDigit(text[i])) break;
        v = v * 10 + (text[i].unicode() - '0');
        // The value is capped at INT_MAX + 1 while reading, so it cannot overflow. This lets
        // "-2147483648" come out exactly, while larger magnitudes clamp to the int limits. Reading
        // stops at the first non-digit: "12abc" gives 12, and "abc" gives 0.
        if (v > qint64(std::numeric_limits<int>::max()) + 1)
            v = qint64(std::numeric_limits<int>::max()) + 1;
    }
    if (negative) v = -v;
    return int(
        std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double LenientNumber(const QString& text, bool allowSign) {
    bool negative = false;
    QString digits;
    bool point = false;
    for (int i = skipBlanksAndSign(text, allowSign, negative); i < text.size(); ++i) {
        const QChar c = text[i];
        // Only the first period is taken; a second one ends the number, so "1.2.3" reads as 1.2.
        if (c == '.' && !point) {
            point = true;
            digits += c;
        } else if (isAsciiDigit(c)) {
            digits += c;
        } else {
            break;
        }
    }
    bool ok = false;
    const double v = digits.toDouble(&ok); // always "." as decimal point
    // No digits at all, such as an empty text or a lone ".", gives 0.
    if (!ok) return 0;
    return negative ? -v : v;
}

} // namespace tf
