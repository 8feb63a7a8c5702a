#include "editor/engine/casechange.h"

#include <algorithm>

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

} // namespace

bool IsUpperCaseMode(const QString& mode) {
    return mode.compare(QLatin1StringView("upper"), Qt::CaseInsensitive) == 0;
}

TagCasePass::TagCasePass(const QString& text, bool upper) : m_out(text), m_upper(upper) {
    m_last = int(text.lastIndexOf(u'>')) + 1;
}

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

bool TagCasePass::Next(CaseRange* changed) {
    *changed = CaseRange{};
    if (m_done) return false;
    const int len = int(m_out.size());
    // By caret: to just before the next "<", then to just before the next ">".
    const int lt = m_caret < len ? int(m_out.indexOf(u'<', m_caret)) : -1;
    if (lt < 0) {
        // No tag left (the last ">" may lie outside any tag): the pass is over.
        m_done = true;
        return false;
    }
    int gt = int(m_out.indexOf(u'>', lt));
    if (gt < 0) gt = len - 1;
    m_tagStart = lt + 1;
    m_tagEnd = gt + 1;

    const int n = gt + 1 - lt;
    const QStringView tag(m_out.constData() + lt, n);
    int first = -1, last = -1;
    // Comments written "<!-- " stay as they are.
    if (!tag.startsWith(u"<!-- ")) {
        int e = 0; // 1-based position of the k-th space in the tag, 0 when none
        int f = 0; // 1-based position of the k-th "="
        for (int k = 1; k <= n; ++k) {
            e = int(tag.indexOf(u' ', e)) + 1;
            f = int(tag.indexOf(u'=', f)) + 1;
            if (f < e) break; // an "=" before its paired space
            if (f == 0) {
                if (k == 1) convert(lt, lt + n, &first, &last); // the whole tag
                break;
            }
            if (k == 1) {
                convert(lt + 1, lt + f, &first,
                        &last); // tag name, space, first attribute name, "="
            } else {
                if (e == 0) break;                      // no space left to pair with this "="
                convert(lt + e, lt + f, &first, &last); // attribute name and "="
            }
        }
    }
    if (first >= 0) *changed = CaseRange{first, last - first + 1};

    m_caret = m_tagEnd;
    if (m_firstScript.At(m_out, lt)) {
        const int p = int(m_out.indexOf(kScriptEnd, lt + 1, Qt::CaseInsensitive));
        if (p >= 0) m_tagStart = m_tagEnd = m_caret = p; // the first script block is skipped
    }
    if (m_tagEnd == m_last) m_done = true;
    return true;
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
