#include "tagmanager/engine/tagreference.h"

#include "tagmanager/engine/tagcatalogue.h"
#include "tagmanager/engine/tagmanagerinsert.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace tf {
namespace {

// What each tag is for. Elements that today's HTML no longer has say what to use.
const QHash<QString, QString>& descriptions() {
    static const QHash<QString, QString> d = {
        {"a", "A link to another page, a place in a page (#name) or an e-mail address (mailto:); "
              "with only a name or id it marks a place that links can jump to."},
        {"acronym", "An abbreviation. Obsolete: use &lt;abbr title=\"...\"&gt;."},
        {"address", "Contact information for the page or the article around it."},
        {"applet", "A Java applet. Obsolete: browsers no longer run applets."},
        {"area", "A clickable region of an image map, with its shape, coordinates and link."},
        {"b", "Text drawn in bold, without extra importance (use &lt;strong&gt; for importance)."},
        {"base", "The address every relative link of the page starts from, and the default "
                 "target window. Belongs in the head."},
        {"basefont", "The default font of the page. Obsolete: use CSS (font-family, font-size, "
                     "color)."},
        {"big", "Text one size larger. Obsolete: use CSS font-size."},
        {"blink", "Blinking text. Obsolete: no browser blinks any more."},
        {"blockquote", "A quotation set off as a block, usually indented."},
        {"body", "Everything the page shows. Its colour attributes are obsolete: use CSS."},
        {"br", "A line break inside a paragraph, as in an address or a poem."},
        {"caption", "The title of a table; the first thing inside &lt;table&gt;."},
        {"center", "Centred content. Obsolete: use CSS text-align: center or margin: auto."},
        {"cite", "The title of a work: a book, a film, a song."},
        {"code", "A piece of computer code, shown in a fixed-width font."},
        {"col", "The attributes of one or more columns of a table."},
        {"colgroup", "A group of table columns, for attributes they share."},
        {"comment", "Written as &lt;comment&gt;, an element only old Internet Explorer knew. "
                    "For a comment that no browser shows, write &lt;!-- ... --&gt;."},
        {"dd", "The description of a term in a definition list."},
        {"dfn", "The term being defined by the sentence around it."},
        {"dir", "A list of short items. Obsolete: use &lt;ul&gt;."},
        {"div", "A block with no meaning of its own, to group content for styling or layout."},
        {"dl", "A definition list: terms (&lt;dt&gt;) and their descriptions (&lt;dd&gt;)."},
        {"em", "Emphasised text, usually in italics."},
        {"font", "Type face, size and colour of text. Obsolete: use CSS."},
        {"form", "A form whose fields are sent to the address of its action."},
        {"frame", "One frame of a frame set, showing its own page. Obsolete: frames are no "
                  "longer part of HTML; use &lt;iframe&gt; or CSS layout."},
        {"frameset", "A window divided into frames. Obsolete, like &lt;frame&gt;."},
        {"h1", "A heading of the first (highest) level; one per page is usual."},
        {"h2", "A heading of the second level."},
        {"h3", "A heading of the third level."},
        {"h4", "A heading of the fourth level."},
        {"h5", "A heading of the fifth level."},
        {"h6", "A heading of the sixth (lowest) level."},
        {"head", "Information about the page: its title, meta data, styles and scripts."},
        {"hr", "A thematic break between paragraphs, drawn as a horizontal rule."},
        {"html", "The whole document: the head and the body."},
        {"i", "Text in an alternate voice, such as a foreign word or a thought; drawn in "
              "italics."},
        {"img", "An image. Always give it alt text, and its width and height so the page does "
                "not jump while it loads."},
        {"input", "A form field: a text box, password, check box, radio button, file choice or "
                  "button, by its type."},
        {"kbd", "Text the user types on the keyboard."},
        {"listing", "Preformatted text. Obsolete: use &lt;pre&gt;."},
        {"map", "An image map: the clickable areas of an image (&lt;img usemap=\"#name\"&gt;)."},
        {"marquee", "Scrolling text. Obsolete: avoid moving text, or use CSS animation."},
        {"menu", "A list of commands; today's HTML treats it as a &lt;ul&gt;."},
        {"meta", "Information about the page for browsers and search engines: description, "
                 "keywords, author, refresh. Belongs in the head."},
        {"nobr", "Text that must not be broken across lines. Obsolete: use CSS white-space: "
                 "nowrap."},
        {"noframes", "What browsers without frames show. Obsolete, like frames."},
        {"noscript", "What is shown when scripts are switched off."},
        {"ol", "An ordered (numbered) list of &lt;li&gt; items."},
        {"option", "One choice of a &lt;select&gt; list."},
        {"p", "A paragraph."},
        {"param", "A parameter handed to an applet or object."},
        {"plaintext", "Everything after it shown as plain text. Obsolete: use &lt;pre&gt;."},
        {"pre", "Preformatted text: spaces and line breaks are kept, in a fixed-width font."},
        {"samp", "Sample output of a program."},
        {"script", "A script, written in the element or loaded from the address of src."},
        {"select", "A drop-down list or list box of &lt;option&gt; choices in a form."},
        {"small", "Side comments and small print, such as copyright lines."},
        {"span", "A run of text with no meaning of its own, to style it."},
        {"strike", "Struck-through text. Obsolete: use &lt;s&gt; or &lt;del&gt;."},
        {"strong", "Text of strong importance, usually drawn in bold."},
        {"style", "Style sheet rules (CSS) for the page. Belongs in the head."},
        {"sub", "Subscript, as in H&lt;sub&gt;2&lt;/sub&gt;O."},
        {"sup", "Superscript, as in x&lt;sup&gt;2&lt;/sup&gt;."},
        {"table", "A table of rows (&lt;tr&gt;) and cells (&lt;td&gt;, &lt;th&gt;). Use it for "
                  "data, not for page layout; its presentation attributes are obsolete: use "
                  "CSS."},
        {"tbody", "The body rows of a table."},
        {"td", "A data cell of a table row."},
        {"textarea", "A text box of several lines in a form."},
        {"tfoot", "The footer rows of a table, such as totals."},
        {"th", "A header cell of a table row or column."},
        {"thead", "The header rows of a table."},
        {"title", "The page's title, shown in the browser's tab, bookmarks and search results. "
                  "Every page needs one, in the head."},
        {"tr", "A row of a table."},
        {"tt", "Teletype (fixed-width) text. Obsolete: use &lt;code&gt;, &lt;kbd&gt; or "
               "&lt;samp&gt;."},
        {"u", "Text with an unarticulated annotation, such as a misspelling; drawn underlined."},
        {"ul", "An unordered (bulleted) list of &lt;li&gt; items."},
        {"var", "A variable in mathematics or programming."},
        {"wbr", "A place where a long word may be broken if the line is full."},
        {"xmp", "Example text shown as typed. Obsolete: use &lt;pre&gt;."},
        // The HTML5 group.
        {"abbr", "An abbreviation or acronym; its title gives the full form."},
        {"article", "A self-contained piece of the page, such as a post, a story or a comment, "
                    "that makes sense on its own."},
        {"aside", "Content aside from the main text: a sidebar, a pull quote, related links."},
        {"audio", "Sound played in the page, from the address of src or from &lt;source&gt; "
                  "elements inside it; controls shows the player's buttons."},
        {"button", "A button, in a form or anywhere; by its type it sends the form, resets it or "
                   "does nothing by itself."},
        {"canvas", "A drawing surface that a script paints on."},
        {"datalist", "Suggested values for a text field (&lt;input list=\"id\"&gt;), as "
                     "&lt;option&gt; elements."},
        {"del", "Text deleted from the document, usually shown struck through."},
        {"details", "A box the user opens and closes; its &lt;summary&gt; is the part always "
                    "shown."},
        {"dialog", "A dialog box or window over the page; open shows it."},
        {"dt", "A term in a definition list, followed by its &lt;dd&gt; descriptions."},
        {"embed", "Content shown by a plug-in or the browser itself, such as a PDF file."},
        {"fieldset", "A group of form fields drawn in a frame; its &lt;legend&gt; names it."},
        {"figcaption", "The caption of a &lt;figure&gt;."},
        {"figure", "An illustration, diagram, photo or code listing referred to from the text, "
                   "with its &lt;figcaption&gt;."},
        {"footer", "The footer of the page or of a section: author, copyright, related links."},
        {"header", "The introduction of the page or of a section: logo, title, navigation."},
        {"iframe", "Another page shown inside this one. Use it instead of frames."},
        {"ins", "Text inserted into the document, usually shown underlined."},
        {"label", "The caption of a form field; clicking it puts the focus in the field its "
                  "for names."},
        {"legend", "The caption of a &lt;fieldset&gt;."},
        {"li", "An item of a list (&lt;ul&gt;, &lt;ol&gt; or &lt;menu&gt;)."},
        {"main", "The main content of the page; one per page."},
        {"mark", "Text marked or highlighted for reference, such as search hits."},
        {"meter", "A measurement within a known range, such as disk usage, drawn as a gauge."},
        {"nav", "A block of navigation links."},
        {"object", "External content: an image, a page or content for a plug-in."},
        {"optgroup", "A group of &lt;option&gt; choices in a &lt;select&gt; list, under its "
                     "label."},
        {"output", "The result of a calculation or of an action of the user."},
        {"picture", "An image with alternative sources (&lt;source&gt;) for different screens "
                    "or formats, and an &lt;img&gt; as its fallback."},
        {"progress", "The progress of a task, drawn as a bar."},
        {"q", "A short quotation inside a sentence; the browser adds the quotation marks."},
        {"s", "Text that is no longer accurate or relevant, struck through."},
        {"section", "A section of the page or of an article, usually with a heading."},
        {"source", "One source of the media of an &lt;audio&gt;, &lt;video&gt; or "
                   "&lt;picture&gt; element."},
        {"summary", "The visible heading of a &lt;details&gt; box."},
        {"template", "Markup kept for scripts to copy; the browser does not show it."},
        {"time", "A date or time, with its machine-readable form in datetime."},
        {"track", "Subtitles, captions or chapters for an &lt;audio&gt; or &lt;video&gt; "
                  "element."},
        {"video", "A video played in the page, from the address of src or from &lt;source&gt; "
                  "elements inside it; controls shows the player's buttons."},
    };
    return d;
}

QString esc(const QString& text) {
    return text.toHtmlEscaped();
}

QString anchorOf(const QString& tagName, QSet<QString>& used) {
    QString id = "tag-" + tagName;
    for (int n = 2; used.contains(id); ++n)
        id = "tag-" + tagName + "-" + QString::number(n);
    used.insert(id);
    return id;
}

bool isTagNode(const CatalogueNode& n) {
    return n.parent >= 0 && (n.image == "closed" || n.image == "cyl");
}

// "Form > Select" for a nested tag; empty at the top level.
QString treePath(const QVector<CatalogueNode>& nodes, int index) {
    QStringList path;
    for (int p = nodes[index].parent; p > 0; p = nodes[p].parent)
        path.prepend(nodes[p].caption.trimmed());
    return path.join(" &gt; ");
}

QString attributeRow(const CatalogueNode& leaf) {
    const QString name = leaf.caption;
    QString written;
    QString values;
    if (CatalogueIsAttributeFamily(leaf)) {
        written = "<code>" + esc(CatalogueAttributeName(leaf)) + "</code>";
        values = "the rest of the name is typed after it, then =\"\" and the value";
    } else if (leaf.key.endsWith('|')) {
        written = "<code>" + esc(name) + "</code>";
        values = "none: the attribute stands alone";
    } else {
        written = "<code>" + esc(name) + "=\"\"</code>";
        if (leaf.key.endsWith('*')) {
            bool color = false;
            const QStringList list = AttributeValueList(ValueListKey(leaf.key), &color);
            if (color)
                values = "a colour from the colour list (a name, or #RRGGBB)";
            else if (!list.isEmpty())
                values = "chosen from: <code>" +
                         esc(list.join(", ")).replace(", ", "</code>, <code>") + "</code>";
            else
                values = "chosen from a list";
        } else {
            values = "typed between the quotes";
        }
    }
    return "<tr><td><b>" + esc(name) + "</b></td><td>" + written + "</td><td>" + values +
           "</td></tr>\n";
}

QString attributeTable(const QVector<CatalogueNode>& nodes, int owner) {
    QString rows;
    for (int j = owner + 1; j < nodes.size(); ++j)
        if (nodes[j].parent == owner && nodes[j].image == "leaf") rows += attributeRow(nodes[j]);
    if (rows.isEmpty()) return {};
    return "<table border=\"1\" cellpadding=\"3\">\n"
           "<tr><th>Attribute</th><th>Written as</th><th>Value</th></tr>\n" +
           rows + "</table>\n";
}

// The heading and text of a group of the tree.
QString groupSection(const QVector<CatalogueNode>& nodes, int index) {
    const CatalogueNode& g = nodes[index];
    QString out;
    if (g.key == "global") {
        out += "\n<h2><a name=\"global-attributes\" id=\"global-attributes\">Global "
               "attributes</a></h2>\n";
        out += "<p>In the tree under HTML5 &gt; Global attributes. Every element takes these "
               "attributes. Double-clicked while the Tag Manager builds a tag, one joins that "
               "tag, and a right-click finishes the tag with it; with no tag being built it is "
               "written alone at the caret, for a tag typed by hand (put the caret after the "
               "tag's name).</p>\n";
    } else {
        out += "\n<h2><a name=\"group-" + esc(g.key) + "\" id=\"group-" + esc(g.key) + "\">" +
               esc(g.caption) + "</a></h2>\n";
        out += "<p>The tags that follow are in the tree under " + esc(g.caption) +
               ": today's elements that the classic tags above lack, written the same way. "
               "Its first node, Global attributes, holds the attributes every element "
               "takes.</p>\n";
    }
    return out + attributeTable(nodes, index);
}

} // namespace

QString TagDescription(const QString& tagName) {
    return descriptions().value(tagName.toLower());
}

QString BuildTagReference() {
    const QVector<CatalogueNode>& nodes = TagCatalogue();
    QSet<QString> used;
    QHash<int, QString> anchors;
    for (int i = 0; i < nodes.size(); ++i)
        if (isTagNode(nodes[i])) anchors.insert(i, anchorOf(CatalogueTagName(nodes[i]), used));

    QString page;
    page += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    page += "<title>HTML Tag Reference</title>\n";
    page += "<!-- Generated from the Tag Manager's catalogue; do not edit by hand. -->\n";
    page += "</head>\n<body>\n";
    page += "<h1><a name=\"topic650\" id=\"topic650\">HTML Tag Reference</a></h1>\n";
    page += "<p><a href=\"index.html\">Back to Web_Tagforge Help</a> | "
            "<a href=\"tagmanager.html\">Using the Tag Manager</a> | "
            "<a href=\"html.html\">HTML quick guide</a></p>\n";
    page += "<p>Every tag of the Tag Manager on the <b>Tags</b> tab, in the order of its tree. "
            "Double-click a tag without attributes to insert it; double-click an attribute to "
            "start its tag with that attribute. Tags marked <i>empty</i> have no closing tag. "
            "Attributes chosen from a list offer their values in a small window; the others are "
            "written with the caret between the quotes. The group HTML5 at the end of the "
            "tree holds today's elements and the <a href=\"#global-attributes\">global "
            "attributes</a> every element takes.</p>\n";

    // The index: every tag by its caption.
    page += "<h2>Tags</h2>\n<p>";
    QStringList index;
    for (int i = 0; i < nodes.size(); ++i) {
        if (!isTagNode(nodes[i])) continue;
        index << "<a href=\"#" + anchors[i] + "\">" + esc(nodes[i].caption.trimmed()) +
                     "</a> (&lt;" + esc(CatalogueTagName(nodes[i])) + "&gt;)";
    }
    page += index.join(",\n") + "</p>\n";

    for (int i = 0; i < nodes.size(); ++i) {
        const CatalogueNode& n = nodes[i];
        if (CatalogueIsGroup(n)) page += groupSection(nodes, i);
        if (!isTagNode(n)) continue;
        const QString name = CatalogueTagName(n);
        const bool empty = CatalogueIsEmptyElement(n);
        page += "\n<h2><a name=\"" + anchors[i] + "\" id=\"" + anchors[i] + "\">" +
                esc(n.caption.trimmed()) + "</a></h2>\n";
        page += "<p>Written as <code>&lt;" + esc(name) + "&gt;</code>";
        page += empty ? QString(" (empty: no closing tag)")
                      : " ... <code>&lt;/" + esc(name) + "&gt;</code>";
        const QString where = treePath(nodes, i);
        if (!where.isEmpty()) page += "; in the tree under " + where;
        page += ".</p>\n";
        const QString description = TagDescription(name);
        if (!description.isEmpty()) page += "<p>" + description + "</p>\n";
        page += attributeTable(nodes, i);
    }
    page += "</body>\n</html>\n";
    return page;
}

} // namespace tf
