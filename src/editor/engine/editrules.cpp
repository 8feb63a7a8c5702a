/*
 * Byte and text helpers for typing aids and Replace All: value lengths, trimming of spaces only,
 * the missing-data message, and a one-pass replacement that keeps a parallel style array in step
 * with the text.
 */
#include "editor/engine/editrules.h"

namespace tf {

int UnquotedValueLength(const QString& valueRun) {
    // valueRun[0] is the "="; the value starts after it.
    for (const QChar closer : {QChar('>'), QChar(';'), QChar(')')}) {
        // Closers are tried in this order, not by position: in "=a;b>" the ">" at 4 wins, giving
        // 3; the minus one drops the "=".
        const int i = valueRun.indexOf(closer, 1);
        if (i >= 0) return i - 1;
    }
    // No closer: everything after the "=", and 0 for an empty run.
    return qMax(0, int(valueRun.size()) - 1);
}

QString TrimSpaces(const QString& text) {
    int a = 0;
    int b = text.size();
    while (a < b && text[a] == ' ')
        ++a;
    while (b > a && text[b - 1] == ' ')
        --b;
    return text.mid(a, b - a);
}

QString MissingDataText(const QString& message, const QString& fieldName) {
    return TrimSpaces(message) + "\r\n\r\nEnter required data in the " +
           TrimSpaces(fieldName).toUpper() + " field.";
}

ReplacedText ReplaceMatches(const QByteArray& text, const QByteArray& styles,
                            const QVector<ByteMatch>& matches, const QByteArray& replacement) {
    // A style array of another length, or an empty one, yields a result without styles.
    const bool withStyles = styles.size() == text.size() && !styles.isEmpty();
    ReplacedText out;
    qsizetype growth = qsizetype(matches.size()) * replacement.size();
    for (const ByteMatch& m : matches)
        growth -= m.length;
    out.text.reserve(text.size() + qMax<qsizetype>(0, growth));
    if (withStyles) out.styles.reserve(out.text.capacity());
    int from = 0;
    for (const ByteMatch& m : matches) {
        // A match that overlaps the previous one kept, or runs past the text, is skipped and its
        // bytes are copied unchanged.
        if (m.start < from || m.start + m.length > text.size()) continue; // overlapping or outside
        out.text.append(text.constData() + from, m.start - from);
        out.text.append(replacement);
        if (withStyles) {
            out.styles.append(styles.constData() + from, m.start - from);
            // An empty match has no first byte, so it takes the style of the byte before it, or 0
            // at the very start.
            const char style =
                m.length > 0 ? styles[m.start] : (m.start > 0 ? styles[m.start - 1] : '\0');
            out.styles.append(replacement.size(), style);
        }
        from = m.start + m.length;
    }
    out.text.append(text.constData() + from, text.size() - from);
    if (withStyles) out.styles.append(styles.constData() + from, styles.size() - from);
    return out;
}

} // namespace tf
