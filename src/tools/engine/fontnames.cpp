/*
 * Reduces the system's font families to distinct plain names for the font lists. Trailing foundry
 * tags are stripped, names that differ only in case are kept once, and the result is sorted.
 */
#include "tools/engine/fontnames.h"

#include <QSet>

#include <algorithm>

namespace tf {

QString PlainFamilyName(const QString& family) {
    // The tag is " [foundry]" at the very end, after a family name of its own.
    if (!family.endsWith(QLatin1Char(']'))) return family;
    const qsizetype open = family.lastIndexOf(QLatin1String(" ["));
    // open <= 0 keeps a name that begins with " [", which would leave nothing before the tag.
    if (open <= 0) return family;
    const QString plain = family.left(open).trimmed();
    return plain.isEmpty() ? family : plain;
}

QStringList PlainFamilyNames(const QStringList& families) {
    QStringList names;
    QSet<QString> seen;
    for (const QString& family : families) {
        const QString name = PlainFamilyName(family);
        if (name.isEmpty()) continue;
        const QString key = name.toCaseFolded();
        if (seen.contains(key)) continue;
        seen.insert(key);
        names << name;
    }
    // The stable sort keeps names that compare equal without case in the order they were first
    // seen.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

} // namespace tf
