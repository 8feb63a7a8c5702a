// The matching tag: for the tag at the caret, its partner - the end tag of a start
// tag, or the start tag of an end tag - found by nesting. Plain text in, character
// ranges out.
//
// Rules:
//  - Names compare without regard to case; only tags of the same name nest
//    ("<div><div></div></div>" pairs outer with outer). Other tags between them do not
//    matter, so an element whose end tag is left out ("<li>", "<p>", "<td>" closed by
//    the next one or by their parent) simply has no partner.
//  - Comments, "<!DOCTYPE ...>", "<?...?>" and the contents of script and style
//    elements hold no tags; a tag inside a comment is no tag.
//  - Void elements ("<br>", "<img>", ... and the old ones such as "<basefont>") and
//    self-closed tags ("<x/>") stand alone: they need no partner. An end tag of a void
//    element ("</br>") has none.
//  - The partner is looked for at most MatchScanLimit characters away from the tag;
//    beyond that it counts as not found.
#pragma once

#include <QStringView>

namespace tf {

inline constexpr int MatchScanLimit = 4 * 1024 * 1024;

struct TextRange {
    int start = 0;
    int end = 0; // just after the last character
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

struct TagMatch {
    enum Kind {
        NoTag,     // the caret is not in a tag
        Paired,    // the tag and its partner
        Unmatched, // a tag that should have a partner and has none (within the bound)
        Alone,     // a void element or a self-closed tag: no partner needed
    };
    Kind kind = NoTag;
    TextRange tag;     // the tag at the caret, "<" through ">"
    TextRange partner; // Paired only
};

// The tag at the caret: the one the caret is inside; else the one that starts right
// after the caret; else the one that ends right before it.
TagMatch MatchTagAt(QStringView text, int caret);

} // namespace tf
