// Writing tags and attributes from the Tag Manager catalogue: a tag alone, a tag
// started and extended one attribute at a time, and a tag finished with its last
// attribute. The steps act on an editing target (the active editor in the program,
// a plain text buffer in tests) and keep the state of the tag being built.
#pragma once

#include "tagmanager/engine/tagcatalogue.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tf {

// State of the tag being built (initially all zero).
struct TagManagerState {
    int TreeTagStart = 0;      // where the open tag's "<" is
    int TreeAttrCount = 0;     // attributes written into a tag whose ">" is not written yet
    bool TreeTagOnly = false;  // the next "tag only" request may write a tag that has attributes
    QString TreeTagName;       // the open tag's name (uncased), for an attribute of every element
    bool TreeTagEmpty = false; // the open tag is an empty element
};

// What the steps need of the editor. Positions count characters from 0.
class TagEditTarget {
  public:
    virtual ~TagEditTarget() = default;
    virtual int caret() const = 0;
    virtual void setCaret(int pos) = 0;      // empties the selection
    virtual QChar charAt(int pos) const = 0; // QChar() outside the text
    virtual QString selectedText() const = 0;
    virtual void insert(const QString& text) = 0; // replaces the selection; caret after it
    // The value chooser for an attribute: the chosen text, or nothing when closed
    // without a choice.
    virtual std::optional<QString> chooseValue(const QString& listKey,
                                               const QString& attribute) = 0;
    // Colours the inserted tags from start up to lastTag ("none": one tag).
    virtual void colorize(int start, const QString& lastTag, bool byString) = 0;
};

// The values offered for a list key (a leaf key without "|" and its final "*"), in
// load order; empty when the key has none. isColor answers whether the colour-name
// list is offered instead.
QStringList AttributeValueList(const QString& listKey, bool* isColor = nullptr);
// The list key of a leaf key: "|" removed and a final "*" dropped.
QString ValueListKey(const QString& leafKey);

// Double-click on a "cyl" node, Enter, or right-click on a tag node: writes the tag
// alone (an opening tag, the trimmed selection, a closing tag). Writes nothing
// unless the node is a "cyl" node or TreeTagOnly is set; never for leaves, groups or
// the root. Answers whether it wrote.
bool TagOnly(int node, bool upperCase, TagManagerState& state, TagEditTarget& target);

// Double-click on any node but the root, groups and "cyl" nodes: steps over the
// closing quote of the attribute being typed; on a leaf, starts the tag or appends
// the attribute, leaving the tag open. An attribute of every element (a leaf of a
// group) starts no tag: with none open it is written alone at the caret.
void AddAttribute(int node, bool upperCase, TagManagerState& state, TagEditTarget& target);

// Right-click on a leaf: writes the attribute and the ">" (starting the tag first
// when none is open) and the closing tag unless the element is empty. An attribute of
// every element finishes the open tag, or with none open is written alone.
void FinishTag(int node, bool upperCase, TagManagerState& state, TagEditTarget& target);

} // namespace tf
