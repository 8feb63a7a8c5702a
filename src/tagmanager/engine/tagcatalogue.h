// The Tag Manager's catalogue of HTML tags and attributes: a fixed tree whose nodes
// carry a caption (shown), a key (hidden; markers say how the tag or attribute is
// written) and an image name.
//
// Tag-node keys: empty (the tag name is the caption), or an optional "*" (the name
// comes from the key after its first two characters, "/" removed), a kind letter,
// the name and an optional "/" (an empty element: no closing tag).
// Attribute-leaf keys: the tag's prefix, "_", the attribute, then "*" (a list of
// values to choose from) or "|" (no value). A family of attributes such as "data-*"
// (caption) has a key ending in "-" ("global_data-"): its name is written up to the
// "-" and the user types the rest.
//
// Group nodes (image "smlBook") hold nodes without being a tag: "HTML5", at the end
// of the tree, holds today's elements, and its "Global attributes" the attributes
// every element takes. A group writes nothing; an attribute of "Global attributes"
// joins the tag being built, or is written alone at the caret when none is.
#pragma once

#include <QString>
#include <QVector>

namespace tf {

struct CatalogueNode {
    QString caption;
    QString key;
    QString image;   // "closed", "cyl", "leaf" or "smlBook" (a group)
    int parent = -1; // index of the parent node; -1 for the root
};

// Node 0 is the root (key "root", caption "HTML Tags"); parents come before their
// children, children in display order.
const QVector<CatalogueNode>& TagCatalogue();

// The tag name a tag node writes, lower case and trimmed ("Anchor" -> "a").
QString CatalogueTagName(const CatalogueNode& node);
// A tag node (or, for a leaf, its parent tag) is an empty element.
bool CatalogueIsEmptyElement(const CatalogueNode& tagNode);
// A group of nodes ("HTML5", "Global attributes"), not a tag.
bool CatalogueIsGroup(const CatalogueNode& node);
// A leaf standing for a family of attributes ("data-*").
bool CatalogueIsAttributeFamily(const CatalogueNode& leaf);
// The attribute name a leaf writes (uncased): its caption, or a family's caption
// without the "*" ("data-").
QString CatalogueAttributeName(const CatalogueNode& leaf);

} // namespace tf
