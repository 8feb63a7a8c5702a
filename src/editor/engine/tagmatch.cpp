#include "editor/engine/tagmatch.h"

#include "editor/engine/markupscan.h"

#include <algorithm>

namespace tf {
namespace {

MarkupTag tagAtCaret(QStringView text, int caret) {
    MarkupTag t = TagAround(text, caret);
    if (t.valid()) return t;
    t = TagAt(text, caret);
    if (IsMarkupTag(text, t)) return t;
    if (caret > 0 && text[caret - 1] == u'>') {
        t = TagAround(text, caret - 1);
        if (t.valid() && t.end == caret) return t;
    }
    return {};
}

// The end tag of a start tag: same-name tags nest.
MarkupTag endTagOf(QStringView text, const MarkupTag& open) {
    const int limit = int(std::min<qsizetype>(text.size(), qsizetype(open.end) + MatchScanLimit));
    // The scan starts with the tag itself, so that it skips a script's contents.
    ForwardTagScan scan(text, open.start, limit);
    scan.Next();
    int depth = 1;
    for (MarkupTag t = scan.Next(); t.valid(); t = scan.Next()) {
        if (t.name != open.name) continue;
        if (t.closing) {
            if (--depth == 0) return t;
        } else if (!t.selfClosing) {
            ++depth;
        }
    }
    return {};
}

MarkupTag startTagOf(QStringView text, const MarkupTag& close) {
    // The scan starts with the tag itself (when it is finished), so that it skips a
    // script's contents.
    BackwardTagScan scan(text, close.end, std::max(0, close.start - MatchScanLimit));
    int depth = 1;
    for (MarkupTag t = scan.Previous(); t.valid(); t = scan.Previous()) {
        // A tag reaching into the end tag (an open quote runs over it) is not before it.
        if (t.start >= close.start || t.end > close.start || t.name != close.name) continue;
        if (t.closing) {
            ++depth;
        } else if (!t.selfClosing && --depth == 0) {
            return t;
        }
    }
    return {};
}

} // namespace

TagMatch MatchTagAt(QStringView text, int caret) {
    TagMatch m;
    if (caret < 0 || caret > text.size()) return m;
    const MarkupTag t = tagAtCaret(text, caret);
    if (!t.valid()) return m;
    m.tag = {t.start, t.end};
    if (!t.closing && (t.selfClosing || IsVoidElement(t.name))) {
        m.kind = TagMatch::Alone;
        return m;
    }
    MarkupTag partner;
    if (!IsVoidElement(t.name)) partner = t.closing ? startTagOf(text, t) : endTagOf(text, t);
    if (!partner.valid()) {
        m.kind = TagMatch::Unmatched;
        return m;
    }
    m.kind = TagMatch::Paired;
    m.partner = {partner.start, partner.end};
    return m;
}

} // namespace tf
