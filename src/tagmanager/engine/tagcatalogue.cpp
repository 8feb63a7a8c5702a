/*
 * Builds the tag catalogue as a flat vector of nodes from a table of rows. A root node comes
 * first, then each row's tag node followed by one leaf node per attribute, every node recording
 * its parent's index. A row names its parent by trimmed caption, and leaves point at the tag node
 * just appended, so a parent always precedes its children. The vector is built once on first use.
 * The helper functions read tag names, empty-element marks, groups and attribute families from
 * each node's key, caption and image.
 */
#include "tagmanager/engine/tagcatalogue.h"

#include <QStringList>

namespace tf {
namespace {

// One row of the table; build turns it into a tag node and one leaf per attribute.
struct Row {
    // Trailing blanks are kept here and trimmed wherever captions are compared or turned into tag
    // names.
    const char* caption;
    // A leading '*' makes CatalogueTagName take the name from the key after its first two
    // characters, and any '/' marks an empty element. An empty key leaves the name to the caption.
    const char* key;
    // Only "closed" and "smlBook" nodes can be parents; "smlBook" also makes the node a group
    // rather than a tag.
    const char* image;
    const char* under; // parent tag's caption, trimmed; "" for the root
    // Put before each attribute caption to form its leaf key, e.g. "img_" with "align*" gives
    // "img_align*".
    const char* prefix;
    // A trailing '*' or '|' moves from the caption into the key, and "-*" marks a family.
    const char* attributes; // leaf captions with markers, ", " between
};

// clang-format off
const Row Rows[] = {
    {"Acronym", "", "cyl", "", "", ""},
    {"Address", "", "cyl", "", "", ""},
    {"Anchor", "*pA ", "closed", "", "anchor_", "accesskey, charset, class, href, id, methods, name, rel, rev, style, tabindex, target, title, urn"},
    {"Applet ", "pApplet", "closed", "", "applet_", "align*, alt, archive, code, codebase, height, name, object, vspace, width"},
    {"Parameter", "*pParam/ ", "closed", "Applet", "param_", "name, value"},
    {"Base ", "pBase/", "closed", "", "base_", "href, target"},
    {"Basefont ", "pBasefont/", "closed", "", "basefont_", "color*, face, size*"},
    {"Big", "", "cyl", "", "", ""},
    {"Blink", "", "cyl", "", "", ""},
    {"Blockquote", "", "cyl", "", "", ""},
    {"Body", "pBody", "closed", "", "body_", "alink*, background, bgcolor*, link*, onload, onunload, text*, vlink*"},
    {"Bold", "*nB", "cyl", "", "", ""},
    {"Break", "*pBr/", "closed", "", "br_", "clear*"},
    {"Center", "", "cyl", "", "", ""},
    {"Citation", "*nCite", "cyl", "", "", ""},
    {"Code", "", "cyl", "", "", ""},
    {"Comment", "", "cyl", "", "", ""},
    {"Definition", "*nDfn", "cyl", "", "", ""},
    {"Definition list", "*pDl", "closed", "", "dl_", "compact|"},
    {"Directory list", "*nDir", "cyl", "", "", ""},
    {"Division", "*pDiv", "closed", "", "div_", "align*, class, height, id, style, width"},
    {"Emphasis", "*nEm", "cyl", "", "", ""},
    {"Font ", "pFont", "closed", "", "font_", "color*, face, size*"},
    {"Form ", "pForm", "closed", "", "form_", "action, enctype, method*, name"},
    {"Input", "pInput/", "closed", "Form", "input_", "checked|, maxlength, name, size, type*, value"},
    {"Select", "pSelect", "closed", "Form", "select_", "multiple|, name, size"},
    {"Option", "pOption", "closed", "Select", "option_", "selected|, value"},
    {"Textarea", "pTextarea", "closed", "Form", "textarea_", "wrap*"},
    {"Frameset ", "pFrameset", "closed", "", "frameset_", "cols, rows"},
    {"Frame ", "pFrame/", "closed", "Frameset", "frame_", "frameborder*, framespacing, marginheight, marginwidth, name, noresize|, onload, onunload, scrolling*, src"},
    {"Head", "", "cyl", "", "", ""},
    {"Heading 1", "*pH1", "closed", "", "h1_", "align*, class, id, style, title"},
    {"Heading 2", "*pH2", "closed", "", "h2_", "align*, class, id, style, title"},
    {"Heading 3", "*pH3", "closed", "", "h3_", "align*, class, id, style, title"},
    {"Heading 4", "*pH4", "closed", "", "h4_", "align*, class, id, style, title"},
    {"Heading 5", "*pH5", "closed", "", "h5_", "align*, class, id, style, title"},
    {"Heading 6", "*pH6", "closed", "", "h6_", "align*, class, id, style, title"},
    {"Horizontal rule", "*pHr/", "closed", "", "hr_", "align*, class, color*, id, noshade|, size, style, title, width"},
    {"Html", "", "cyl", "", "", ""},
    {"Image", "*pImg/", "closed", "", "img_", "align*, alt, border, class, height, hspace, id, ismap|, lowsrc, src, style, title, vspace, width"},
    {"Image map", "*pMap", "closed", "", "map_", "name"},
    {"Area", "pArea", "closed", "Image map", "area_", "coords, href, shape"},
    {"Italics", "*nI", "cyl", "", "", ""},
    {"Keyboard", "*nKbd", "cyl", "", "", ""},
    {"Listing", "", "cyl", "", "", ""},
    {"Marquee", "pMarquee", "closed", "", "marquee_", "align*, behavior*, bgcolor*, direction*, height, hspace, loop, scrollamount, scrolldelay, vspace, width"},
    {"Menu list", "*nMenu", "cyl", "", "", ""},
    {"Meta", "pMeta", "closed", "", "meta_", "content, http-equiv*, name"},
    {"No break", "*nNobr", "cyl", "", "", ""},
    {"No frames", "*nNoframes", "cyl", "", "", ""},
    {"No script", "*nNoscript", "cyl", "", "", ""},
    {"Ordered list", "*pOl", "closed", "", "ol_", "start, type*"},
    {"Paragraph", "*pP", "closed", "", "p_", "align*, class, id, style"},
    {"Plaintext", "", "cyl", "", "", ""},
    {"Preformatted text", "*nPre", "cyl", "", "", ""},
    {"Sample", "*nSamp", "cyl", "", "", ""},
    {"Script", "pScript", "closed", "", "script_", "language, src, type"},
    {"Small", "", "cyl", "", "", ""},
    {"Span", "pSpan", "closed", "", "span_", "class, id, height, style, width"},
    {"Strike", "", "cyl", "", "", ""},
    {"Strong", "", "cyl", "", "", ""},
    {"Style", "pStyle", "closed", "", "style_", "media*, title, type"},
    {"Subscript", "*nSub", "cyl", "", "", ""},
    {"Superscript", "*nSup", "cyl", "", "", ""},
    {"Table", "pTable", "closed", "", "table_", "align*, background, bgcolor*, border, bordercolor*, bordercolordark*, bordercolorlight*, cellpadding, cellspacing, class, frame*, height, id, rules*, style, valign*, width"},
    {"Caption", "pCaption", "closed", "Table", "caption_", "align*, valign*"},
    {"Column", "*pCol", "closed", "Table", "col_", "align*, span"},
    {"Column group", "*pColGroup", "closed", "Table", "colgroup_", "align*, span, valign*"},
    {"Body", "*nTbody", "cyl", "Table", "", ""},
    {"Data", "*pTd", "closed", "Table", "td_", "align*, background, bgcolor*, bordercolor*, bordercolordark*, bordercolorlight*, class, colspan, height, id, nowrap|, rowspan, style, valign*, width"},
    {"Footer", "*nTfoot", "cyl", "Table", "", ""},
    {"Head", "*nThead", "cyl", "Table", "", ""},
    {"Header", "*pTh", "closed", "Table", "th_", "align*, background, bgcolor*, bordercolor*, bordercolordark*, bordercolorlight*, class, colspan, height, id, nowrap|, rowspan, style, valign*, width"},
    {"Row", "*pTr", "closed", "Table", "tr_", "align*, bgcolor*, bordercolor*, bordercolordark*, bordercolorlight*, valign*"},
    {"Teletype", "*nTt", "cyl", "", "", ""},
    {"Title", "", "cyl", "", "", ""},
    {"Underline", "*nU", "cyl", "", "", ""},
    {"Unordered list", "*pUl", "closed", "", "ul_", "type*"},
    {"Variable", "*nVar", "cyl", "", "", ""},
    {"Word break", "*nWbr", "cyl", "", "", ""},
    {"Xmp", "", "cyl", "", "", ""},
    // Today's elements and the attributes every element takes.
    {"HTML5", "html5", "smlBook", "", "", ""},
    {"Global attributes", "global", "smlBook", "HTML5", "global_", "accesskey, aria-*, aria-describedby, aria-hidden*, aria-label, aria-labelledby, aria-live*, autofocus|, class, contenteditable*, data-*, dir*, draggable*, hidden|, id, inputmode*, lang, role*, spellcheck*, style, tabindex, title, translate*"},
    {"Abbreviation", "*nAbbr", "cyl", "HTML5", "", ""},
    {"Article", "", "cyl", "HTML5", "", ""},
    {"Aside", "", "cyl", "HTML5", "", ""},
    {"Audio", "pAudio", "closed", "HTML5", "audio_", "autoplay|, controls|, crossorigin*, loop|, muted|, preload*, src"},
    {"Button", "pButton", "closed", "HTML5", "button_", "disabled|, form, formaction, formmethod*, name, type*, value"},
    {"Canvas", "pCanvas", "closed", "HTML5", "canvas_", "height, width"},
    {"Data list", "*nDatalist", "cyl", "HTML5", "", ""},
    {"Deleted text", "*pDel", "closed", "HTML5", "del_", "cite, datetime"},
    {"Description", "*nDd", "cyl", "HTML5", "", ""},
    {"Details", "pDetails", "closed", "HTML5", "details_", "open|"},
    {"Dialog", "pDialog", "closed", "HTML5", "dialog_", "open|"},
    {"Embed", "pEmbed/", "closed", "HTML5", "embed_", "height, src, type, width"},
    {"Field set", "*pFieldset", "closed", "HTML5", "fieldset_", "disabled|, form, name"},
    {"Figure", "", "cyl", "HTML5", "", ""},
    {"Figure caption", "*nFigcaption", "cyl", "HTML5", "", ""},
    {"Footer", "", "cyl", "HTML5", "", ""},
    {"Header", "", "cyl", "HTML5", "", ""},
    {"Inline frame", "*pIframe", "closed", "HTML5", "iframe_", "allow, allowfullscreen|, height, loading*, name, referrerpolicy*, sandbox, src, srcdoc, width"},
    {"Input", "*pInput/ ", "closed", "HTML5", "input5_", "accept, autocomplete*, checked|, disabled|, list, max, maxlength, min, minlength, multiple|, name, pattern, placeholder, readonly|, required|, size, step, type*, value"},
    {"Inserted text", "*pIns", "closed", "HTML5", "ins_", "cite, datetime"},
    {"Label", "pLabel", "closed", "HTML5", "label_", "for, form"},
    {"Legend", "", "cyl", "HTML5", "", ""},
    {"List item", "*pLi", "closed", "HTML5", "li_", "value"},
    {"Main", "", "cyl", "HTML5", "", ""},
    {"Mark", "", "cyl", "HTML5", "", ""},
    {"Meter", "pMeter", "closed", "HTML5", "meter_", "high, low, max, min, optimum, value"},
    {"Navigation", "*nNav", "cyl", "HTML5", "", ""},
    {"Object", "pObject", "closed", "HTML5", "object_", "data, form, height, name, type, width"},
    {"Option group", "*pOptgroup", "closed", "HTML5", "optgroup_", "disabled|, label"},
    {"Output", "pOutput", "closed", "HTML5", "output_", "for, form, name"},
    {"Picture", "", "cyl", "HTML5", "", ""},
    {"Progress", "pProgress", "closed", "HTML5", "progress_", "max, value"},
    {"Quotation", "*pQ", "closed", "HTML5", "q_", "cite"},
    {"Section", "", "cyl", "HTML5", "", ""},
    {"Source", "pSource/", "closed", "HTML5", "source_", "media, sizes, src, srcset, type"},
    {"Strikethrough", "*nS", "cyl", "HTML5", "", ""},
    {"Summary", "", "cyl", "HTML5", "", ""},
    {"Template", "", "cyl", "HTML5", "", ""},
    {"Term", "*nDt", "cyl", "HTML5", "", ""},
    {"Time", "pTime", "closed", "HTML5", "time_", "datetime"},
    {"Track", "pTrack/", "closed", "HTML5", "track_", "default|, kind*, label, src, srclang"},
    {"Video", "pVideo", "closed", "HTML5", "video_", "autoplay|, controls|, crossorigin*, height, loop|, muted|, playsinline|, poster, preload*, src, width"},
};
// clang-format on

QVector<CatalogueNode> build() {
    QVector<CatalogueNode> nodes;
    // The root sits at index 0 with parent -1, which is how readers of the catalogue skip it.
    nodes.append({"HTML Tags", "root", "closed", -1});
    for (const Row& row : Rows) {
        // The search below stops before index 0, so a row with no under, or with no match, stays
        // under the root.
        int parent = 0;
        const QString under = QString::fromLatin1(row.under);
        if (!under.isEmpty()) {
            // Searches backward from the newest node, so of two nodes with the same caption the
            // later one wins. Only closed and smlBook nodes count, which is why a cyl "Head" can
            // never be a parent.
            for (int i = int(nodes.size()) - 1; i > 0; --i) {
                if ((nodes[i].image == "closed" || nodes[i].image == "smlBook") &&
                    nodes[i].caption.trimmed() == under) {
                    parent = i;
                    break;
                }
            }
        }
        // Taken before the leaves are appended, so each leaf's parent is this row's tag node.
        const int tag = int(nodes.size());
        nodes.append({row.caption, row.key, row.image, parent});
        const QString attrs = QString::fromLatin1(row.attributes);
        // A row without attributes yields just its tag node.
        if (attrs.isEmpty()) continue;
        for (const QString& a : attrs.split(", ")) {
            QString caption = a;
            QString marker;
            // Checked before the plain '*' marker, since "aria-*" also ends in '*'. The caption
            // keeps "-*" and the key drops only the '*', e.g. "global_aria-".
            if (caption.endsWith("-*")) {
                // A family of attributes ("data-*"): the key ends with the "-".
                nodes.append(
                    {caption, QString::fromLatin1(row.prefix) + caption.chopped(1), "leaf", tag});
                continue;
            }
            // Example: "noshade|" gives the caption "noshade" and the key "hr_noshade|".
            // Completion reads that '|' as bare, and a final '*' as an attribute with a value
            // list.
            if (caption.endsWith('*') || caption.endsWith('|')) {
                marker = caption.right(1);
                caption.chop(1);
            }
            QString key = QString::fromLatin1(row.prefix) + caption + marker;
            // The one key that departs from the prefix-and-caption rule; the caption still reads
            // "background".
            if (key == "body_background") key = "body_backg";
            nodes.append({caption, key, "leaf", tag});
        }
    }
    return nodes;
}

} // namespace

// Built on the first call; later calls return the same vector, so indices and references into it
// stay valid.
const QVector<CatalogueNode>& TagCatalogue() {
    static const QVector<CatalogueNode> nodes = build();
    return nodes;
}

// Examples: "*pImg/" gives "img", "*pInput/ " gives "input", and a key without '*' falls back to
// the caption, e.g. "Applet " gives "applet". So Table's "Body" (key "*nTbody") is "tbody" while
// the top-level "Body" is "body".
QString CatalogueTagName(const CatalogueNode& node) {
    if (node.key.startsWith('*')) return node.key.mid(2).remove('/').trimmed().toLower();
    return node.caption.trimmed().toLower();
}

// Any '/' in the key counts, wherever it stands, e.g. "pBase/" and "*pInput/ ".
bool CatalogueIsEmptyElement(const CatalogueNode& tagNode) {
    return tagNode.key.contains('/');
}

// In this table only the "HTML5" and "Global attributes" rows are groups.
bool CatalogueIsGroup(const CatalogueNode& node) {
    return node.image == "smlBook";
}

// Only family keys end in '-', since build turns "data-*" into the key "global_data-".
bool CatalogueIsAttributeFamily(const CatalogueNode& leaf) {
    return leaf.image == "leaf" && leaf.key.endsWith('-');
}

// A family's caption loses its '*', so "data-*" reads "data-". Other leaves already had their
// marker stripped when built.
QString CatalogueAttributeName(const CatalogueNode& leaf) {
    return CatalogueIsAttributeFamily(leaf) ? leaf.caption.chopped(1) : leaf.caption;
}

} // namespace tf
