/*
 * Works out, from the text and a caret alone, what completion applies there, lists the matching
 * catalogue entries and builds the edit that writes the chosen one. CompletionContextAt first asks
 * the region scanner whether the caret is in a comment or in script or style text. It then tries a
 * name right after "<" or "</", then the attributes of the start tag around the caret. The
 * resulting context is all that CompletionItems and ApplyCompletion need. Both read one
 * CatalogueIndex, built from the tag catalogue on first use and never changed afterwards, so
 * pointers returned by findAttribute stay valid.
 */
#include "tagmanager/engine/completion.h"

#include "editor/engine/colornames.h"
#include "editor/engine/markupscan.h"
#include "tagmanager/engine/tagcatalogue.h"
#include "tagmanager/engine/tagmanagerinsert.h"

#include <QHash>
#include <QVector>
#include <algorithm>

namespace tf {
namespace {

// Longest tag or attribute name looked at around the caret.
constexpr int NameLengthLimit = 256;

// One attribute as completion sees it. Its flags come from markers in the catalogue key: a '|' or
// a family makes it bare, and a key ending in '*' (once '|' is removed) gives it a value list.
struct AttributeEntry {
    QString name;      // as written, lower case ("data-" for a family)
    QString listKey;   // the value list's key; empty when it has none
    bool bare = false; // written without a value (no value, or a family)
};

// What completion needs of the catalogue, gathered once.
struct CatalogueIndex {
    QStringList tagNames;                               // every tag name, lower case, sorted
    QHash<QString, QVector<AttributeEntry>> attributes; // by tag name
    QVector<AttributeEntry> global;                     // attributes of every element
};

void addEntry(QVector<AttributeEntry>& list, const AttributeEntry& e) {
    // A tag written by two nodes (an old one and its HTML5 form) takes each
    // attribute from the later node.
    for (AttributeEntry& old : list) {
        // The entry keeps the list position of the first node but takes the name, markers and list
        // key of the later one.
        if (old.name == e.name) {
            old = e;
            return;
        }
    }
    list.append(e);
}

// Walks the catalogue once. The root (parent < 0) and the group nodes are not tags; every other
// non-leaf node is a tag, and its name is added only once. Each leaf is an attribute, filed under
// its parent tag's name, or in the global list when its parent is a group. Both "input" rows
// therefore give one name and one merged attribute list.
CatalogueIndex buildIndex() {
    CatalogueIndex index;
    const QVector<CatalogueNode>& nodes = TagCatalogue();
    for (const CatalogueNode& n : nodes) {
        if (n.parent < 0 || CatalogueIsGroup(n)) continue;
        if (n.image != "leaf") {
            const QString name = CatalogueTagName(n);
            if (!index.tagNames.contains(name)) index.tagNames << name;
            continue;
        }
        // A leaf's parent index always points at an earlier node, the tag or group it was built
        // under.
        const CatalogueNode& owner = nodes[n.parent];
        AttributeEntry e;
        e.name = CatalogueAttributeName(n).toLower();
        // Example: "dl_compact|" is bare with no list, "applet_align*" gets a value-list key, and
        // "global_data-" (a family) is bare.
        e.bare = n.key.contains('|') || CatalogueIsAttributeFamily(n);
        if (QString(n.key).remove('|').endsWith('*')) e.listKey = ValueListKey(n.key);
        if (CatalogueIsGroup(owner))
            addEntry(index.global, e);
        else
            addEntry(index.attributes[CatalogueTagName(owner)], e);
    }
    index.tagNames.sort();
    return index;
}

// The function-local static is built on the first call only; every later call and every
// findAttribute pointer refer to that same object.
const CatalogueIndex& catalogueIndex() {
    static const CatalogueIndex index = buildIndex();
    return index;
}

// The attribute of a tag by name: the tag's own, else one of every element.
const AttributeEntry* findAttribute(const QString& tag, const QString& name) {
    const CatalogueIndex& index = catalogueIndex();
    // Index names are lower case, so the lookup lowers the name. ApplyCompletion passes the chosen
    // entry here, which may be in capitals.
    const QString lower = name.toLower();
    const auto own = index.attributes.constFind(tag);
    if (own != index.attributes.constEnd())
        for (const AttributeEntry& e : *own)
            if (e.name == lower) return &e;
    for (const AttributeEntry& e : index.global)
        if (e.name == lower) return &e;
    return nullptr;
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A character that ends an attribute name.
bool endsAttributeName(QChar c) {
    return isBlank(c) || c == u'=' || c == u'/' || c == u'>' || c == u'<' || c == u'"' ||
           c == u'\'';
}

// Positions off either end give a null QChar, which matches none of the characters callers test
// for. Scans can therefore look one past the text without a bounds check.
QChar charAt(QStringView text, int i) {
    return i >= 0 && i < text.size() ? text[i] : QChar();
}

QString cased(const QString& s, bool upper) {
    return upper ? s.toUpper() : s.toLower();
}

// The elements still open before pos, innermost first: a backward scan pairs end
// tags with their start tags; the elements left unclosed inside an element that is
// closed do not count.
QStringList openElementsBefore(QStringView text, int pos) {
    // An end tag met on the way back, waiting for its start tag.
    struct Pending {
        QString name;
        qsizetype openCount; // elements found open when the end tag was met
    };
    QVector<Pending> pending;
    QStringList open;
    // Each Previous call yields the next tag further back from pos, over at most
    // OpenElementScanLimit characters.
    BackwardTagScan scan(text, pos, std::max(0, pos - OpenElementScanLimit));
    for (MarkupTag t = scan.Previous(); t.valid(); t = scan.Previous()) {
        if (IsVoidElement(t.name)) continue;
        if (t.closing) {
            pending.append({t.name, open.size()});
            continue;
        }
        if (t.selfClosing) continue;
        // A start tag pairs with the last pending end tag of its name, the nearest one after it in
        // the text. Everything recorded as open since that end tag lies inside the closed element
        // and is cut off, as are the unmatched end tags inside it. Example: for
        // "<div><p><span></p>" with pos at the end, "</p>" waits with count 0, "<span>" opens,
        // "<p>" cuts open back to empty, and "<div>" opens, so the result is just div.
        qsizetype k = pending.size() - 1;
        while (k >= 0 && pending[k].name != t.name)
            --k;
        if (k >= 0) {
            open = open.mid(0, pending[k].openCount);
            pending.resize(k);
        } else if (!open.contains(t.name)) {
            open << t.name;
        }
    }
    return open;
}

// A tag or end tag name being typed right after "<" or "</".
bool nameAfterBracket(QStringView text, int caret, CompletionContext& c, MarkupTag* rawOpen) {
    // w walks back over tag-name characters, at most NameLengthLimit of them, to the start of the
    // word.
    int w = caret;
    while (w > 0 && caret - w < NameLengthLimit && IsTagNameChar(text[w - 1]))
        --w;
    // A typed word must start with a letter, so "<1" gives nothing. An empty word, with the caret
    // right after "<", passes.
    if (w < caret && !isAsciiLetter(text[w])) return false;
    const bool endTag = charAt(text, w - 1) == u'/' && charAt(text, w - 2) == u'<';
    if (!endTag && charAt(text, w - 1) != u'<') return false;
    if (rawOpen && !endTag) return false; // in script or style text only its end tag counts
    // Example: in "<di|v>" (caret 3), w stops at 1, so the kind is TagName, the prefix "di", the
    // range [1, 4) and following ">".
    int end = caret;
    while (end < text.size() && end - w < NameLengthLimit && IsTagNameChar(text[end]))
        ++end;
    c.kind = endTag ? CompletionKind::EndTag : CompletionKind::TagName;
    c.prefix = text.mid(w, caret - w).toString();
    c.replaceStart = w;
    c.replaceEnd = end;
    c.following = charAt(text, end);
    if (endTag) {
        // Open elements are sought before the "<" of "</" (w - 2). In script or style text they
        // are sought before the raw element's start tag, which is listed first.
        const int before = rawOpen ? rawOpen->start : w - 2;
        if (rawOpen) c.open << rawOpen->name;
        for (const QString& name : openElementsBefore(text, before))
            if (!c.open.contains(name)) c.open << name;
    }
    return true;
}

// The caret among a start tag's attributes: typing a name, after a blank where a name
// may start, or in a quoted value. Elsewhere (in an unquoted value, before the quote)
// nothing is offered.
void inAttributes(QStringView text, int caret, const MarkupTag& t, CompletionContext& c) {
    // Unknown until the caret is placed. Between is the gap before a name or after the last one;
    // Name is inside a name; Value is inside a quoted value.
    enum class At { Unknown, Between, Name, Value, Elsewhere };
    At at = At::Unknown;
    const int lim = t.finished ? t.end - 1 : t.stop;
    int i = t.nameEnd;
    while (i < lim) {
        if (isBlank(text[i]) || text[i] == u'/') {
            ++i;
            continue;
        }
        const int ns = i;
        while (i < lim && !endsAttributeName(text[i]))
            ++i;
        if (i == ns) { // a stray quote or "="
            ++i;
            continue;
        }
        // The first name starting at or after the caret places the caret in the gap before it.
        // Every name read once the caret is placed goes into present.
        if (at == At::Unknown && caret <= ns) at = At::Between;
        const QString name = text.mid(ns, i - ns).toString().toLower();
        if (at == At::Unknown && caret <= i) {
            at = At::Name;
            c.prefix = text.mid(ns, caret - ns).toString();
            c.replaceStart = ns;
            c.replaceEnd = i;
            c.following = charAt(text, i);
        } else {
            // Only the name holding the caret is left out of present, so it can still be offered.
            c.present << name;
        }
        int j = i;
        while (j < lim && isBlank(text[j]))
            ++j;
        if (j >= lim || text[j] != u'=') continue;
        const int eq = j++;
        while (j < lim && isBlank(text[j]))
            ++j;
        // Only the first "=" before the caret counts, and a caret on the "=" itself is not after
        // it.
        const bool afterEq = at == At::Unknown && caret > eq;
        const QChar q = charAt(text, j);
        if (j < lim && (q == u'"' || q == u'\'')) {
            const int vs = j + 1;
            int close = int(text.mid(vs, std::max(0, lim - vs)).indexOf(q));
            if (close >= 0) close += vs;
            // Between the "=" and the opening quote, blanks included, nothing is offered.
            if (afterEq && caret < vs) {
                at = At::Elsewhere;
            } else if (afterEq && (close < 0 || caret <= close)) {
                // A value being typed: its word ends at the quote, a blank or a bracket
                // (an unclosed quote must not take the text after it).
                at = At::Value;
                c.attribute = name;
                c.quote = q;
                c.prefix = text.mid(vs, caret - vs).toString();
                c.replaceStart = vs;
                int end = caret;
                while (end < text.size() && end - caret < NameLengthLimit && text[end] != q &&
                       !isBlank(text[end]) && text[end] != u'<' && text[end] != u'>')
                    ++end;
                c.replaceEnd = end;
                c.following = charAt(text, end);
                // A prefix holding a blank or bracket means a later word of the value, as in
                // class="a b|", which gives nothing.
                for (const QChar ch : c.prefix)
                    if (isBlank(ch) || ch == u'<' || ch == u'>') at = At::Elsewhere;
            }
            // An unclosed quote takes the rest of the tag, so no later name is read.
            i = close < 0 ? lim : close + 1;
        } else {
            // An unquoted value runs to the next blank; a caret in it or at its end gets nothing.
            int ve = j;
            while (ve < lim && !isBlank(text[ve]))
                ++ve;
            if (afterEq && caret <= ve) at = At::Elsewhere;
            i = ve;
        }
    }
    if (at == At::Unknown) at = At::Between;
    // Example: right after the quote in `<a href="x"|` nothing is offered, while `<a href="x" |`
    // offers names.
    if (at == At::Between && !isBlank(charAt(text, caret - 1))) at = At::Elsewhere;
    switch (at) {
    case At::Name:
    case At::Between:
        c.kind = CompletionKind::AttributeName;
        if (at == At::Between) c.following = charAt(text, caret);
        break;
    case At::Value:
        c.kind = CompletionKind::AttributeValue;
        c.present.clear();
        break;
    default:
        // The reset drops anything gathered, such as present, and leaves an empty range at the
        // caret.
        c = CompletionContext();
        c.replaceStart = c.replaceEnd = caret;
        return;
    }
    c.tag = t.name;
}

QStringList startingWith(const QStringList& entries, const QString& prefix) {
    QStringList out;
    for (const QString& e : entries)
        if (e.startsWith(prefix, Qt::CaseInsensitive)) out << e;
    return out;
}

QStringList casedAll(QStringList names, bool upper) {
    for (QString& n : names)
        n = cased(n, upper);
    return names;
}

} // namespace

CompletionContext CompletionContextAt(QStringView text, int caret) {
    CompletionContext c;
    // A caret out of range is clamped, e.g. -3 to 0.
    caret = std::clamp(caret, 0, int(text.size()));
    c.replaceStart = c.replaceEnd = caret;
    MarkupTag rawOpen;
    switch (RegionAt(text, caret, &rawOpen)) {
    case MarkupRegion::Comment:
        return c;
    case MarkupRegion::RawText:
        // Only the end tag of the script or style element.
        nameAfterBracket(text, caret, c, &rawOpen);
        return c;
    case MarkupRegion::Markup:
        break;
    }
    // A name after "<" or "</" takes precedence over the tag around the caret.
    if (nameAfterBracket(text, caret, c, nullptr)) return c;
    const MarkupTag t = TagAround(text, caret);
    // Positions in an end tag, in a start tag's own name, or outside any tag keep kind None.
    if (!t.valid() || t.closing || caret < t.nameEnd) return c;
    inAttributes(text, caret, t, c);
    return c;
}

bool ListOpensWhileTyping(const CompletionContext& context) {
    if (context.kind == CompletionKind::None) return false;
    return !(context.kind == CompletionKind::TagName && context.prefix.isEmpty());
}

bool CompletionUpperCase(bool tagsUpperCase, bool colorTypedTags, bool uppTagWhileTyping) {
    return tagsUpperCase || (colorTypedTags && uppTagWhileTyping);
}

QStringList CompletionItems(const CompletionContext& context, const CompletionOptions& options) {
    const CatalogueIndex& index = catalogueIndex();
    const bool upper = options.upperCase;
    switch (context.kind) {
    case CompletionKind::None:
        return {};
    case CompletionKind::TagName:
        return casedAll(startingWith(index.tagNames, context.prefix), upper);
    case CompletionKind::EndTag: {
        // The open names come first in their order, even ones the catalogue lacks; the other names
        // follow sorted.
        QStringList names = context.open;
        for (const QString& n : index.tagNames)
            if (!names.contains(n)) names << n;
        return casedAll(startingWith(names, context.prefix), upper);
    }
    // The tag's own attributes and the global ones merge by name, so a name in both lists appears
    // once; the final sort makes their order irrelevant.
    case CompletionKind::AttributeName: {
        QStringList names;
        const auto own = index.attributes.constFind(context.tag);
        if (own != index.attributes.constEnd())
            for (const AttributeEntry& e : *own)
                names << e.name;
        for (const AttributeEntry& e : index.global)
            if (!names.contains(e.name)) names << e.name;
        QStringList out;
        for (const QString& n : startingWith(names, context.prefix))
            if (!context.present.contains(n)) out << n;
        out.sort();
        return casedAll(out, upper);
    }
    case CompletionKind::AttributeValue: {
        const AttributeEntry* a = findAttribute(context.tag, context.attribute);
        if (!a || a->listKey.isEmpty()) return {};
        bool color = false;
        QStringList values = AttributeValueList(a->listKey, &color);
        // A colour list returns the colour names in their fixed order, and the fetched values go
        // unused.
        if (color) return startingWith(ColorNameList(), context.prefix);
        std::sort(values.begin(), values.end()); // as the value chooser shows them
        return startingWith(values, context.prefix);
    }
    }
    return {};
}

CompletionEdit ApplyCompletion(const CompletionContext& context, const QString& chosen,
                               const CompletionOptions& options) {
    // The defaults leave a None context as an empty edit at the caret.
    CompletionEdit e;
    e.start = context.replaceStart;
    e.end = context.replaceEnd;
    e.caret = context.replaceEnd;
    const bool upper = options.upperCase;
    switch (context.kind) {
    case CompletionKind::None:
        break;
    case CompletionKind::TagName:
        e.text = cased(chosen, upper);
        e.caret = e.start + int(e.text.size());
        break;
    case CompletionKind::EndTag:
        e.text = cased(chosen, upper);
        // Example: "</di|" at the end of the text with "div" chosen writes "div>" over [2, 4),
        // puts the caret at 6 and sets finishedTag to 0. If a ">" already follows, only "div" is
        // written and the caret steps over it.
        e.caret = e.start + int(e.text.size()) + 1; // after the ">"
        if (context.following != u'>') {
            e.text += u'>';
            e.finishedTag = e.start - 2;
        }
        break;
    case CompletionKind::AttributeName: {
        e.text = cased(chosen, upper);
        const AttributeEntry* a = findAttribute(context.tag, chosen);
        const bool bare = a && a->bare;
        // Example: "href" chosen at start 3 writes `href=""`, seven characters, and the caret goes
        // to 9, between the quotes.
        if (!bare && context.following != u'=') {
            e.text += QStringLiteral("=\"\"");
            e.caret = e.start + int(e.text.size()) - 1;
            e.caretInValue = true;
        } else {
            e.caret = e.start + int(e.text.size());
        }
        // Inserted before another attribute: a blank keeps them apart.
        const QChar f = context.following;
        // The blank goes only where nothing is replaced and a name follows at once. It comes after
        // the caret, which was placed before it.
        if (e.end == e.start && !f.isNull() && !endsAttributeName(f)) e.text += u' ';
        break;
    }
    case CompletionKind::AttributeValue: {
        QString value = chosen;
        const AttributeEntry* a = findAttribute(context.tag, context.attribute);
        bool color = false;
        // The list is fetched again only for its colour flag.
        if (a && !a->listKey.isEmpty()) AttributeValueList(a->listKey, &color);
        if (color) {
            const QString hex = options.hexColors ? ColorNameToHex(chosen) : QString();
            value = hex.isEmpty() ? chosen.toLower() : hex;
        }
        e.text = value;
        if (context.following != context.quote) e.text += context.quote;
        // Example: "left" at start 10 puts the caret at 15, just past the closing quote, whether
        // the quote was written or already there.
        e.caret = e.start + int(value.size()) + 1; // after the closing quote
        break;
    }
    }
    return e;
}

} // namespace tf
