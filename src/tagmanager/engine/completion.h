// Completion while typing, from the Tag Manager's catalogue: what the caret stands
// in (a tag name after "<", an end tag after "</", an attribute name in a tag, a
// value after `attribute="`), the entries offered there, and the edit a chosen entry
// makes. Plain text and positions in, text out; the lists are built once.
//
// What is looked at (so that a keystroke costs the same in a huge page):
//  - the tag around the caret, at most TagLengthLimit characters back
//    (editor/engine/markupscan.h), and whether the caret is in a comment or in script
//    or style contents, at most RegionScanLimit characters back;
//  - for an end tag, the elements still open before it, found by a backward scan of
//    at most OpenElementScanLimit characters: an element opened further back is not
//    offered first (it is still offered among the other names).
//
// Case: tag and attribute names are written in upper or lower case as asked (see
// CompletionUpperCase); the word completed is written whole in that case, so that what
// was typed and what is added never differ. Values are written as the list has them.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tf {

inline constexpr int OpenElementScanLimit = 256 * 1024;

enum class CompletionKind { None, TagName, EndTag, AttributeName, AttributeValue };

struct CompletionContext {
    CompletionKind kind = CompletionKind::None;
    QString prefix;       // the part of the word typed before the caret, as typed
    QString tag;          // AttributeName, AttributeValue: the tag's name, lower case
    QString attribute;    // AttributeValue: the attribute's name, lower case
    int replaceStart = 0; // the word completed: from its start ...
    int replaceEnd = 0;   // ... to its end (the caret, or further when it goes on after it)
    QStringList present;  // AttributeName: the other attributes of the tag, lower case
    QStringList open;     // EndTag: elements still open before it, innermost first
    QChar quote;          // AttributeValue: the quote the value started with
    QChar following;      // the character at replaceEnd (QChar() at the end of the text)
};

// The context of a caret (0 .. text length).
CompletionContext CompletionContextAt(QStringView text, int caret);

// Whether the list opens by itself while the user types in this context: everywhere a
// list has entries, except right after a lone "<" (a tag name needs its first letter).
bool ListOpensWhileTyping(const CompletionContext& context);

struct CompletionOptions {
    bool upperCase = false; // names in capitals
    bool hexColors = false; // a colour name is written as "#RRGGBB"
};

// Whether names are written in capitals: as the option for generated tags says, or
// when the typing aids upper-case tag names as they are typed (which needs typed tags
// to be coloured), so that a completed name matches the letters typed before it.
bool CompletionUpperCase(bool tagsUpperCase, bool colorTypedTags, bool uppTagWhileTyping);

// The entries offered, each as it is shown (names cased as they will be written,
// values as the list has them, colours by name), starting with the prefix without
// regard to case:
//  - TagName: every tag name of the catalogue, sorted;
//  - EndTag: the open elements, innermost first, then every other tag name, sorted;
//  - AttributeName: the tag's attributes from the catalogue and those every element
//    takes, sorted, without those already in the tag ("data-" and "aria-" stand for
//    their families);
//  - AttributeValue: the attribute's value list sorted as the value chooser shows it,
//    or the colour names in their fixed order; nothing for an attribute without a list.
QStringList CompletionItems(const CompletionContext& context, const CompletionOptions& options);

// The edit choosing an entry makes: text replaces [start, end), then the caret goes to
// caret.
struct CompletionEdit {
    int start = 0;
    int end = 0;
    QString text;
    int caret = 0;
    bool caretInValue = false; // the caret stands between the quotes of a value
    int finishedTag = -1;      // the "<" of a tag whose ">" the edit wrote, or -1
};

// Choosing an entry:
//  - a tag name: the name;
//  - an end tag: the name and the ">" (stepping over a ">" already there);
//  - an attribute: name="" with the caret between the quotes (its value list is the
//    next context); one without a value, or a family ("data-"), as its name alone with
//    the caret after it; only the name when an "=" follows already;
//  - a value: the value (a colour as its lower-case name, or "#RRGGBB" with hexColors)
//    and the closing quote when none follows, the caret after that quote.
CompletionEdit ApplyCompletion(const CompletionContext& context, const QString& chosen,
                               const CompletionOptions& options);

} // namespace tf
