/*
 * Builds the text of an HTML list from the list tool's choices. A kind indexes a private table for
 * its tag and item prefix. A type choice maps to an attribute through the same choice lists the
 * dialog shows. BuildList joins the opening tag, the indented items and the closing tag. The name
 * lookup, the tag table and the ListKind enum must all keep one order, since each converts between
 * kind and index directly.
 */
#include "tools/engine/listbuilder.h"

#include "core/engine/generic.h"
#include "core/engine/textcodec.h"

namespace tf {
namespace {

struct KindTags {
    const char* name;
    const char* tag; // "ul" gives "<ul", "</ul>"
    const char* item;
};

const KindTags& tagsOf(ListKind kind) {
    // Rows must follow the ListKind order, since the kind's integer value is the index.
    static const KindTags table[] = {
        {"Definition", "dl", "<dt>"}, {"Directory", "dir", "<li>"}, {"Menu", "menu", "<li>"},
        {"Ordered", "ol", "<li>"},    {"Unordered", "ul", "<li>"},
    };
    return table[int(kind)];
}

// The attribute a type choice writes, in lower case.
QString typeAttribute(ListKind kind, const QString& type) {
    // No type chosen writes no attribute for any kind.
    if (type.isEmpty()) return {};
    switch (kind) {
    case ListKind::Definition:
        return type == "compact" ? QStringLiteral(" compact") : QString();
    case ListKind::Ordered: {
        // Built once from the shown choices; values[i] pairs with names[i], so "Small roman
        // numerals" at index 3 gives type="i".
        static const QStringList names = ListTypeChoices(ListKind::Ordered);
        static const char* values[] = {"A", "a", "I", "i", "1"};
        const int i = int(names.indexOf(type));
        return i < 0 ? QString() : QString(" type=\"%1\"").arg(values[i]);
    }
    case ListKind::Unordered:
        // Unordered choices are written as typed: "square" gives type="square". Text outside the
        // choices writes nothing.
        return ListTypeChoices(ListKind::Unordered).contains(type)
                   ? QString(" type=\"%1\"").arg(type)
                   : QString();
    case ListKind::Directory:
    case ListKind::Menu:
        break;
    }
    return {};
}

// Upper-cases what comes before the first "=" (the whole text when there is none).
QString upperNamePart(const QString& attr) {
    // Unlike the link tool's helper, text without "=" is upper-cased whole, so " compact" becomes
    // " COMPACT". In type="i" only the name changes case: TYPE="i".
    const int eq = int(attr.indexOf('='));
    return eq < 0 ? attr.toUpper() : attr.left(eq).toUpper() + attr.mid(eq);
}

} // namespace

const QStringList& ListKindNames() {
    static const QStringList names{"Definition", "Directory", "Menu", "Ordered", "Unordered"};
    return names;
}

ListKind ListKindFromName(const QString& name) {
    // Relies on the names list following the enum order; unknown text falls back to Unordered.
    const int i = int(ListKindNames().indexOf(name));
    return i < 0 ? ListKind::Unordered : ListKind(i);
}

QStringList ListTypeChoices(ListKind kind) {
    switch (kind) {
    case ListKind::Definition:
        return {"compact"};
    case ListKind::Ordered:
        return {"Capital letters", "Small letters", "Large roman numerals", "Small roman numerals",
                "Numbers"};
    case ListKind::Unordered:
        return {"disc", "circle", "square"};
    case ListKind::Directory:
    case ListKind::Menu:
        break;
    }
    return {};
}

bool ListHasItems(const QString& items) {
    // Items of only spaces or line ends count as empty.
    return !items.trimmed().isEmpty();
}

ListResult BuildList(const ListOptions& o) {
    const KindTags& k = tagsOf(o.kind);
    const bool up = o.upperCase;
    const auto cased = [up](const QString& s) { return up ? s.toUpper() : s; };
    QString type = typeAttribute(o.kind, o.type);
    // The type is cased apart from the tags so its value keeps its case.
    if (up) type = upperNamePart(type);
    const QString close = "</" + QString(k.tag) + ">";
    // Items get CR LF line ends before IndentLines adds three spaces and the item tag ("<li>", or
    // "<dt>" for Definition), cased like the rest.
    const QString items = IndentLines(ToCrLf(o.items), "   " + cased(QString(k.item)));
    ListResult r;
    r.text = cased("<" + QString(k.tag)) + type + ">\r\n" + items + cased(close);
    // lastTag stays lower case even when the text is upper-cased.
    r.lastTag = close;
    return r;
}

} // namespace tf
