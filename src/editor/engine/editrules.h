// Small text rules behind the typing aids, the insertion primitives and Replace All.
// Plain text in, plain text out.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace tf {

// Length of an unquoted attribute value. valueRun is the text from the "=" itself up
// to (not including) the space that follows the value, or to the end of the text
// when no space follows. The value ends before the first ">", ";" or ")" in it, else
// it runs to the end of valueRun.
int UnquotedValueLength(const QString& valueRun);

// Removes leading and trailing spaces (spaces only, as the classic trim did).
QString TrimSpaces(const QString& text);

// The text of the missing-data message: message (trimmed), a blank line, and the
// request naming the field (trimmed, in capitals).
QString MissingDataText(const QString& message, const QString& fieldName);

// One occurrence to replace: [start, start + length) in bytes of the text.
struct ByteMatch {
    int start = 0;
    int length = 0;
};

struct ReplacedText {
    QByteArray text;
    QByteArray styles; // one style byte per text byte
};

// Replaces every match (ascending, not overlapping) of text by replacement in one
// pass. styles holds one style byte per byte of text (it may be empty, then the
// result has no styles). Unchanged bytes keep their style; a replacement takes the
// style of the first byte of the occurrence it replaces.
ReplacedText ReplaceMatches(const QByteArray& text, const QByteArray& styles,
                            const QVector<ByteMatch>& matches, const QByteArray& replacement);

} // namespace tf
