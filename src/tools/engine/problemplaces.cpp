/*
 * Converts check positions from UTF-16 units to UTF-8 byte offsets and keeps those offsets in step
 * with later edits. Utf8Offsets walks the text once, carrying its position and byte count from one
 * requested position to the next, which is why the positions must rise. FollowEdit then shifts the
 * sorted offsets for each insertion or removal.
 */
#include "tools/engine/problemplaces.h"

#include <algorithm>

namespace tf {

QVector<qint64> Utf8Offsets(const QString& text, const QList<int>& positions) {
    QVector<qint64> out;
    out.reserve(positions.size());
    const QChar* s = text.constData();
    const qsizetype n = text.size();
    qsizetype at = 0;
    qint64 bytes = 0;
    for (int target : positions) {
        // Out-of-range positions are clamped to the text. A position below the previous one adds
        // no bytes and repeats that offset.
        const qsizetype to = std::clamp<qsizetype>(target, 0, n);
        while (at < to) {
            const char16_t c = s[at].unicode();
            // UTF-8 lengths per code unit: 1 byte below 0x80, 2 below 0x800, 4 for a whole
            // surrogate pair, and 3 otherwise, a lone surrogate included.
            if (c < 0x80) {
                bytes += 1;
            } else if (c < 0x800) {
                bytes += 2;
            } else if (QChar::isHighSurrogate(c) && at + 1 < n && s[at + 1].isLowSurrogate()) {
                // Stopping here leaves at on the high surrogate, so the next position still counts
                // the pair. Example: in "aé" followed by an emoji, positions 1, 2, 3 and 4 give 1,
                // 3, 3 and 7.
                if (at + 1 == to) break; // inside the pair: its start
                bytes += 4;
                ++at;
            } else {
                bytes += 3;
            }
            ++at;
        }
        out.append(bytes);
    }
    return out;
}

void FollowEdit(QVector<qint64>& places, const TextEdit& edit) {
    // A zero or negative length changes nothing.
    if (edit.length <= 0) return;
    // The first place the edit moves: at or after its start.
    auto first = std::lower_bound(places.begin(), places.end(), edit.pos);
    // An insertion at exactly a place's offset pushes the place on.
    if (edit.inserted) {
        for (auto it = first; it != places.end(); ++it)
            *it += edit.length;
        return;
    }
    const qint64 end = edit.pos + edit.length;
    // Example: removing 5 bytes at 10 turns 8, 12, 15, 20 into 8, 10, 10, 15. The places stay
    // sorted because the mapping never decreases.
    for (auto it = first; it != places.end(); ++it)
        *it = *it >= end ? *it - edit.length : edit.pos;
}

} // namespace tf
