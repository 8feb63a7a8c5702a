#include "editor/engine/casechange.h"

#include <QVarLengthArray>

namespace tf {
namespace {

int utf8Length(char16_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
}

// One character in the other case, when that keeps it one character of the same
// encoded size (so positions in the editor stay where they were).
QChar converted(QChar c, bool upper) {
    const QChar m = upper ? c.toUpper() : c.toLower();
    if (m == c || c.isSurrogate() || utf8Length(m.unicode()) != utf8Length(c.unicode())) return c;
    return m;
}

const QLatin1StringView kScriptEnd("</script>");

bool isSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

bool isQuote(QChar c) {
    return c == u'"' || c == u'\'';
}

// Where a name ends: at white space, "/", ">" or "=" (for attribute names).
bool endsName(QChar c, bool attribute) {
    return isSpace(c) || c == u'>' || c == u'/' || (attribute && c == u'=');
}

} // namespace

bool IsUpperCaseMode(const QString& mode) {
    return mode.compare(QLatin1StringView("upper"), Qt::CaseInsensitive) == 0;
}

TagCasePass::TagCasePass(const QString& text, bool upper) : m_out(text), m_upper(upper) {}

void TagCasePass::convert(int from, int to, int* first, int* last) {
    for (int i = from; i < to; ++i) {
        const QChar c = m_out.at(i);
        const QChar m = converted(c, m_upper);
        if (m == c) continue;
        m_out[i] = m;
        if (*first < 0) *first = i;
        *last = i;
    }
}

int TagCasePass::walkTag(int lt, bool* isScript, int* first, int* last) {
    const int len = int(m_out.size());
    int i = lt + 1;
    if (i < len && m_out.at(i) == u'/') ++i;
    const int nameStart = i;
    while (i < len && !endsName(m_out.at(i), false))
        ++i;
    const int nameEnd = i;
    // Names are converted once the whole tag is known to end.
    struct Run {
        int from, to;
    };
    QVarLengthArray<Run, 8> names;
    names.append({nameStart, nameEnd});
    *isScript = m_out.at(lt + 1) != u'/' &&
                QStringView(m_out)
                        .mid(nameStart, nameEnd - nameStart)
                        .compare(QStringView(u"script"), Qt::CaseInsensitive) == 0;
    for (;;) {
        while (i < len && (isSpace(m_out.at(i)) || m_out.at(i) == u'/'))
            ++i;
        if (i >= len) return -1;
        const QChar c = m_out.at(i);
        if (c == u'>') break;
        if (isQuote(c)) {
            // A stray quoted run: kept as it is.
            const int close = int(m_out.indexOf(c, i + 1));
            if (close < 0) return -1;
            i = close + 1;
            continue;
        }
        // An attribute name ("=" at its start belongs to it, as in a browser).
        const int attrStart = i++;
        while (i < len && !endsName(m_out.at(i), true) && !isQuote(m_out.at(i)))
            ++i;
        names.append({attrStart, i});
        int j = i;
        while (j < len && isSpace(m_out.at(j)))
            ++j;
        if (j >= len || m_out.at(j) != u'=') continue;
        // Its value.
        i = j + 1;
        while (i < len && isSpace(m_out.at(i)))
            ++i;
        if (i >= len) return -1;
        const QChar v = m_out.at(i);
        if (isQuote(v)) {
            const int close = int(m_out.indexOf(v, i + 1));
            if (close < 0) return -1; // the value runs to the end of the text
            i = close + 1;
        } else {
            while (i < len && !isSpace(m_out.at(i)) && m_out.at(i) != u'>')
                ++i;
        }
    }
    for (const Run& r : names)
        convert(r.from, r.to, first, last);
    return i;
}

bool TagCasePass::Next(CaseRange* changed) {
    *changed = CaseRange{};
    if (m_done) return false;
    const int len = int(m_out.size());
    int first = -1, last = -1;
    for (;;) {
        // By caret: the next "<".
        const int lt = m_caret < len ? int(m_out.indexOf(u'<', m_caret)) : -1;
        if (lt < 0 || lt + 1 >= len) {
            // No tag left: the pass is over.
            m_done = true;
            return false;
        }
        const QChar next = m_out.at(lt + 1);
        if (next == u'!' && QStringView(m_out).mid(lt, 4) == QStringView(u"<!--")) {
            // A comment runs to "-->" (an unclosed one to the end of the text).
            const int close = int(m_out.indexOf(QStringView(u"-->"), lt + 2));
            m_tagStart = lt + 1;
            if (close < 0) {
                m_done = true;
                return true;
            }
            m_caret = close + 3;
            return true;
        }
        if (next == u'!' || next == u'?') {
            // A declaration or processing instruction: not a tag.
            const int close = int(m_out.indexOf(u'>', lt + 2));
            m_tagStart = lt + 1;
            if (close < 0) {
                m_done = true;
                return true;
            }
            m_caret = close + 1;
            return true;
        }
        const QChar nameChar = next == u'/' && lt + 2 < len ? m_out.at(lt + 2) : next;
        if (!nameChar.isLetter()) {
            m_caret = lt + 1; // a "<" in the text
            continue;
        }
        m_tagStart = lt + 1;
        bool isScript = false;
        const int gt = walkTag(lt, &isScript, &first, &last);
        if (gt < 0) {
            // The tag does not end: nothing after it can be a tag either.
            m_done = true;
            return true;
        }
        if (first >= 0) *changed = CaseRange{first, last - first + 1};
        m_caret = gt + 1;
        if (isScript && !m_scriptSkipped) {
            // The first script block is skipped up to its "</script>".
            m_scriptSkipped = true;
            const int p = int(m_out.indexOf(kScriptEnd, gt + 1, Qt::CaseInsensitive));
            if (p >= 0) m_caret = p;
        }
        if (m_caret >= len) m_done = true;
        return true;
    }
}

CaseChangeResult ChangeTagCaseText(const QString& text, bool upper, const PassStop& stop) {
    CaseChangeResult r;
    TagCasePass pass(text, upper);
    CaseRange c;
    while (!pass.Finished()) {
        if (stop && stop(pass.Position())) {
            r.stopped = true;
            break;
        }
        if (!pass.Next(&c)) break;
        if (c.length > 0) r.changed.append(c);
    }
    r.text = pass.Text();
    return r;
}

} // namespace tf
