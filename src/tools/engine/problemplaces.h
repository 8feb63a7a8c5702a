// Where the problems of a checked page are in the editor's document, and how those
// places follow the edits made after the check. The editor counts its document in
// UTF-8 bytes; a check reports positions into the text it was given (UTF-16 units).
#pragma once

#include <QList>
#include <QString>
#include <QVector>

namespace tf {

// The UTF-8 byte offsets of positions into text (UTF-16 units, in rising order), in
// one pass over the text. A position inside a surrogate pair counts as the pair's start.
QVector<qint64> Utf8Offsets(const QString& text, const QList<int>& positions);

// One edit of a document: `length` bytes inserted at `pos`, or removed from it.
struct TextEdit {
    qint64 pos = 0;
    qint64 length = 0;
    bool inserted = true;
};

// Moves places (byte offsets, in rising order) as an edit moves the text they are in:
// an insertion at or before a place pushes it on; a removal before it pulls it back,
// and a place inside the removed bytes lands where they were. The order is kept.
void FollowEdit(QVector<qint64>& places, const TextEdit& edit);

} // namespace tf
