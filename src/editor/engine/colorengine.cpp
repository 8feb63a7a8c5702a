/*
 * Finds the tags in a text and gives each its colour by category. ClassifyTag matches the
 * lower-cased start of a tag against a prefix table, and TagColors turns the category into a
 * colour. BasicTagColorPass walks the text one tag at a time, either from a caret position or from
 * one "<" to the next, and skips script blocks. The pass keeps its own positions, a lazy search
 * for the first "<script" and two cached forward searches, so it must be driven by repeated Next
 * calls until Finished. runPass drives it for the three QString entry points and polls the stop
 * callback before each tag.
 */
#include "editor/engine/colorengine.h"

#include <algorithm>

namespace tf {
namespace {

// A table row: the ASCII, null-terminated text a lower-cased tag must start with, and the category
// the tag then gets.
struct PrefixRow {
    TagCategory category;
    const char16_t* prefix;
};

// First matching row wins.
constexpr PrefixRow kPrefixes[] = {
    {TagCategory::Link, u"<a "},           {TagCategory::Link, u"</a>"},
    {TagCategory::Paragraph, u"<p>"},      {TagCategory::Paragraph, u"<p "},
    {TagCategory::Paragraph, u"</p>"},     {TagCategory::Paragraph, u"<br>"},
    {TagCategory::Paragraph, u"<br "},     {TagCategory::Image, u"<img "},
    {TagCategory::Other, u"<script"},      {TagCategory::Other, u"</script>"},
    {TagCategory::Comment, u"<!--"},       {TagCategory::Comment, u"<comment"},
    {TagCategory::Comment, u"</comment>"}, {TagCategory::Font, u"<font "},
    {TagCategory::Font, u"</font>"},       {TagCategory::Table, u"<table>"},
    {TagCategory::Table, u"<table "},      {TagCategory::Table, u"</table>"},
    {TagCategory::Table, u"<tr>"},         {TagCategory::Table, u"<tr "},
    {TagCategory::Table, u"</tr>"},        {TagCategory::Table, u"<td>"},
    {TagCategory::Table, u"<td "},         {TagCategory::Table, u"</td>"},
    {TagCategory::Table, u"<th>"},         {TagCategory::Table, u"<th "},
    {TagCategory::Table, u"</th>"},        {TagCategory::Table, u"<caption "},
    {TagCategory::Table, u"<caption>"},    {TagCategory::Table, u"</caption>"},
    {TagCategory::Table, u"<col "},        {TagCategory::Table, u"<col>"},
    {TagCategory::Table, u"</col>"},       {TagCategory::Table, u"<colgroup "},
    {TagCategory::Table, u"<colgroup>"},   {TagCategory::Table, u"</colgroup>"},
    {TagCategory::Table, u"<tbody>"},      {TagCategory::Table, u"</tbody>"},
    {TagCategory::Table, u"<tfoot>"},      {TagCategory::Table, u"</tfoot>"},
    {TagCategory::Form, u"<form"},         {TagCategory::Form, u"</form"},
    {TagCategory::Form, u"<input "},       {TagCategory::Form, u"<option"},
    {TagCategory::Form, u"<select"},       {TagCategory::Form, u"</select"},
    {TagCategory::Form, u"<textarea"},     {TagCategory::Form, u"</textarea"},
};

// Length of the longest prefix in kPrefixes, "</colgroup>" (11 characters), so classify never
// needs more of a tag than this.
constexpr int kLongestPrefix = 11;

// Searched without regard to case, so "</SCRIPT>" also ends a block.
const QLatin1StringView kScriptEnd("</script>");

template <typename View> bool startsWithScript(View tag) {
    return tag.startsWith(u"<script", Qt::CaseInsensitive);
}

// Both overloads give a view over the text, so slicing a tag out of either Text type copies no
// characters.
QStringView viewOf(const QString& text) {
    return text;
}
QLatin1StringView viewOf(QLatin1StringView text) {
    return text;
}

template <typename View> TagCategory classify(View tag) {
    char16_t lower[kLongestPrefix];
    // A tag shorter than a prefix can never match it: the compare loop stops at n with prefix
    // characters left over, so "<a" (n = 2) is not Link.
    const int n = std::min<int>(int(tag.size()), kLongestPrefix);
    if (n == 0 || QChar(tag[0]) != u'<') return TagCategory::Other;
    for (int i = 0; i < n; ++i) {
        const char16_t c = QChar(tag[i]).unicode();
        // ASCII letters are lowered by adding 32, and other ASCII is kept; only characters from
        // 0x80 up go through QChar::toLower.
        lower[i] = c >= 0x80                ? QChar(c).toLower().unicode()
                   : c >= u'A' && c <= u'Z' ? char16_t(c + 32)
                                            : c;
    }
    // The quick check on the second character is skipped when n is 1, because lower[1] was never
    // written then.
    for (const PrefixRow& row : kPrefixes) {
        if (n > 1 && row.prefix[1] != lower[1]) continue; // most rows differ there
        int i = 0;
        while (row.prefix[i] && i < n && row.prefix[i] == lower[i])
            ++i;
        // Reaching the prefix's terminator means all of it matched; for example "<TD class=x>"
        // lowers to "<td class=x>", fails the row "<td>" at its ">" and stops at the row "<td ".
        if (!row.prefix[i]) return row.category;
    }
    return TagCategory::Other;
}

} // namespace

TagCategory ClassifyTag(QStringView tag) {
    return classify(tag);
}

TagCategory ClassifyTag(QLatin1StringView tag) {
    return classify(tag);
}

// Other, and any value outside the enumerators, falls through to the Other key.
const char* TagColorKey(TagCategory c) {
    switch (c) {
    case TagCategory::Link:
        return key::TagLinkColor.name;
    case TagCategory::Paragraph:
        return key::TagParColor.name;
    case TagCategory::Image:
        return key::TagImgColor.name;
    case TagCategory::Comment:
        return key::TagCommentColor.name;
    case TagCategory::Font:
        return key::TagFontColor.name;
    case TagCategory::Table:
        return key::TagTableColor.name;
    case TagCategory::Form:
        return key::TagFormColor.name;
    case TagCategory::Other:
        break;
    }
    return key::TagOtherColor.name;
}

// The defaults are those of a default-constructed TagColors, that is TagColorValues' own initial
// values.
quint32 DefaultTagColor(TagCategory c) {
    return TagColors{}.of(c);
}

quint32 TagColors::of(TagCategory c) const {
    switch (c) {
    case TagCategory::Link:
        return link;
    case TagCategory::Paragraph:
        return par;
    case TagCategory::Image:
        return img;
    case TagCategory::Comment:
        return comment;
    case TagCategory::Font:
        return font;
    case TagCategory::Table:
        return table;
    case TagCategory::Form:
        return form;
    case TagCategory::Other:
        break;
    }
    return other;
}

// An out-of-range category changes nothing here, while of() answers the Other colour for it.
void TagColors::set(TagCategory c, quint32 color) {
    switch (c) {
    case TagCategory::Link:
        link = color;
        return;
    case TagCategory::Paragraph:
        par = color;
        return;
    case TagCategory::Image:
        img = color;
        return;
    case TagCategory::Comment:
        comment = color;
        return;
    case TagCategory::Font:
        font = color;
        return;
    case TagCategory::Table:
        table = color;
        return;
    case TagCategory::Form:
        form = color;
        return;
    case TagCategory::Other:
        other = color;
        return;
    }
}

// With no "<", lt is -1 and the whole text is classified, which gives Other since it does not
// start with "<"; "ab<p>" is cut to "<p>" and gets the paragraph colour.
quint32 TagColorOfText(QStringView text, const TagColors& colors) {
    const qsizetype lt = text.indexOf(u'<');
    if (lt > 0) text = text.mid(lt);
    return colors.of(ClassifyTag(text));
}

// ---------------------------------------------------------------------------

template <typename Text>
BasicTagColorPass<Text>::BasicTagColorPass(const Text& text, const TagColors& colors, Kind kind)
    : m_text(text), m_colors(colors), m_kind(kind) {}

template <typename Text>
BasicTagColorPass<Text> BasicTagColorPass<Text>::Document(const Text& text,
                                                          const TagColors& colors) {
    BasicTagColorPass p(text, colors, Kind::Document);
    // The 1-based position of the last ">", or 0 when there is none; Next ends the pass once a tag
    // ends there, e.g. 7 for "<a>x<p>".
    p.m_last = int(text.lastIndexOf(u'>')) + 1;
    return p;
}

template <typename Text>
BasicTagColorPass<Text> BasicTagColorPass<Text>::Inserted(const Text& text, int start,
                                                          const QString& lastTag, bool byString,
                                                          const TagColors& colors) {
    BasicTagColorPass p(text, colors, Kind::Inserted);
    // Clamping means a start past the end simply finds no tag; m_tagStart is seeded with start so
    // that the first by-string search also begins there.
    start = std::clamp(start, 0, int(text.size()));
    p.m_byString = byString;
    p.m_caret = start;
    p.m_tagStart = start;
    p.m_tagEnd = start + 1;
    p.m_firstScript = FirstScriptWatch(start);
    p.m_lastTag = lastTag;
    // Only the exact lower-case "none" selects the one-tag mode; this comparison is
    // case-sensitive, unlike the lastTag match in Next.
    p.m_none = lastTag == QLatin1StringView("none");
    return p;
}

template <typename Text>
BasicTagColorPass<Text> BasicTagColorPass<Text>::Span(const Text& text, int start, int lastTagStart,
                                                      bool byString, const TagColors& colors) {
    // Built as an Inserted pass with an empty lastTag, so only the lastTagStart test in Next ends
    // it.
    BasicTagColorPass p = Inserted(text, start, QString(), byString, colors);
    p.m_kind = Kind::Span;
    p.m_lastTagStart = lastTagStart;
    return p;
}

// By string the scan resumes just after the last "<" (its 1-based position is the 0-based index of
// the next character), so that is the progress reported.
template <typename Text> int BasicTagColorPass<Text>::Position() const {
    return m_byString ? m_tagStart : m_caret;
}

// Document passes leave the caret at 0; otherwise it goes just after the last tag's ">", or to the
// "</script>" a skip jumped to.
template <typename Text> int BasicTagColorPass<Text>::CaretAfter() const {
    if (m_kind == Kind::Document) return 0;
    if (m_count == 0) return -1;
    return std::min(m_tagEnd, int(m_text.size()));
}

// Caret to just before the next "<" (the end when none), then to just before the next ">".
template <typename Text> bool BasicTagColorPass<Text>::findByCaret(int* lt, int* gt) {
    const int len = int(m_text.size());
    int a = m_caret < len ? int(m_text.indexOf(u'<', m_caret)) : -1;
    if (a < 0) return false; // the selection would be empty
    int b = int(m_text.indexOf(u'>', a));
    // An unclosed tag runs to the last character, so by caret "a<b" yields the span starting at 1
    // with length 2.
    if (b < 0) b = len - 1; // no ">": the tag runs to the end of the text
    *lt = a;
    *gt = b;
    return true;
}

// The next "<" after the previous tag's "<", then the next ">" after it.
template <typename Text> bool BasicTagColorPass<Text>::findByString(int* lt, int* gt) {
    const int len = int(m_text.size());
    // Searching from m_tagStart, the 0-based index just past the previous "<", makes every "<"
    // start a tag of its own, so "<<>" by string gives "<<>" and then "<>".
    const int a = m_tagStart < len ? int(m_text.indexOf(u'<', m_tagStart)) : -1;
    if (a < 0) return false;
    const int b = closeFrom(a + 1);
    if (b < 0) return false; // a "<" that no ">" closes: nothing to select
    *lt = a;
    *gt = b;
    return true;
}

// Several "<" may wait for the same ">" ("<<<<>"): one search serves them all.
template <typename Text> int BasicTagColorPass<Text>::closeFrom(int from) {
    // The cached answer holds for any from in [m_gtFrom, m_gtAt], because no ">" lies between
    // them, and for any from at or past m_gtFrom when none was found; in "<<<<>" the search from 1
    // finds 4, and the starts 2, 3 and 4 reuse it.
    if (m_gtFrom >= 0 && from >= m_gtFrom && (m_gtAt < 0 || from <= m_gtAt)) return m_gtAt;
    m_gtFrom = from;
    m_gtAt = int(m_text.indexOf(u'>', from));
    return m_gtAt;
}

template <typename Text> int BasicTagColorPass<Text>::scriptEndFrom(int from) {
    // Same caching rule as closeFrom, applied to "</script>"; Document passes call it at every
    // script tag, so a search that found nothing is not run again.
    if (m_endFrom >= 0 && from >= m_endFrom && (m_endAt < 0 || from <= m_endAt)) return m_endAt;
    m_endFrom = from;
    m_endAt = int(m_text.indexOf(kScriptEnd, from, Qt::CaseInsensitive));
    return m_endAt;
}

template <typename View> bool FirstScriptWatch::at(View text, int lt) {
    if (m_passed) return false;
    if (m_script < 0) {
        // The window ends at lt+7, where a "<script" beginning at lt ends, so any occurrence
        // starting at or before lt is found and none starting later.
        const int end = std::min(int(text.size()), lt + 7);
        if (end > m_scanFrom) {
            const qsizetype i =
                text.mid(m_scanFrom, end - m_scanFrom).indexOf(u"<script", 0, Qt::CaseInsensitive);
            if (i >= 0) m_script = m_scanFrom + int(i);
        }
        if (m_script < 0) {
            // The next call resumes at lt+1, the first position where a "<script" not yet seen can
            // begin.
            m_scanFrom = lt + 1;
            return false;
        }
    }
    // Once the first "<script" is at or behind the current tag, no later tag can be it, so the
    // watch stops for good; if it began anywhere other than a found "<", no block is skipped.
    if (m_script <= lt) m_passed = true;
    return m_script == lt;
}

template <typename Text> bool BasicTagColorPass<Text>::Next(TagSpan* span) {
    if (m_done) return false;
    int lt = 0, gt = 0;
    if (!(m_byString ? findByString(&lt, &gt) : findByCaret(&lt, &gt))) {
        m_done = true;
        return false;
    }
    const int length = gt + 1 - lt;
    const auto tag = viewOf(m_text).sliced(lt, length);
    *span = TagSpan{lt, length, m_colors.of(ClassifyTag(tag))};
    ++m_count;
    // m_tagStart and m_tagEnd become the 1-based positions of this tag's "<" and ">", which as
    // 0-based indices point just after each.
    m_tagStart = lt + 1;
    m_tagEnd = gt + 1;
    // Saved before a script skip can move m_tagStart, so the Span end test uses where the tag
    // really began.
    const int foundStart = m_tagStart;

    switch (m_kind) {
    case Kind::Document:
        // Every script tag jumps to its "</script>", so no "<" inside the block is taken as a tag;
        // without a closing one the scan goes on right after the tag.
        if (startsWithScript(tag)) {
            const int p = scriptEndFrom(lt + 1);
            if (p >= 0) m_tagStart = m_tagEnd = p; // just before "</script>"
        }
        m_caret = m_tagEnd;
        // Ends once the tag closing at the last ">" is coloured; text with no ">" instead ends
        // when findByCaret finds no further "<".
        if (m_tagEnd == m_last) m_done = true;
        break;
    case Kind::Inserted:
    case Kind::Span:
        if (!m_byString) m_caret = m_tagEnd;
        // With "none" exactly one tag is coloured, and this check comes before the script skip, so
        // that tag's block is not jumped over.
        if (m_kind == Kind::Inserted && m_none) {
            m_done = true;
            break;
        }
        if (m_firstScript.At(m_text, lt)) {
            const int p = scriptEndFrom(lt + 1);
            if (p >= 0) m_tagStart = m_tagEnd = m_caret = p;
        }
        if (m_kind == Kind::Inserted) {
            // The whole tag text, "<" through ">", must equal lastTag, e.g. lastTag "</TD>" ends
            // the pass at "</td>".
            if (tag.compare(m_lastTag, Qt::CaseInsensitive) == 0) m_done = true;
        } else if (foundStart >= m_lastTagStart) {
            m_done = true;
        }
        break;
    }
    return true;
}

bool FirstScriptWatch::At(QStringView text, int lt) {
    return at(text, lt);
}
bool FirstScriptWatch::At(QLatin1StringView text, int lt) {
    return at(text, lt);
}

// These instantiations match the extern declarations, so other files use these two without
// instantiating the template bodies themselves.
template class BasicTagColorPass<QString>;
template class BasicTagColorPass<QLatin1StringView>;

namespace {
// Takes the pass by value and runs it to its end. stop is asked with Position() before each tag,
// and the caret is reported even after a stop, so it lands after the last tag coloured.
ColorPassResult runPass(TagColorPass pass, const PassStop& stop) {
    ColorPassResult r;
    TagSpan s;
    while (!pass.Finished()) {
        if (stop && stop(pass.Position())) {
            r.stopped = true;
            break;
        }
        if (!pass.Next(&s)) break;
        r.spans.append(s);
    }
    r.caret = pass.CaretAfter();
    return r;
}
} // namespace

// Each entry point only chooses the kind of pass; all three share runPass's stop and caret
// handling.
ColorPassResult DocumentColorSpans(const QString& text, const TagColors& colors,
                                   const PassStop& stop) {
    return runPass(TagColorPass::Document(text, colors), stop);
}

ColorPassResult InsertedColorSpans(const QString& text, int start, const QString& lastTag,
                                   bool byString, const TagColors& colors, const PassStop& stop) {
    return runPass(TagColorPass::Inserted(text, start, lastTag, byString, colors), stop);
}

ColorPassResult SpanColorSpans(const QString& text, int start, int lastTagStart, bool byString,
                               const TagColors& colors, const PassStop& stop) {
    return runPass(TagColorPass::Span(text, start, lastTagStart, byString, colors), stop);
}

} // namespace tf
