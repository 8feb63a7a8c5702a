#include "editor/engine/markupscan.h"

#include <algorithm>

namespace tf {
namespace {

bool isBlank(QChar c) {
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\r' || u == '\n' || u == '\f';
}

bool isAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool isNameChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' ||
           u == '_' || u == ':' || u == '.';
}

char16_t lowerAscii(char16_t u) {
    return u >= 'A' && u <= 'Z' ? char16_t(u + ('a' - 'A')) : u;
}

// text[at...] starts with word (lower-case ASCII), compared without regard to case.
bool startsWithWord(QStringView text, int at, QStringView word) {
    if (at < 0 || at + word.size() > text.size()) return false;
    for (int k = 0; k < word.size(); ++k)
        if (lowerAscii(text[at + k].unicode()) != word[k].unicode()) return false;
    return true;
}

// At `at` begins "<" + name (or "</" + name when closing) as a whole tag name.
bool tagNameAt(QStringView text, int at, QStringView name, bool closing) {
    int i = at;
    if (i >= text.size() || text[i] != u'<') return false;
    ++i;
    if (closing) {
        if (i >= text.size() || text[i] != u'/') return false;
        ++i;
    }
    if (!startsWithWord(text, i, name)) return false;
    i += int(name.size());
    return i >= text.size() || !isNameChar(text[i]);
}

// The "<" of the nearest "<" + word (or "</" + word) whose "<" lies in [lo, from];
// -1 when there is none.
int lastTagStartOf(QStringView text, QStringView name, bool closing, int from, int lo) {
    for (int i = std::min(from, int(text.size()) - 1); i >= lo; --i)
        if (text[i] == u'<' && tagNameAt(text, i, name, closing)) return i;
    return -1;
}

int firstTagStartOf(QStringView text, QStringView name, bool closing, int from, int limit) {
    for (int i = std::max(0, from); i < limit; ++i) {
        i = int(text.indexOf(u'<', i));
        if (i < 0 || i >= limit) return -1;
        if (tagNameAt(text, i, name, closing)) return i;
    }
    return -1;
}

bool commentOpenAt(QStringView text, int i) {
    return startsWithWord(text, i, u"<!--");
}

// The nearest "<!--" whose "<" lies in [lo, from]; -1 when there is none.
int lastCommentOpen(QStringView text, int from, int lo) {
    for (int i = std::min(from, int(text.size()) - 1); i >= lo; --i)
        if (text[i] == u'<' && commentOpenAt(text, i)) return i;
    return -1;
}

// Markers that open or close a region that is not markup.
enum class Marker { None, CommentOpen, CommentClose, RawOpen, RawClose };

struct Found {
    Marker kind = Marker::None;
    int at = -1; // the first character of the marker
};

bool rawTagAt(QStringView text, int i, bool closing) {
    return tagNameAt(text, i, u"script", closing) || tagNameAt(text, i, u"style", closing);
}

// The nearest marker of the families asked for that ends before `before`, looking
// back no further than lo.
Found nearestMarker(QStringView text, int before, int lo, bool comments, bool raw) {
    for (int i = before - 1; i >= lo; --i) {
        const QChar c = text[i];
        if (c == u'>') {
            if (comments && i >= 2 && text[i - 1] == u'-' && text[i - 2] == u'-')
                return {Marker::CommentClose, i - 2};
        } else if (c == u'<') {
            if (comments && commentOpenAt(text, i)) return {Marker::CommentOpen, i};
            if (raw && rawTagAt(text, i, true)) return {Marker::RawClose, i};
            if (raw && rawTagAt(text, i, false)) return {Marker::RawOpen, i};
        }
    }
    return {};
}

// A script's text may hold "<script" itself (document.write("<script ...>")): the
// start tag of the element whose contents hold `at` is the earliest start tag before
// it with no end tag and no comment marker between them.
int outermostRawOpen(QStringView text, int at, int lo) {
    for (;;) {
        const Found before = nearestMarker(text, at, lo, true, true);
        if (before.kind != Marker::RawOpen) return at;
        const MarkupTag open = TagAt(text, before.at);
        if (!open.finished || open.selfClosing) return at;
        at = before.at;
    }
}

} // namespace

bool IsTagNameChar(QChar c) {
    return isNameChar(c);
}

bool IsVoidElement(QStringView name) {
    static const char16_t* const names[] = {
        u"area",  u"base", u"basefont", u"bgsound", u"br",     u"col",     u"embed",
        u"frame", u"hr",   u"image",    u"img",     u"input",  u"isindex", u"keygen",
        u"link",  u"meta", u"param",    u"source",  u"spacer", u"track",   u"wbr"};
    for (const char16_t* n : names) {
        const QStringView v(n);
        if (v.size() == name.size() && startsWithWord(name, 0, v)) return true;
    }
    return false;
}

bool IsRawTextElement(QStringView name) {
    static constexpr QStringView script = u"script", style = u"style";
    return (name.size() == script.size() && startsWithWord(name, 0, script)) ||
           (name.size() == style.size() && startsWithWord(name, 0, style));
}

MarkupTag TagAt(QStringView text, int lt) {
    const int n = int(text.size());
    if (lt < 0 || lt >= n || text[lt] != u'<') return {};
    int i = lt + 1;
    MarkupTag t;
    if (i < n && text[i] == u'/') {
        t.closing = true;
        ++i;
    }
    if (i >= n || !isAsciiLetter(text[i])) return {};
    const int nameStart = i;
    while (i < n && isNameChar(text[i]))
        ++i;
    if (i < n && !(isBlank(text[i]) || text[i] == u'>' || text[i] == u'/' || text[i] == u'<'))
        return {};
    t.start = lt;
    t.nameEnd = i;
    t.name = text.mid(nameStart, i - nameStart).toString().toLower();
    const int limit = int(std::min<qsizetype>(n, qsizetype(lt) + TagLengthLimit));
    while (i < limit) {
        const QChar c = text[i];
        if (c == u'>') {
            t.finished = true;
            t.end = t.stop = i + 1;
            t.selfClosing = !t.closing && text[i - 1] == u'/' && i - 1 >= t.nameEnd;
            return t;
        }
        if (c == u'<') {
            t.end = i;
            break;
        }
        ++i;
        if (c == u'=') {
            while (i < limit && isBlank(text[i]))
                ++i;
            if (i < limit && (text[i] == u'"' || text[i] == u'\'')) {
                const int close = int(text.mid(i + 1, limit - i - 1).indexOf(text[i]));
                if (close < 0) {
                    t.end = t.stop = limit;
                    return t;
                }
                i += close + 2;
            }
        }
    }
    // Unfinished: it ends where it stops, without the blanks before that.
    if (t.end < 0) t.end = limit;
    t.stop = t.end;
    while (t.end > t.nameEnd && isBlank(text[t.end - 1]))
        --t.end;
    return t;
}

MarkupRegion RegionAt(QStringView text, int pos, MarkupTag* rawOpen) {
    pos = std::clamp(pos, 0, int(text.size()));
    const int lo = std::max(0, pos - RegionScanLimit);
    const Found m = nearestMarker(text, pos, lo, true, true);
    switch (m.kind) {
    case Marker::None:
        return MarkupRegion::Markup;
    case Marker::CommentOpen: {
        // A "<!--" in a script is script text.
        const Found raw = nearestMarker(text, m.at, lo, false, true);
        if (raw.kind != Marker::RawOpen) return MarkupRegion::Comment;
        if (rawOpen) *rawOpen = TagAt(text, outermostRawOpen(text, raw.at, lo));
        return MarkupRegion::RawText;
    }
    case Marker::CommentClose: {
        // After a comment; a "-->" also ends the old way of hiding a script's text.
        const Found raw = nearestMarker(text, m.at, lo, false, true);
        if (raw.kind != Marker::RawOpen) return MarkupRegion::Markup;
        if (nearestMarker(text, raw.at, lo, true, false).kind == Marker::CommentOpen)
            return MarkupRegion::Markup; // the script's start tag was commented out
        if (rawOpen) *rawOpen = TagAt(text, outermostRawOpen(text, raw.at, lo));
        return MarkupRegion::RawText;
    }
    case Marker::RawOpen:
    case Marker::RawClose: {
        // In a comment that holds the script's tag, unless that "<!--" is itself
        // script text.
        const Found comment = nearestMarker(text, m.at, lo, true, false);
        if (comment.kind == Marker::CommentOpen &&
            nearestMarker(text, comment.at, lo, false, true).kind != Marker::RawOpen)
            return MarkupRegion::Comment;
        if (m.kind == Marker::RawClose) return MarkupRegion::Markup;
        // In the start tag itself, or in the contents after it.
        const MarkupTag open = TagAt(text, m.at);
        if (!open.finished || open.selfClosing || open.end > pos) return MarkupRegion::Markup;
        if (rawOpen) *rawOpen = TagAt(text, outermostRawOpen(text, m.at, lo));
        return MarkupRegion::RawText;
    }
    }
    return MarkupRegion::Markup;
}

bool IsMarkupTag(QStringView text, const MarkupTag& t) {
    if (!t.valid()) return false;
    MarkupTag rawOpen;
    switch (RegionAt(text, t.start, &rawOpen)) {
    case MarkupRegion::Markup:
        return true;
    case MarkupRegion::RawText:
        return t.closing && t.name == rawOpen.name; // the end of the script or style
    case MarkupRegion::Comment:
        break;
    }
    return false;
}

MarkupTag TagAround(QStringView text, int pos) {
    if (pos <= 0 || pos > text.size()) return {};
    const int lo = std::max(0, pos - TagLengthLimit);
    for (int lt = pos - 1; lt >= lo; --lt) {
        if (text[lt] != u'<') continue;
        const MarkupTag t = TagAt(text, lt);
        if (!t.valid()) continue; // "a < b", "<!--", or a "<" inside a value
        const bool inside = pos < t.end || (!t.finished && pos <= t.stop);
        if (!inside || !IsMarkupTag(text, t)) return {};
        return t;
    }
    return {};
}

ForwardTagScan::ForwardTagScan(QStringView text, int from, int limit)
    : m_text(text), m_pos(std::max(0, from)), m_limit(std::min(limit, int(text.size()))) {}

MarkupTag ForwardTagScan::Next() {
    for (;;) {
        if (!m_rawText.isEmpty()) {
            const int close = firstTagStartOf(m_text, m_rawText, true, m_pos, m_limit);
            m_rawText.clear();
            if (close < 0) return {}; // the rest is script or style text
            m_pos = close;
        }
        if (m_pos >= m_limit) return {};
        const int lt = int(m_text.indexOf(u'<', m_pos));
        if (lt < 0 || lt >= m_limit) return {};
        if (commentOpenAt(m_text, lt)) {
            const int close = int(m_text.indexOf(u"-->", lt + 4));
            if (close < 0) return {};
            m_pos = close + 3;
            continue;
        }
        const MarkupTag t = TagAt(m_text, lt);
        if (!t.valid()) {
            const QChar next = lt + 1 < m_text.size() ? m_text[lt + 1] : QChar();
            const int gt = next == u'!' || next == u'?' ? int(m_text.indexOf(u'>', lt)) : -1;
            m_pos = gt > lt ? gt + 1 : lt + 1; // a declaration, or a "<" in text
            continue;
        }
        m_pos = t.end;
        if (!t.closing && t.finished && !t.selfClosing && IsRawTextElement(t.name))
            m_rawText = t.name;
        return t;
    }
}

BackwardTagScan::BackwardTagScan(QStringView text, int before, int limit)
    : m_text(text), m_pos(std::clamp(before, 0, int(text.size()))), m_limit(std::max(0, limit)) {}

MarkupTag BackwardTagScan::Previous() {
    for (;;) {
        if (!m_rawText.isEmpty()) {
            // The contents of a script or style element are skipped up to its start tag.
            int open = lastTagStartOf(m_text, m_rawText, false, m_pos - 1, m_limit);
            m_rawText.clear();
            if (open < 0) return {};
            open = outermostRawOpen(m_text, open, m_limit);
            m_pos = open;
            return TagAt(m_text, open);
        }
        int gt = m_pos - 1;
        while (gt >= m_limit && m_text[gt] != u'>')
            --gt;
        if (gt < m_limit) return {};
        if (gt >= 2 && m_text[gt - 1] == u'-' && m_text[gt - 2] == u'-') {
            const int open = lastCommentOpen(m_text, gt - 2, m_limit);
            if (open >= 0) {
                m_pos = open;
                continue;
            }
        }
        // The nearest "<" before the ">" that starts a tag. A ">" in text or in a
        // quoted value gives the tag before it, whose own end is found forward.
        // A comment's end on the way back ends the search there: the ">" was text after
        // the comment.
        MarkupTag t;
        int lt = gt - 1;
        for (; lt >= m_limit && !t.valid(); --lt) {
            if (m_text[lt] == u'<') t = TagAt(m_text, lt);
            if (m_text[lt] == u'>' && lt >= 2 && m_text[lt - 1] == u'-' && m_text[lt - 2] == u'-')
                break;
        }
        if (!t.valid() && lt >= m_limit) {
            m_pos = lt + 1;
            continue;
        }
        if (!t.valid()) return {};
        if (t.end > m_pos) {
            // Read forward, its value runs over the tags already given (an unclosed
            // quote): seen from behind, the ">" found ends it.
            t.end = t.stop = gt + 1;
            t.finished = true;
        }
        m_pos = t.start;
        if (t.closing && IsRawTextElement(t.name)) m_rawText = t.name;
        return t;
    }
}

} // namespace tf
