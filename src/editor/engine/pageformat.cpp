#include "editor/engine/pageformat.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace tf {
namespace {

// What the formatter knows of an element.
enum : unsigned {
    Block = 1u << 0,       // starts on a line of its own
    Void = 1u << 1,        // has no content and no end tag
    NoIndent = 1u << 2,    // its children are not indented (html, body)
    RawText = 1u << 3,     // everything up to its end tag is text (style, title, textarea...)
    Script = 1u << 4,      // raw text with the script escapes
    PreLike = 1u << 5,     // whitespace inside it shows (pre, listing)
    TablePart = 1u << 6,   // an element only inside a table (outside, browsers drop the tag)
    ClosesP = 1u << 7,     // its start tag ends an open p
    Foreign = 1u << 8,     // svg, math: other parsing rules inside
    HeadContent = 1u << 9, // may stand in head without ending it
    Plaintext = 1u << 10,  // everything after it is text
    Breakout = 1u << 11,   // its start tag ends svg or math content
    Heading = 1u << 12,
    Special = 1u << 13,    // the end tag of an element inside it does not close it
    Scope = 1u << 14,      // bounds the search for an open element to close
    Formatting = 1u << 15, // reopened by browsers when it was closed without its end tag
    Marker = 1u << 16,     // formatting elements opened inside it end with it
};
constexpr unsigned S = Special;
constexpr unsigned HeadingRow = Block | ClosesP | Heading | Breakout | S;

struct ElementRow {
    const char* name;
    unsigned flags;
};

constexpr ElementRow kElements[] = {
    {"a", Formatting},
    {"address", Block | ClosesP | S},
    {"applet", S | Scope | Marker},
    {"area", Void | S},
    {"article", Block | ClosesP | S},
    {"aside", Block | ClosesP | S},
    {"b", Breakout | Formatting},
    {"base", Block | Void | HeadContent | S},
    {"basefont", Void | S},
    {"bgsound", Void | S},
    {"big", Breakout | Formatting},
    {"blockquote", Block | ClosesP | Breakout | S},
    {"body", Block | NoIndent | Breakout | S},
    {"br", Void | Breakout | S},
    {"button", S},
    {"caption", Block | TablePart | S | Scope | Marker},
    {"center", Block | ClosesP | Breakout | S},
    {"code", Breakout | Formatting},
    {"col", Block | Void | TablePart | S},
    {"colgroup", Block | TablePart | S},
    {"dd", Block | ClosesP | Breakout | S},
    {"details", Block | ClosesP | S},
    {"dialog", Block | ClosesP},
    {"dir", Block | ClosesP | S},
    {"div", Block | ClosesP | Breakout | S},
    {"dl", Block | ClosesP | Breakout | S},
    {"dt", Block | ClosesP | Breakout | S},
    {"em", Breakout | Formatting},
    {"embed", Void | Breakout | S},
    {"fieldset", Block | ClosesP | S},
    {"figcaption", Block | ClosesP | S},
    {"figure", Block | ClosesP | S},
    {"font", Breakout | Formatting},
    {"footer", Block | ClosesP | S},
    {"form", Block | ClosesP | S},
    {"frame", Block | Void | S},
    {"frameset", Block | S},
    {"h1", HeadingRow},
    {"h2", HeadingRow},
    {"h3", HeadingRow},
    {"h4", HeadingRow},
    {"h5", HeadingRow},
    {"h6", HeadingRow},
    {"head", Block | Breakout | S},
    {"header", Block | ClosesP | S},
    {"hgroup", Block | ClosesP | S},
    {"hr", Block | Void | ClosesP | Breakout | S},
    {"html", Block | NoIndent | S | Scope},
    {"i", Breakout | Formatting},
    {"iframe", RawText | S},
    {"img", Void | Breakout | S},
    {"input", Void | S},
    {"keygen", Void | S},
    {"legend", Block},
    {"li", Block | ClosesP | Breakout | S},
    {"link", Block | Void | HeadContent | S},
    {"listing", Block | ClosesP | PreLike | Breakout | S},
    {"main", Block | ClosesP | S},
    {"marquee", S | Scope | Marker},
    {"math", Foreign},
    {"menu", Block | ClosesP | Breakout | S},
    {"meta", Block | Void | HeadContent | Breakout | S},
    {"nav", Block | ClosesP | S},
    {"nobr", Breakout | Formatting},
    {"noembed", RawText | S},
    {"noframes", Block | RawText | HeadContent | S},
    {"noscript", Block | RawText | HeadContent | S},
    {"object", S | Scope | Marker},
    {"ol", Block | ClosesP | Breakout | S},
    {"p", Block | ClosesP | Breakout | S},
    {"param", Void | S},
    {"plaintext", Plaintext | S},
    {"pre", Block | ClosesP | PreLike | Breakout | S},
    {"ruby", Breakout},
    {"s", Breakout | Formatting},
    {"script", Block | RawText | Script | HeadContent | S},
    {"search", Block | ClosesP | S},
    {"section", Block | ClosesP | S},
    {"select", S},
    {"small", Breakout | Formatting},
    {"source", Void | S},
    {"span", Breakout},
    {"strike", Breakout | Formatting},
    {"strong", Breakout | Formatting},
    {"style", Block | RawText | HeadContent | S},
    {"sub", Breakout},
    {"summary", Block | ClosesP | S},
    {"sup", Breakout},
    {"svg", Foreign},
    {"table", Block | ClosesP | Breakout | S | Scope},
    {"tbody", Block | TablePart | S},
    {"td", Block | TablePart | S | Scope | Marker},
    {"template", HeadContent | S | Scope | Marker},
    {"textarea", RawText | S},
    {"tfoot", Block | TablePart | S},
    {"th", Block | TablePart | S | Scope | Marker},
    {"thead", Block | TablePart | S},
    {"title", Block | RawText | HeadContent | S},
    {"tr", Block | TablePart | S},
    {"track", Void | S},
    {"tt", Breakout | Formatting},
    {"u", Breakout | Formatting},
    {"ul", Block | ClosesP | Breakout | S},
    {"var", Breakout},
    {"wbr", Void | S},
    {"xmp", Block | RawText | ClosesP | S},
};

constexpr int idOf(std::string_view name) {
    for (int i = 0; i < int(std::size(kElements)); ++i)
        if (std::string_view(kElements[i].name) == name) return i;
    return -1;
}

constexpr int kA = idOf("a"), kHtml = idOf("html"), kHead = idOf("head"), kBody = idOf("body"),
              kP = idOf("p"), kLi = idOf("li"), kDd = idOf("dd"), kDt = idOf("dt"),
              kTable = idOf("table"), kTr = idOf("tr"), kTd = idOf("td"), kTh = idOf("th"),
              kThead = idOf("thead"), kTbody = idOf("tbody"), kTfoot = idOf("tfoot"),
              kAddress = idOf("address"), kDiv = idOf("div"), kSvg = idOf("svg"),
              kMath = idOf("math"), kBr = idOf("br"), kForm = idOf("form"),
              kButton = idOf("button"), kOl = idOf("ol"), kUl = idOf("ul"),
              kSelect = idOf("select"), kTemplate = idOf("template");
static_assert(kA >= 0 && kHtml >= 0 && kHead >= 0 && kBody >= 0 && kP >= 0 && kLi >= 0 &&
              kDd >= 0 && kDt >= 0 && kTable >= 0 && kTr >= 0 && kTd >= 0 && kTh >= 0 &&
              kThead >= 0 && kTbody >= 0 && kTfoot >= 0 && kAddress >= 0 && kDiv >= 0 &&
              kSvg >= 0 && kMath >= 0 && kBr >= 0 && kForm >= 0 && kButton >= 0 && kOl >= 0 &&
              kUl >= 0 && kSelect >= 0 && kTemplate >= 0);
constexpr int kMarkerId = -2; // a marker in the list of formatting elements

constexpr int kLongestName = 10; // "blockquote", "figcaption"

int elementId(std::string_view lowerName) {
    static const std::unordered_map<std::string_view, int> ids = [] {
        std::unordered_map<std::string_view, int> m;
        for (int i = 0; i < int(std::size(kElements)); ++i)
            m.emplace(kElements[i].name, i);
        return m;
    }();
    const auto it = ids.find(lowerName);
    return it == ids.end() ? -1 : it->second;
}

unsigned flagsOf(int id) {
    return id >= 0 ? kElements[id].flags : 0u;
}

// How far the formatter looks down the open elements for one to close.
constexpr int kStackSearch = 256;
// Formatting elements the formatter follows; past that it changes no more whitespace.
constexpr qsizetype kMaxFormatting = 4096;
// Progress and stop requests are looked at after this many code units.
constexpr qsizetype kCheckEvery = 1 << 16;

inline bool isSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
inline bool isAlpha(int c) {
    const int l = c | 0x20;
    return l >= 'a' && l <= 'z';
}
inline int lowerAscii(int c) {
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

// Widths on one line: what comes before the first line break and after the last.
struct Extent {
    qsizetype firstLine = 0;
    qsizetype tail = 0;
    bool hasBreak = false;

    void append(const Extent& y) {
        if (!hasBreak) firstLine += y.firstLine;
        tail = y.hasBreak ? y.tail : tail + y.tail;
        hasBreak = hasBreak || y.hasBreak;
    }
};

template <typename Ch> class Formatter {
  public:
    Formatter(const Ch* text, qsizetype n, const PageFormatOptions& o, const FormatStop& stop)
        : m_p(text), m_n(n), m_o(o), m_stop(stop) {}

    FormatResult Run();

  private:
    enum class Kind { Block, Inline, Transparent };
    enum class Prev { Start, Block, Inline };
    struct TagRead {
        qsizetype end = -1; // just after ">"; -1 when the tag runs to the end of the text
        int id = -1;
        quint32 hash = 0; // of the lower-case name, for elements the formatter does not know
        bool selfClosing = false;
    };
    struct Open { // an open element
        int id;
        quint32 hash;
        quint32 serial;
    };
    struct Active { // an entry of the list of formatting elements (or a marker)
        int id;
        quint32 hash;
        qsizetype index; // where the element stands among the open elements
        quint32 serial;
    };
    // How a tag acts: as a block, inline, or not at all (a tag browsers drop).
    struct TagEffect {
        Kind kind;
        int level;
    };
    struct Seg {
        qsizetype a, b;
        bool candidate;
        Extent extent;
    };
    struct Link { // a comment after a block, with the whitespace before it
        qsizetype gapA, gapB, itemA, itemB;
    };

    int at(qsizetype i) const { return i < m_n ? int(std::make_unsigned_t<Ch>(m_p[i])) : -1; }
    qsizetype find(qsizetype from, int c) const {
        if (from >= m_n) return -1;
        const Ch* hit = std::char_traits<Ch>::find(m_p + from, size_t(m_n - from), Ch(c));
        return hit ? qsizetype(hit - m_p) : -1;
    }
    // The first s that ends by `end` (the end of the text when -1).
    qsizetype findText(qsizetype from, std::string_view s, qsizetype end = -1) const {
        if (end < 0 || end > m_n) end = m_n;
        for (qsizetype i = find(from, s[0]); i >= 0; i = find(i + 1, s[0])) {
            if (i + qsizetype(s.size()) > end) return -1;
            qsizetype k = 1;
            while (k < qsizetype(s.size()) && at(i + k) == s[k])
                ++k;
            if (k == qsizetype(s.size())) return i;
        }
        return -1;
    }
    // Whether the text at i reads `lower` without regard to ASCII case.
    bool matchesAt(qsizetype i, std::string_view lower) const {
        for (qsizetype k = 0; k < qsizetype(lower.size()); ++k)
            if (lowerAscii(at(i + k)) != lower[k]) return false;
        return true;
    }
    bool isWidthUnit(int c) const {
        if constexpr (sizeof(Ch) == 1)
            return (c & 0xC0) != 0x80;
        else
            return c < 0xDC00 || c > 0xDFFF;
    }
    Extent measure(qsizetype a, qsizetype b) const;
    int breaksIn(qsizetype a, qsizetype b) const;

    TagRead readTag(qsizetype lt) const;
    qsizetype rawTextEnd(qsizetype from, int id) const;

    bool verbatim() const { return m_pre > 0 || m_foreign > 0 || m_select > 0; }
    int depth() const { return std::min(m_depth, m_o.maxIndentLevels) * m_o.indent; }
    static bool same(const Open& e, int id, quint32 hash) {
        return id >= 0 ? e.id == id : (e.id < 0 && e.hash == hash);
    }
    void push(int id, quint32 hash);
    void popTo(qsizetype index);
    qsizetype inScope(int id, quint32 hash, std::initializer_list<int> alsoStopAt = {}) const;
    qsizetype inScopeWith(unsigned flag, std::initializer_list<int> stopAt) const;
    qsizetype lastActive(int id) const;
    bool stale() const;
    TagEffect startTag(const TagRead& t);
    TagEffect endTag(const TagRead& t);

    void commit(qsizetype a, qsizetype b);
    void advance(const Extent& e) { m_col = e.hasBreak ? e.tail : m_col + e.tail; }
    void edit(qsizetype a, qsizetype b, int breaks, int spaces);
    void lineBreak(qsizetype a, qsizetype b, int spaces);

    void runBegin();
    void runPiece(qsizetype a, qsizetype b);
    void runCandidate(qsizetype a, qsizetype b);
    void runAdd(const Seg& s);
    // Whitespace between two inline items: a place to break, unless quiet text holds it.
    void runSpace(qsizetype a, qsizetype b) {
        if (b <= m_quietUntil)
            runPiece(a, b);
        else
            runCandidate(a, b);
    }
    void runFeed(const Seg& s);
    void runSettle();
    void runEnd();

    void item(qsizetype a, qsizetype b, Kind kind, int level, bool asIs, bool frozen = false,
              int chainLevel = -1, bool keepGap = false);
    void word(qsizetype a, qsizetype b);
    void finish(qsizetype at);

    const Ch* m_p;
    qsizetype m_n;
    const PageFormatOptions& m_o;
    const FormatStop& m_stop;
    QVector<FormatEdit> m_edits;
    qsizetype m_col = 0; // column of the formatted text at the end of what is settled

    std::vector<Open> m_stack; // open elements
    quint32 m_serial = 0;
    std::vector<Active> m_active; // formatting elements browsers would reopen
    int m_depth = 0;              // indenting elements among the open ones
    int m_tables = 0;
    int m_pre = 0;
    int m_select = 0;
    int m_foreign = 0;
    bool m_seenContent = false; // a tag or text that makes the html element
    bool m_headSeen = false;
    bool m_bodyStarted = false;
    bool m_formOpen = false;
    // Markup the formatter cannot follow far enough: no more whitespace between blocks
    // changes.
    bool m_lost = false;

    Prev m_prev = Prev::Start;
    int m_lastOpened = -1; // the element whose start tag was the last item
    qsizetype m_last = 0;  // end of the last item: whitespace after it waits for the next
    std::vector<Link> m_chain;

    bool m_runOpen = false;
    qsizetype m_quietUntil = -1; // the end of the last text with spaces in a row
    bool m_runLong = false;      // the current line of the run is long: wrapping it
    qsizetype m_lineWidth = 0;   // the current line's width so far (while not long)
    int m_runSpaces = 0;
    std::vector<Seg> m_runSegs;
    bool m_held = false;
    Seg m_heldSeg{0, 0, true, {}};
    Extent m_after;
};

template <typename Ch> Extent Formatter<Ch>::measure(qsizetype a, qsizetype b) const {
    Extent e;
    qsizetype width = 0;
    for (qsizetype i = a; i < b; ++i) {
        const int c = at(i);
        if (c == '\n' || c == '\r') {
            if (!e.hasBreak) e.firstLine = width;
            e.hasBreak = true;
            width = 0;
            continue;
        }
        if (isWidthUnit(c)) ++width;
    }
    if (!e.hasBreak) e.firstLine = width;
    e.tail = width;
    return e;
}

template <typename Ch> int Formatter<Ch>::breaksIn(qsizetype a, qsizetype b) const {
    int n = 0;
    for (qsizetype i = a; i < b; ++i) {
        const int c = at(i);
        if (c == '\n' || (c == '\r' && at(i + 1) != '\n')) ++n;
    }
    return n;
}

// A start or end tag from its "<", read as a browser reads it: the name, then
// attributes whose quoted values may hold ">".
template <typename Ch> typename Formatter<Ch>::TagRead Formatter<Ch>::readTag(qsizetype lt) const {
    TagRead r;
    qsizetype j = lt + 1;
    if (at(j) == '/') ++j;
    char name[kLongestName + 1];
    int len = 0;
    bool tooLong = false;
    r.hash = 2166136261u;
    for (int c = at(j); c >= 0 && !isSpace(c) && c != '/' && c != '>'; c = at(++j)) {
        r.hash = (r.hash ^ quint32(lowerAscii(c))) * 16777619u;
        if (len < kLongestName)
            name[len++] = char(c < 0x80 ? lowerAscii(c) : 0x7F);
        else
            tooLong = true;
    }
    if (!tooLong) r.id = elementId(std::string_view(name, len));
    enum {
        BeforeName,
        Name,
        AfterName,
        BeforeValue,
        Unquoted,
        AfterQuoted,
        Slash
    } state = BeforeName;
    for (;;) {
        const int c = at(j);
        if (c < 0) return r; // end of text inside the tag
        switch (state) {
        case BeforeName:
            if (c == '/')
                state = Slash;
            else if (c == '>') {
                r.end = j + 1;
                return r;
            } else if (!isSpace(c))
                state = Name;
            ++j;
            break;
        case Name:
            if (isSpace(c))
                state = AfterName;
            else if (c == '/')
                state = Slash;
            else if (c == '=')
                state = BeforeValue;
            else if (c == '>') {
                r.end = j + 1;
                return r;
            }
            ++j;
            break;
        case AfterName:
            if (c == '/')
                state = Slash;
            else if (c == '=')
                state = BeforeValue;
            else if (c == '>') {
                r.end = j + 1;
                return r;
            } else if (!isSpace(c))
                state = Name;
            ++j;
            break;
        case BeforeValue:
            if (c == '"' || c == '\'') {
                const qsizetype q = find(j + 1, c);
                if (q < 0) return r;
                j = q + 1;
                state = AfterQuoted;
            } else if (c == '>') {
                r.end = j + 1;
                return r;
            } else {
                if (!isSpace(c)) state = Unquoted;
                ++j;
            }
            break;
        case Unquoted:
            if (isSpace(c))
                state = BeforeName;
            else if (c == '>') {
                r.end = j + 1;
                return r;
            }
            ++j;
            break;
        case AfterQuoted:
            if (c == '/') {
                state = Slash;
                ++j;
            } else if (c == '>') {
                r.end = j + 1;
                return r;
            } else {
                if (isSpace(c)) ++j;
                state = BeforeName;
            }
            break;
        case Slash:
            if (c == '>') {
                r.selfClosing = true;
                r.end = j + 1;
                return r;
            }
            state = BeforeName; // the character is read again
            break;
        }
    }
}

// The "<" of the end tag that closes a raw-text element opened before `from`; -1 when
// there is none, or when a script's escapes could hide it.
template <typename Ch> qsizetype Formatter<Ch>::rawTextEnd(qsizetype from, int id) const {
    const std::string_view name(kElements[id].name);
    qsizetype close = -1;
    for (qsizetype i = find(from, '<'); i >= 0; i = find(i + 1, '<')) {
        if (at(i + 1) != '/' || !matchesAt(i + 2, name)) continue;
        const int after = at(i + 2 + qsizetype(name.size()));
        if (isSpace(after) || after == '/' || after == '>') {
            close = i;
            break;
        }
    }
    if (close < 0 || !(flagsOf(id) & Script)) return close;
    // "<!--" followed by "<script" inside a script hides the next "</script>".
    for (qsizetype c = findText(from, "<!--", close); c >= 0; c = findText(c + 1, "<!--", close)) {
        for (qsizetype s = find(c + 4, '<'); s >= 0 && s < close; s = find(s + 1, '<')) {
            if (!matchesAt(s + 1, "script")) continue;
            const int after = at(s + 7);
            if (isSpace(after) || after == '/' || after == '>') return -1;
        }
        break;
    }
    return close;
}

// ---------------------------------------------------------------- open elements
//
// The formatter follows the elements a browser keeps open, closely enough to know
// which tags browsers drop (whitespace around such a tag joins the text beside it) and
// when a formatting element closed without its end tag would be reopened by whitespace.

template <typename Ch> void Formatter<Ch>::push(int id, quint32 hash) {
    m_stack.push_back({id, hash, ++m_serial});
    const unsigned f = flagsOf(id);
    if ((f & Block) && !(f & NoIndent)) ++m_depth;
    if (id == kTable) ++m_tables;
    if (id == kSelect) ++m_select;
    if (f & PreLike) ++m_pre;
    if (f & Marker) m_active.push_back({kMarkerId, 0, 0, 0});
    if (f & Formatting) m_active.push_back({id, hash, qsizetype(m_stack.size()) - 1, m_serial});
    if (qsizetype(m_active.size()) > kMaxFormatting) m_lost = true;
}

template <typename Ch> void Formatter<Ch>::popTo(qsizetype index) {
    while (qsizetype(m_stack.size()) > index) {
        const int id = m_stack.back().id;
        m_stack.pop_back();
        const unsigned f = flagsOf(id);
        if ((f & Block) && !(f & NoIndent)) --m_depth;
        if (id == kTable) --m_tables;
        if (id == kSelect) --m_select;
        if (f & PreLike) --m_pre;
        if (f & Marker) {
            while (!m_active.empty()) {
                const bool marker = m_active.back().id == kMarkerId;
                m_active.pop_back();
                if (marker) break;
            }
        }
    }
}

// The nearest open element id (hash for one the formatter does not know) that a
// browser would find to close: -1 when an element bounding the search comes first.
template <typename Ch>
qsizetype Formatter<Ch>::inScope(int id, quint32 hash,
                                 std::initializer_list<int> alsoStopAt) const {
    const qsizetype bottom = std::max<qsizetype>(0, qsizetype(m_stack.size()) - kStackSearch);
    for (qsizetype k = qsizetype(m_stack.size()) - 1; k >= bottom; --k) {
        const Open& e = m_stack[size_t(k)];
        if (same(e, id, hash)) return k;
        if ((flagsOf(e.id) & Scope) ||
            std::find(alsoStopAt.begin(), alsoStopAt.end(), e.id) != alsoStopAt.end())
            return -1;
    }
    return -1;
}

// The nearest open element with a flag (a heading...), within the table-bounded scope
// when stopAt names the table elements.
template <typename Ch>
qsizetype Formatter<Ch>::inScopeWith(unsigned flag, std::initializer_list<int> stopAt) const {
    const qsizetype bottom = std::max<qsizetype>(0, qsizetype(m_stack.size()) - kStackSearch);
    for (qsizetype k = qsizetype(m_stack.size()) - 1; k >= bottom; --k) {
        const int id = m_stack[size_t(k)].id;
        if (flagsOf(id) & flag) return k;
        if (stopAt.size() ? std::find(stopAt.begin(), stopAt.end(), id) != stopAt.end()
                          : (flagsOf(id) & Scope))
            return -1;
    }
    return -1;
}

// The last formatting element id after the last marker, as an index into m_active.
template <typename Ch> qsizetype Formatter<Ch>::lastActive(int id) const {
    for (qsizetype k = qsizetype(m_active.size()) - 1; k >= 0; --k) {
        if (m_active[size_t(k)].id == kMarkerId) return -1;
        if (m_active[size_t(k)].id == id) return k;
    }
    return -1;
}

// Whether a formatting element closed without its end tag waits to be reopened: any
// text, whitespace too, would reopen it around itself.
template <typename Ch> bool Formatter<Ch>::stale() const {
    if (m_lost) return true;
    for (auto it = m_active.rbegin(); it != m_active.rend() && it->id != kMarkerId; ++it)
        if (it->index >= qsizetype(m_stack.size()) ||
            m_stack[size_t(it->index)].serial != it->serial)
            return true;
    return false;
}

// A start tag's effect on the open elements, as a browser would have it.
template <typename Ch> typename Formatter<Ch>::TagEffect Formatter<Ch>::startTag(const TagRead& t) {
    const int id = t.id;
    const unsigned f = flagsOf(id);
    const bool seen = m_seenContent;
    m_seenContent = true;
    if (id == kHtml) {
        if (seen) return {Kind::Transparent, depth()};
        push(id, t.hash);
        return {Kind::Block, 0};
    }
    if (id == kHead) {
        if (m_headSeen || m_bodyStarted) return {Kind::Transparent, depth()};
        m_headSeen = true;
        const int level = depth();
        push(id, t.hash);
        return {Kind::Block, level};
    }
    m_headSeen = true;
    if (id == kBody) {
        if (m_bodyStarted) return {Kind::Transparent, depth()};
        m_bodyStarted = true;
    } else if (!(f & HeadContent)) {
        m_bodyStarted = true;
    }
    if (id == kForm && m_formOpen) return {Kind::Transparent, depth()};
    if (id == kBody || !(f & HeadContent)) {
        const qsizetype head = inScope(kHead, 0);
        if (head >= 0) popTo(head);
    }
    if (f & ClosesP) {
        const qsizetype p = inScope(kP, 0, {kButton});
        if (p >= 0) popTo(p);
    }
    if ((f & Heading) && !m_stack.empty() && (flagsOf(m_stack.back().id) & Heading))
        popTo(qsizetype(m_stack.size()) - 1);
    auto closeListItem = [this](std::initializer_list<int> items) {
        const qsizetype bottom = std::max<qsizetype>(0, qsizetype(m_stack.size()) - kStackSearch);
        for (qsizetype k = qsizetype(m_stack.size()) - 1; k >= bottom; --k) {
            const int e = m_stack[size_t(k)].id;
            if (std::find(items.begin(), items.end(), e) != items.end()) {
                popTo(k);
                return;
            }
            if ((flagsOf(e) & Special) && e != kAddress && e != kDiv && e != kP) return;
        }
    };
    const std::initializer_list<int> tableScope = {kHtml, kTable, kTemplate};
    if (id == kLi) {
        closeListItem({kLi});
    } else if (id == kDd || id == kDt) {
        closeListItem({kDd, kDt});
    } else if (id == kTr) {
        const qsizetype k = inScope(kTr, 0, tableScope);
        if (k >= 0) popTo(k);
    } else if (id == kTd || id == kTh) {
        const qsizetype k = std::max(inScope(kTd, 0, tableScope), inScope(kTh, 0, tableScope));
        if (k >= 0) popTo(k);
    } else if (id == kThead || id == kTbody || id == kTfoot) {
        qsizetype k = -1;
        for (int e : {kThead, kTbody, kTfoot})
            k = std::max(k, inScope(e, 0, tableScope));
        if (k >= 0) popTo(k);
    } else if (id == kA) {
        // An open link ends where the next one starts.
        const qsizetype k = lastActive(kA);
        if (k >= 0) {
            const Active a = m_active[size_t(k)];
            m_active.erase(m_active.begin() + k);
            if (a.index < qsizetype(m_stack.size()) &&
                m_stack[size_t(a.index)].serial == a.serial) {
                for (qsizetype j = a.index + 1; j < qsizetype(m_stack.size()); ++j)
                    if (flagsOf(m_stack[size_t(j)].id) & Special) m_lost = true;
                popTo(a.index);
            }
        }
    }
    if (id == kForm) m_formOpen = true;
    const int level = depth();
    // Browsers drop table parts outside a table; "/>" closes no HTML element.
    const bool tablePart = (f & TablePart) && m_tables == 0;
    if (!(f & (Void | RawText | Foreign | Plaintext)) && !tablePart) push(id, t.hash);
    return {tablePart || !(f & Block) ? Kind::Inline : Kind::Block, level};
}

// An end tag's effect: what it closes, or nothing when browsers drop it.
template <typename Ch> typename Formatter<Ch>::TagEffect Formatter<Ch>::endTag(const TagRead& t) {
    const int id = t.id;
    const unsigned f = flagsOf(id);
    const Kind kind =
        (f & Block) && (!(f & TablePart) || m_tables > 0) ? Kind::Block : Kind::Inline;
    auto closeAt = [&](qsizetype k) -> TagEffect {
        if (k < 0) return {Kind::Transparent, depth()};
        popTo(k);
        return {kind, depth()};
    };
    if (id == kBody || id == kHtml) return {Kind::Transparent, depth()};
    if (id == kBr) return {Kind::Inline, depth()};
    if (id == kHead)
        return closeAt(
            !m_stack.empty() && m_stack.back().id == kHead ? qsizetype(m_stack.size()) - 1 : -1);
    if (id == kForm) {
        if (!m_formOpen) return {Kind::Transparent, depth()};
        m_formOpen = false;
        return closeAt(inScope(kForm, 0));
    }
    if (id == kP) return closeAt(inScope(kP, 0, {kButton}));
    if (id == kLi) return closeAt(inScope(kLi, 0, {kOl, kUl}));
    if (f & Heading) return closeAt(inScopeWith(Heading, {}));
    if ((f & TablePart) || id == kTable) return closeAt(inScope(id, 0, {kHtml, kTable, kTemplate}));
    if (f & Formatting) {
        const qsizetype k = lastActive(id);
        if (k >= 0) {
            const Active a = m_active[size_t(k)];
            m_active.erase(m_active.begin() + k);
            if (a.index >= qsizetype(m_stack.size()) || m_stack[size_t(a.index)].serial != a.serial)
                return {Kind::Inline, depth()}; // closed already: the tag only ends its reopening
            // An element that encloses others only in part is split by browsers.
            for (qsizetype j = a.index + 1; j < qsizetype(m_stack.size()); ++j)
                if (flagsOf(m_stack[size_t(j)].id) & Special) m_lost = true;
            popTo(a.index);
            return {Kind::Inline, depth()};
        }
    }
    if (f & Special) return closeAt(inScope(id, t.hash));
    // Any other element: the nearest open one of its name, unless a special element
    // stands between.
    const qsizetype bottom = std::max<qsizetype>(0, qsizetype(m_stack.size()) - kStackSearch);
    for (qsizetype k = qsizetype(m_stack.size()) - 1; k >= bottom; --k) {
        const Open& e = m_stack[size_t(k)];
        if (same(e, id, t.hash)) {
            popTo(k);
            break;
        }
        if (flagsOf(e.id) & Special) break;
    }
    return {Kind::Inline, depth()};
}

// ---------------------------------------------------------------- output

template <typename Ch> void Formatter<Ch>::commit(qsizetype a, qsizetype b) {
    if (a < b) advance(measure(a, b));
}

template <typename Ch> void Formatter<Ch>::edit(qsizetype a, qsizetype b, int breaks, int spaces) {
    // Nothing to do when the text already reads so.
    const qsizetype eol = m_o.lineEnd.size();
    bool same = b - a == breaks * eol + spaces;
    for (qsizetype i = 0; same && i < breaks * eol; ++i)
        same = at(a + i) == m_o.lineEnd[i % eol].unicode();
    for (qsizetype i = a + breaks * eol; same && i < b; ++i)
        same = at(i) == ' ';
    if (!same) m_edits.append(FormatEdit{a, b - a, breaks, spaces});
    m_col = spaces;
}

// Whitespace between two blocks: one line end (two where a blank line stood) and the
// indentation.
template <typename Ch> void Formatter<Ch>::lineBreak(qsizetype a, qsizetype b, int spaces) {
    edit(a, b, breaksIn(a, b) >= 2 ? 2 : 1, spaces);
}

// A run is the inline content between two blocks. Its whitespace stays as it is unless
// one of its lines is long; then a space where that line would grow past the wrap width
// becomes a line break. Whitespace already holding a line break stays as it is, so a
// second pass finds every line short or wrapped already.
template <typename Ch> void Formatter<Ch>::runBegin() {
    m_runOpen = true;
    m_runLong = false;
    m_runSegs.clear();
    m_lineWidth = m_col;
    m_held = false;
    m_after = Extent{};
    m_runSpaces = depth();
}

template <typename Ch> void Formatter<Ch>::runPiece(qsizetype a, qsizetype b) {
    if (a < b) runAdd(Seg{a, b, false, measure(a, b)});
}

template <typename Ch> void Formatter<Ch>::runCandidate(qsizetype a, qsizetype b) {
    if (a < b) runAdd(Seg{a, b, true, measure(a, b)});
}

// Lines are held until they are known to be short (and stay as they are) or long.
template <typename Ch> void Formatter<Ch>::runAdd(const Seg& s) {
    if (m_runLong) {
        runFeed(s);
        if (s.extent.hasBreak) { // the long line ends here; the next one is held again
            runSettle();
            m_runLong = false;
            m_lineWidth = m_col;
        }
        return;
    }
    if (s.extent.hasBreak) {
        for (const Seg& k : m_runSegs)
            advance(k.extent);
        m_runSegs.clear();
        advance(s.extent);
        m_lineWidth = m_col;
        return;
    }
    m_runSegs.push_back(s);
    m_lineWidth += s.extent.tail;
    if (m_lineWidth > m_o.longLine) {
        m_runLong = true;
        for (const Seg& k : m_runSegs)
            runFeed(k);
        m_runSegs.clear();
    }
}

template <typename Ch> void Formatter<Ch>::runFeed(const Seg& s) {
    if (!s.candidate) {
        m_after.append(s.extent);
        return;
    }
    runSettle();
    m_held = true;
    m_heldSeg = s;
}

// Decides the held space now that what follows it up to the next one is known.
template <typename Ch> void Formatter<Ch>::runSettle() {
    if (m_held) {
        const Extent& w = m_heldSeg.extent;
        // Only a single space breaks: several in a row suggest whitespace a style sheet
        // keeps as it is.
        const bool single = m_heldSeg.b - m_heldSeg.a == 1 && at(m_heldSeg.a) == ' ';
        if (single && m_col > m_runSpaces && m_col + w.tail + m_after.firstLine > m_o.wrapWidth)
            edit(m_heldSeg.a, m_heldSeg.b, 1, m_runSpaces);
        else
            advance(w);
        m_held = false;
    }
    advance(m_after);
    m_after = Extent{};
}

template <typename Ch> void Formatter<Ch>::runEnd() {
    if (!m_runOpen) return;
    if (m_runLong) runSettle();
    for (const Seg& k : m_runSegs)
        advance(k.extent);
    m_runSegs.clear();
    m_runLong = false;
    m_runOpen = false;
}

// The next item [a, b) after whitespace since the last one. Blocks end runs, inline
// items make them, comments after a block wait to see what follows them. level: the
// indentation of a block's line; chainLevel: that of comments just before it (inside
// the element an end tag closes); asIs: inside pre or foreign content, where nothing
// changes; frozen: whitespace between blocks stays here (see stale()); keepGap: the
// whitespace before the item stays (an element's end tag right after its start tag).
template <typename Ch>
void Formatter<Ch>::item(qsizetype a, qsizetype b, Kind kind, int level, bool asIs, bool frozen,
                         int chainLevel, bool keepGap) {
    const qsizetype gapA = m_last, gapB = a;
    m_last = b;
    m_lastOpened = -1;
    if (chainLevel < 0) chainLevel = level;
    if (asIs) {
        if (m_runOpen)
            runPiece(gapA, b);
        else
            commit(gapA, b);
        return;
    }
    if (kind == Kind::Transparent) {
        if (m_prev != Prev::Inline) {
            m_chain.push_back({gapA, gapB, a, b});
        } else {
            runSpace(gapA, gapB);
            runPiece(a, b);
        }
        return;
    }
    if (!m_chain.empty()) {
        if (kind == Kind::Block) {
            bool first = m_prev == Prev::Start;
            for (const Link& l : m_chain) {
                if ((first && l.gapA == 0) || frozen)
                    commit(l.gapA, l.gapB);
                else
                    lineBreak(l.gapA, l.gapB, chainLevel);
                first = false;
                commit(l.itemA, l.itemB);
            }
            if (frozen)
                commit(gapA, gapB);
            else
                lineBreak(gapA, gapB, level);
        } else {
            runBegin();
            for (const Link& l : m_chain)
                runPiece(l.gapA, l.itemB);
            runPiece(gapA, gapB);
        }
        m_chain.clear();
    } else if (kind == Kind::Block) {
        if (m_prev == Prev::Block && !keepGap && !frozen)
            lineBreak(gapA, gapB, level);
        else if (m_prev == Prev::Block)
            commit(gapA, gapB);
        else if (m_prev == Prev::Start)
            commit(gapA, gapB);
        else {
            // The block's tag closes the run's last line.
            runPiece(gapA, b);
            runEnd();
            m_prev = Prev::Block;
            return;
        }
    } else if (m_prev == Prev::Inline) {
        runSpace(gapA, gapB);
    } else {
        runBegin();
        runPiece(gapA, gapB);
    }
    if (kind == Kind::Block) {
        commit(a, b);
        m_prev = Prev::Block;
    } else {
        runPiece(a, b);
        m_prev = Prev::Inline;
    }
}

// Settles everything before `at`; what follows stays as it is. At the end of the text,
// comments and dropped tags after the last block ("</body>", "</html>") go on lines of
// their own.
template <typename Ch> void Formatter<Ch>::finish(qsizetype at) {
    const bool lines = at == m_n && m_prev == Prev::Block && !stale();
    for (const Link& l : m_chain) {
        if (lines)
            lineBreak(l.gapA, l.gapB, depth());
        else
            commit(l.gapA, l.gapB);
        commit(l.itemA, l.itemB);
    }
    m_chain.clear();
    if (m_runOpen) {
        runPiece(m_last, at);
        runEnd();
    }
}

// A word of text. Text in head ends it, as it starts the body.
template <typename Ch> void Formatter<Ch>::word(qsizetype a, qsizetype b) {
    const bool asIs = verbatim();
    if (!asIs && m_foreign == 0) {
        m_seenContent = m_headSeen = m_bodyStarted = true;
        if (!m_stack.empty() && m_stack.back().id == kHead) popTo(qsizetype(m_stack.size()) - 1);
    }
    item(a, b, Kind::Inline, 0, asIs);
}

template <typename Ch> FormatResult Formatter<Ch>::Run() {
    qsizetype i = 0;
    qsizetype nextCheck = kCheckEvery;
    qsizetype unsureAt = m_n;
    while (i < m_n) {
        if (m_stop && i >= nextCheck) {
            if (m_stop(i, m_n)) return FormatResult{{}, true};
            nextCheck = i + kCheckEvery;
        }
        qsizetype lt = find(i, '<');
        if (lt < 0) lt = m_n;
        // Text: each word is an inline item. Text with spaces in a row (not counting
        // the indentation after a line break) may be laid out by a style sheet as it
        // stands: none of its spaces becomes a line break.
        bool afterBreak = false;
        for (qsizetype k = i, run = 0; k < lt && m_quietUntil < lt; ++k) {
            const int c = at(k);
            if (c == ' ' || c == '\t') {
                if (!afterBreak && ++run == 2) m_quietUntil = lt;
            } else {
                run = 0;
                afterBreak = c == '\n' || c == '\r';
            }
        }
        for (qsizetype k = i; k < lt;) {
            while (k < lt && isSpace(at(k)))
                ++k;
            const qsizetype w = k;
            while (k < lt && !isSpace(at(k)))
                ++k;
            if (w < k) word(w, k);
        }
        if (lt >= m_n) break;
        const int c1 = at(lt + 1);
        const bool asIs = verbatim();
        const bool frozen = stale();
        if (isAlpha(c1) || (c1 == '/' && isAlpha(at(lt + 2)))) { // a tag
            const bool isEnd = c1 == '/';
            const TagRead t = readTag(lt);
            if (t.end < 0) {
                unsureAt = lt;
                break;
            }
            const unsigned f = flagsOf(t.id);
            if (m_foreign > 0) {
                // Inside svg or math only their own nesting counts, and HTML that would
                // end them ends the formatting.
                if ((!isEnd && (f & Breakout)) || (isEnd && (t.id == kP || t.id == kBr))) {
                    unsureAt = lt;
                    break;
                }
                if ((t.id == kSvg || t.id == kMath) && !t.selfClosing) m_foreign += isEnd ? -1 : 1;
                item(lt, t.end, Kind::Inline, 0, true);
                i = t.end;
                continue;
            }
            qsizetype end = t.end;
            if (isEnd) {
                const bool empty = t.id >= 0 && t.id == m_lastOpened;
                const int inside = depth();
                const TagEffect e = endTag(t);
                item(lt, end, e.kind, e.level, asIs, frozen, inside, empty);
            } else {
                if (f & Plaintext) {
                    unsureAt = lt;
                    break;
                }
                if (f & RawText) {
                    const qsizetype close = rawTextEnd(t.end, t.id);
                    const TagRead e = close < 0 ? TagRead{} : readTag(close);
                    if (e.end < 0) {
                        unsureAt = lt;
                        break;
                    }
                    end = e.end;
                }
                const qsizetype before = qsizetype(m_stack.size());
                const TagEffect e = startTag(t);
                item(lt, end, e.kind, e.level, asIs, frozen);
                if ((f & Block) && qsizetype(m_stack.size()) > before && !asIs) m_lastOpened = t.id;
                if ((f & Foreign) && !t.selfClosing) m_foreign = 1;
            }
            i = end;
        } else if (c1 == '/') { // "</" and no name: browsers disagree on what follows
            unsureAt = lt;
            break;
        } else if (c1 == '!') {
            qsizetype end = -1;
            Kind kind = Kind::Transparent;
            if (at(lt + 2) == '-' && at(lt + 3) == '-') {
                // Only "-->" ends a comment here: the shapes browsers also take as an
                // end ("<!-->", "--!>") are read differently by other parsers.
                const int c = at(lt + 4);
                const bool abrupt = c == '>' || (c == '-' && at(lt + 5) == '>');
                const qsizetype close = abrupt ? -1 : findText(lt + 4, "-->");
                const qsizetype bang = close < 0 ? -1 : findText(lt + 4, "--!>", close + 3);
                if (close >= 0 && (bang < 0 || bang > close)) end = close + 3;
            } else if (m_foreign > 0 && matchesAt(lt + 2, "[cdata[")) {
                const qsizetype close = findText(lt + 9, "]]>");
                if (close >= 0) end = close + 3;
                kind = Kind::Inline;
            } else if (matchesAt(lt + 2, "doctype")) {
                const qsizetype close = find(lt + 2, '>');
                if (close >= 0) end = close + 1;
                kind = Kind::Block;
            }
            if (end < 0) {
                unsureAt = lt;
                break;
            }
            item(lt, end, kind, depth(), asIs, frozen);
            i = end;
        } else if (c1 == '?' || c1 == '%') {
            // "<?...?>" (an XML declaration) is a comment to a browser, and so is any
            // "<?" up to the first ">". Where that ">" does not end the instruction, as
            // in server code, the whole instruction is kept as inline text; so is "<%...%>".
            qsizetype end = -1;
            Kind kind = Kind::Inline;
            const qsizetype gt = c1 == '?' ? find(lt + 2, '>') : -1;
            if (gt >= 0 && at(gt - 1) == '?' && gt - 1 > lt + 1) {
                end = gt + 1;
                kind = Kind::Transparent;
            } else {
                const qsizetype close = findText(lt + 2, c1 == '?' ? "?>" : "%>");
                if (close >= 0) end = close + 2;
            }
            if (end < 0) {
                unsureAt = lt;
                break;
            }
            item(lt, end, kind, 0, asIs, frozen);
            i = end;
        } else { // a "<" that starts no markup is text
            word(lt, lt + 1);
            i = lt + 1;
        }
    }
    finish(std::min(unsureAt, m_n));
    return FormatResult{std::move(m_edits), false};
}

template <typename Ch> qsizetype longestLine(const Ch* p, qsizetype n, qsizetype limit) {
    qsizetype best = 0, width = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const int c = int(std::make_unsigned_t<Ch>(p[i]));
        if (c == '\n' || c == '\r') {
            width = 0;
            continue;
        }
        if constexpr (sizeof(Ch) == 1) {
            if ((c & 0xC0) == 0x80) continue;
        } else {
            if (c >= 0xDC00 && c <= 0xDFFF) continue;
        }
        if (++width > best) {
            best = width;
            if (best > limit) return best;
        }
    }
    return best;
}

template <typename Ch> qsizetype firstLineEnd(const Ch* p, qsizetype n) {
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == Ch('\n')) return 1;
        if (p[i] == Ch('\r')) return i + 1 < n && p[i + 1] == Ch('\n') ? 2 : 0;
    }
    return 2;
}

template <typename Out, typename In>
Out applyEdits(const In& text, const QVector<FormatEdit>& edits, const In& lineEnd) {
    Out out;
    qsizetype grow = 0;
    for (const FormatEdit& e : edits)
        grow += e.breaks * lineEnd.size() + e.spaces - e.length;
    out.reserve(text.size() + std::max<qsizetype>(0, grow));
    qsizetype from = 0;
    for (const FormatEdit& e : edits) {
        out.append(text.sliced(from, e.pos - from));
        for (int k = 0; k < e.breaks; ++k)
            out.append(lineEnd);
        out.append(Out(e.spaces, ' '));
        from = e.pos + e.length;
    }
    out.append(text.sliced(from));
    return out;
}

} // namespace

FormatResult PageFormatEdits(QStringView text, const PageFormatOptions& options,
                             const FormatStop& stop) {
    return Formatter<char16_t>(text.utf16(), text.size(), options, stop).Run();
}

FormatResult PageFormatEdits(QByteArrayView utf8, const PageFormatOptions& options,
                             const FormatStop& stop) {
    return Formatter<char>(utf8.data(), utf8.size(), options, stop).Run();
}

QString ApplyFormatEdits(QStringView text, const QVector<FormatEdit>& edits, QStringView lineEnd) {
    return applyEdits<QString>(text, edits, lineEnd);
}

QByteArray ApplyFormatEdits(QByteArrayView text, const QVector<FormatEdit>& edits,
                            QByteArrayView lineEnd) {
    return applyEdits<QByteArray>(text, edits, lineEnd);
}

QString FormatPage(QStringView text, const PageFormatOptions& options) {
    return ApplyFormatEdits(text, PageFormatEdits(text, options).edits, options.lineEnd);
}

qsizetype MapFormattedPosition(const QVector<FormatEdit>& edits, qsizetype pos, int lineEndLength) {
    qsizetype shift = 0;
    for (const FormatEdit& e : edits) {
        if (e.length > 0 ? pos <= e.pos : pos < e.pos) break;
        const qsizetype replaced = qsizetype(e.breaks) * lineEndLength + e.spaces;
        if (pos < e.pos + e.length || (e.length == 0 && pos == e.pos))
            return e.pos + shift + replaced;
        shift += replaced - e.length;
    }
    return pos + shift;
}

QString FirstLineEnd(QStringView text) {
    const qsizetype k = firstLineEnd(text.utf16(), text.size());
    return k == 2 ? QStringLiteral("\r\n") : k == 1 ? QStringLiteral("\n") : QStringLiteral("\r");
}

QByteArray FirstLineEnd(QByteArrayView text) {
    const qsizetype k = firstLineEnd(text.data(), text.size());
    return k == 2 ? QByteArray("\r\n") : k == 1 ? QByteArray("\n") : QByteArray("\r");
}

qsizetype LongestLineLength(QStringView text) {
    return longestLine(text.utf16(), text.size(), text.size());
}

qsizetype LongestLineLength(QByteArrayView utf8) {
    return longestLine(utf8.data(), utf8.size(), utf8.size());
}

bool HasVeryLongLine(QStringView text, qsizetype limit) {
    return longestLine(text.utf16(), text.size(), limit) > limit;
}

bool HasVeryLongLine(QByteArrayView utf8, qsizetype limit) {
    // A stretch of at most limit bytes holds at most limit characters: only stretches
    // between line feeds that are longer than that in bytes are counted character by
    // character. Line feeds are found many bytes at a time, so a page of ordinary lines
    // (every page opened is asked) costs a fraction of a pass over each byte.
    const char* p = utf8.data();
    const char* const end = p + utf8.size();
    while (p < end) {
        const auto* lf = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        const char* stop = lf ? lf : end;
        if (stop - p > limit && longestLine(p, stop - p, limit) > limit) return true;
        if (!lf) break;
        p = lf + 1;
    }
    return false;
}

} // namespace tf
