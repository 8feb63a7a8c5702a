/*
 * Turns a click on a catalogue node into edits on a TagEditTarget. leafInfo reads a leaf and its
 * parent from TagCatalogue into a LeafInfo. AddAttribute and FinishTag use that to write an
 * opening tag and its attributes, while TagOnly writes a whole tag at once. AddAttribute leaves
 * the tag open and records its start, name, emptiness and an attribute count in TagManagerState;
 * FinishTag closes what AddAttribute opened and sets the count back to zero. Value lists come from
 * AttributeValueList, which searches the HTML5 table first and then a chain of comparisons for the
 * classic tags.
 */
#include "tagmanager/engine/tagmanagerinsert.h"

#include <QHash>

namespace tf {
namespace {

QString cased(const QString& s, bool upper) {
    return upper ? s.toUpper() : s.toLower();
}

// Strips only ' ' characters at both ends, so tabs and other whitespace stay; an empty or
// all-space string gives an empty one.
QString trimSpaces(const QString& s) {
    int b = 0;
    int e = int(s.size());
    while (b < e && s[b] == ' ')
        ++b;
    while (e > b && s[e - 1] == ' ')
        --e;
    return s.mid(b, e - b);
}

// The key without its first two characters and without "/".
QString nameFromKey(const QString& key) {
    // For a key "*Tbr/" the result is "br": mid(2) drops the marker and the kind letter, and every
    // "/" is removed.
    return key.mid(2).remove('/');
}

struct LeafInfo {
    QString caption; // C: the attribute written ("data-" for the family "data-*")
    QString key;     // K
    QString name;    // NAME: the parent's name (uncased, trimmed)
    QString value;   // V: '=""' or empty
    bool list = false;
    bool empty = false;  // the parent is an empty element
    bool global = false; // an attribute of every element: its parent is a group
};

// The parent is read only when there is one; a parentless node leaves name empty and global and
// empty false. The caller must pass a valid index.
LeafInfo leafInfo(int node) {
    const auto& cat = TagCatalogue();
    const CatalogueNode& n = cat[node];
    LeafInfo info;
    info.caption = CatalogueAttributeName(n);
    info.key = n.key;
    QString pc, pk;
    if (n.parent >= 0) {
        pc = trimSpaces(cat[n.parent].caption);
        pk = trimSpaces(cat[n.parent].key);
        info.global = CatalogueIsGroup(cat[n.parent]);
    }
    // The name stays uncased here; each writer cases it with the upperCase flag it is given.
    info.name = pk.startsWith('*') ? nameFromKey(pk) : pc;
    // A family such as "data-*" gets no '=""', because the user still has to type the rest of the
    // name before any value.
    const bool bare = n.key.contains('|') || CatalogueIsAttributeFamily(n);
    info.value = bare ? QString() : QStringLiteral("=\"\"");
    info.list = QString(n.key).remove('|').endsWith('*');
    // Any "/" in the parent's key marks an empty element.
    info.empty = pk.contains('/');
    return info;
}

// Writes an attribute (text: what goes before it, its name and V) and leaves the
// caret between its quotes, after the value chosen for it when it has a list.
void writeAttribute(const LeafInfo& leaf, const QString& text, TagEditTarget& target) {
    target.insert(text);
    // V ends with the closing quote, so one step back puts the caret between the two quotes. With
    // no V, the caret stays after the name.
    if (!leaf.value.isEmpty()) target.setCaret(target.caret() - 1);
    if (leaf.list) {
        // If the chooser is closed without a choice, nothing is inserted and the caret stays
        // between the empty quotes.
        if (auto v = target.chooseValue(ValueListKey(leaf.key), leaf.caption)) target.insert(*v);
        // After the value, before the closing quote.
    }
}

// An attribute of every element with no tag being built goes alone to the caret, for
// a tag the user typed: a blank before it unless one is there.
void writeLoneAttribute(const LeafInfo& leaf, bool upperCase, TagEditTarget& target) {
    // At the start of the text the position is -1, charAt answers QChar(), and no blank is added.
    const QChar before = target.charAt(target.caret() - 1);
    const bool blank =
        before.isNull() || before == ' ' || before == '\t' || before == '\r' || before == '\n';
    writeAttribute(leaf, (blank ? "" : " ") + cased(leaf.caption, upperCase) + leaf.value, target);
}

// The value lists of the HTML5 group.
const QHash<QString, QStringList>& html5Lists() {
    static const QStringList trueFalse = {"true", "false"};
    static const QStringList crossOrigin = {"anonymous", "use-credentials"};
    static const QStringList preload = {"none", "metadata", "auto"};
    // Keys are list keys in the form ValueListKey makes. AttributeValueList looks here before its
    // own comparisons, so an entry here wins over a classic key of the same name.
    static const QHash<QString, QStringList> lists = {
        {"global_aria-hidden", trueFalse},
        {"global_aria-live", {"off", "polite", "assertive"}},
        {"global_contenteditable", trueFalse},
        {"global_dir", {"ltr", "rtl", "auto"}},
        {"global_draggable", trueFalse},
        {"global_inputmode",
         {"none", "text", "decimal", "numeric", "tel", "search", "email", "url"}},
        {"global_role",
         {"alert",        "banner", "button", "checkbox", "complementary", "contentinfo", "dialog",
          "img",          "link",   "list",   "listitem", "main",          "navigation",  "none",
          "presentation", "region", "search", "tab",      "tablist",       "tabpanel"}},
        {"global_spellcheck", trueFalse},
        {"global_translate", {"yes", "no"}},
        {"audio_crossorigin", crossOrigin},
        {"audio_preload", preload},
        {"button_formmethod", {"get", "post", "dialog"}},
        {"button_type", {"submit", "reset", "button"}},
        {"iframe_loading", {"lazy", "eager"}},
        {"iframe_referrerpolicy",
         {"no-referrer", "no-referrer-when-downgrade", "origin", "origin-when-cross-origin",
          "same-origin", "strict-origin", "strict-origin-when-cross-origin", "unsafe-url"}},
        {"input5_autocomplete",
         {"on", "off", "name", "email", "username", "current-password", "new-password", "tel",
          "url", "street-address", "postal-code", "country-name", "bday", "one-time-code"}},
        {"input5_type", {"button", "checkbox", "color", "date",   "datetime-local", "email",
                         "file",   "hidden",   "image", "month",  "number",         "password",
                         "radio",  "range",    "reset", "search", "submit",         "tel",
                         "text",   "time",     "url",   "week"}},
        {"track_kind", {"subtitles", "captions", "descriptions", "chapters", "metadata"}},
        {"video_crossorigin", crossOrigin},
        {"video_preload", preload},
    };
    return lists;
}

} // namespace

// "global_dir*" gives "global_dir". The "|" is removed first, so a key ending "*|" also loses its
// "*"; at most one final "*" is dropped.
QString ValueListKey(const QString& leafKey) {
    QString k = leafKey;
    k.remove('|');
    if (k.endsWith('*')) k.chop(1);
    return k;
}

// isColor is cleared first and set only at the end. A key with a list therefore reports false; a
// colour key returns an empty list with true; an unknown key returns an empty list with false. A
// null isColor is skipped.
QStringList AttributeValueList(const QString& k, bool* isColor) {
    if (isColor) *isColor = false;
    if (const auto it = html5Lists().constFind(k); it != html5Lists().constEnd()) return *it;
    static const QStringList leftCenterRight = {"left", "center", "right"};
    if (k == "applet_align" || k == "img_align")
        return {"left",      "right",    "top",    "texttop",  "middle",
                "absmiddle", "baseline", "bottom", "absbottom"};
    if (k == "div_align" || k == "td_align" || k == "th_align" || k == "tr_align" || k == "p_align")
        return leftCenterRight;
    // Compares the strings lexically; the heading level is not parsed.
    if ((k >= "h1_align" && k <= "h6_align") || k == "hr_align") return leftCenterRight;
    if (k == "basefont_size") return {"1", "2", "3", "4", "5", "6", "7"};
    if (k == "font_size")
        return {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "+1", "+2", "+3",
                "+4", "+5", "+6", "-1", "-2", "-3", "-4", "-5", "-6"};
    if (k == "br_clear") return {"left", "right", "all"};
    if (k == "caption_align") return {"top", "bottom", "left", "center", "right"};
    if (k == "caption_valign" || k == "table_valign") return {"top", "bottom"};
    if (k == "col_align" || k == "colgroup_align") return {"center", "justify", "left", "right"};
    if (k == "colgroup_valign" || k == "td_valign" || k == "th_valign" || k == "tr_valign")
        return {"baseline", "bottom", "middle", "top"};
    if (k == "form_method") return {"get", "post"};
    if (k == "input_type")
        return {"button", "checkbox", "file",   "hidden", "image",   "password",
                "radio",  "reset",    "submit", "text",   "textarea"};
    if (k == "textarea_wrap") return {"off", "virtual", "physical"};
    if (k == "frame_frameborder") return {"yes", "no"};
    if (k == "frame_scrolling") return {"yes", "no", "auto"};
    if (k == "marquee_align") return {"top", "middle", "bottom"};
    if (k == "marquee_behavior") return {"scroll", "slide", "alternate"};
    if (k == "marquee_direction") return {"left", "right"};
    if (k == "meta_http-equiv") return {"expires", "from", "reply-to", "refresh"};
    if (k == "ol_type") return {"A", "a", "I", "i", "1"};
    if (k == "ul_type") return {"disc", "circle", "square"};
    if (k == "style_media") return {"screen", "print", "projection", "braille", "speech", "all"};
    if (k == "table_align") return {"left", "right"};
    if (k == "table_frame")
        return {"void", "above", "below", "hsides", "lhs", "rhs", "vsides", "box"};
    if (k == "table_rules") return {"none", "groups", "rows", "cols", "all"};
    static const QStringList colorKeys = {"body_alink",
                                          "body_bgcolor",
                                          "body_link",
                                          "body_text",
                                          "body_vlink",
                                          "basefont_color",
                                          "font_color",
                                          "hr_color",
                                          "marquee_bgcolor",
                                          "table_bgcolor",
                                          "table_bordercolor",
                                          "table_bordercolordark",
                                          "table_bordercolorlight",
                                          "td_bgcolor",
                                          "td_bordercolor",
                                          "td_bordercolordark",
                                          "td_bordercolorlight",
                                          "th_bgcolor",
                                          "th_bordercolor",
                                          "th_bordercolordark",
                                          "th_bordercolorlight",
                                          "tr_bgcolor",
                                          "tr_bordercolor",
                                          "tr_bordercolordark",
                                          "tr_bordercolorlight"};
    if (colorKeys.contains(k) && isColor) *isColor = true;
    return {};
}

// Rejects the root, indices out of range, leaves and groups. s is the caret before the insert and
// anchors both the colouring and the final caret.
bool TagOnly(int node, bool upperCase, TagManagerState& state, TagEditTarget& target) {
    const auto& cat = TagCatalogue();
    if (node <= 0 || node >= cat.size()) return false;
    const CatalogueNode& n = cat[node];
    if (n.image == "leaf" || CatalogueIsGroup(n)) return false;
    // A "closed" node is written only while TreeTagOnly is set, but a "cyl" node is written either
    // way. The state is read here but never changed.
    if (n.image != "cyl" && !state.TreeTagOnly) return false;
    const int s = target.caret();
    const QString w = trimSpaces(target.selectedText());
    const QString raw = n.key.startsWith('*') ? nameFromKey(n.key) : n.caption;
    const QString name = cased(raw, upperCase);
    const bool empty = n.key.contains('/');
    QString text = "<" + name + ">";
    // The closing tag uses the trimmed name. For an empty element the selection is replaced and
    // not written back.
    if (!empty) text += w + "</" + trimSpaces(name) + ">";
    target.insert(text);
    target.colorize(s, empty ? QStringLiteral("none") : "</" + trimSpaces(raw).toLower() + ">",
                    true);
    // Puts the caret just after the opening tag. For "p" written at 10, "<p>" covers 10 to 12 and
    // the caret lands on 13, before the wrapped selection.
    target.setCaret(s + int(name.size()) + 2);
    return true;
}

// A "closed" tag node passes this guard and writes nothing, but it still steps over quotes and
// clears TreeTagOnly.
void AddAttribute(int node, bool upperCase, TagManagerState& state, TagEditTarget& target) {
    const auto& cat = TagCatalogue();
    if (node <= 0 || node >= cat.size() || cat[node].image == "cyl" || CatalogueIsGroup(cat[node]))
        return;
    // While a tag is open, the caret sits either between empty quotes, where the first check steps
    // past the closing one, or after a chosen value, where the second check does. Either way the
    // next attribute starts after the quote.
    if (state.TreeAttrCount > 0) {
        if (target.charAt(target.caret() - 1) == '"') target.setCaret(target.caret() + 1);
        if (target.charAt(target.caret()) == '"') target.setCaret(target.caret() + 1);
    }
    if (cat[node].image == "leaf") {
        const LeafInfo leaf = leafInfo(node);
        const QString attr = cased(leaf.caption, upperCase) + leaf.value;
        // A global leaf never starts a tag. With none open it is written alone and the count stays
        // 0; with one open it is appended like any other attribute.
        if (leaf.global && state.TreeAttrCount == 0) {
            writeLoneAttribute(leaf, upperCase, target);
        } else if (state.TreeAttrCount++ == 0) {
            state.TreeTagStart = target.caret();
            state.TreeTagName = leaf.name;
            state.TreeTagEmpty = leaf.empty;
            writeAttribute(leaf, "<" + cased(leaf.name, upperCase) + " " + attr, target);
        } else {
            writeAttribute(leaf, " " + attr, target);
        }
    }
    // Every accepted double-click clears this, so a later TagOnly on a "closed" node writes
    // nothing.
    state.TreeTagOnly = false;
}

void FinishTag(int node, bool upperCase, TagManagerState& state, TagEditTarget& target) {
    const auto& cat = TagCatalogue();
    // Only leaves pass. n0 keeps the count from before the reset and decides whether the tag is
    // started here or was opened by AddAttribute.
    if (node <= 0 || node >= cat.size() || cat[node].image != "leaf") return;
    LeafInfo leaf = leafInfo(node);
    const int n0 = state.TreeAttrCount;
    if (leaf.global) {
        // No tag of its own: it finishes the tag being built, or goes alone.
        if (n0 == 0) {
            writeLoneAttribute(leaf, upperCase, target);
            return;
        }
        // A global leaf's parent is a group, so the open tag's name and emptiness come from what
        // AddAttribute recorded.
        leaf.name = state.TreeTagName;
        leaf.empty = state.TreeTagEmpty;
    }
    // Past the closing quote of the open attribute (an attribute without a value
    // has none to step over).
    if (n0 > 0 && target.charAt(target.caret()) == '"') target.setCaret(target.caret() + 1);
    // With no open tag, "<name" is written here and its start is recorded for colouring.
    if (n0 == 0) {
        state.TreeTagStart = target.caret();
        target.insert("<" + cased(leaf.name, upperCase));
    }
    // The count is reset before anything is written, so the tag counts as closed whatever the
    // chooser returns.
    state.TreeAttrCount = 0;
    const int attrStart = target.caret();
    target.insert(" " + cased(leaf.caption, upperCase) + leaf.value + ">");
    int afterOpen = target.caret();
    if (leaf.list) {
        // Two back from the end of '"">' is between the quotes. A chosen value moves the end of
        // the opening tag, so afterOpen grows by its length.
        target.setCaret(afterOpen - 2);
        if (auto v = target.chooseValue(ValueListKey(leaf.key), leaf.caption)) {
            target.insert(*v);
            afterOpen += int(v->size());
        }
    }
    target.setCaret(afterOpen);
    if (!leaf.empty) target.insert("</" + cased(leaf.name, upperCase) + ">");
    // Colouring runs from the recorded "<" up to the lower-cased closing tag, or covers the
    // opening tag alone for an empty element.
    target.colorize(state.TreeTagStart,
                    leaf.empty ? QStringLiteral("none") : "</" + leaf.name.toLower() + ">", true);
    // With a typed value, the caret goes back between the quotes. For "id" at attrStart 20, '
    // id=""' puts the first quote at 24, so the caret lands on 25 = 20 + 1 + 2 + 2. A chosen value
    // or a bare attribute leaves the caret after ">", before any closing tag.
    if (!leaf.value.isEmpty() && !leaf.list)
        target.setCaret(attrStart + 1 + int(leaf.caption.size()) + 2);
    else
        target.setCaret(afterOpen);
}

} // namespace tf
