// Finding the tags of an HTML text without building a document tree: the tag at a
// position, the tags before or after it one at a time, and whether a position lies in
// a comment or in the contents of a script or style element. Positions count
// characters (QString indices) from 0; CR LF counts as two.
//
// Every search is bounded, so that a keystroke or a caret move in a huge page costs no
// more than in a page of the bound's size:
//  - a tag is at most TagLengthLimit characters long: the "<" of the tag around a
//    position is looked for at most that far back, and a tag not finished by then ends
//    there;
//  - whether a position lies in a comment or in script/style contents is decided from
//    at most RegionScanLimit characters before it: a comment or script opened further
//    back is not seen;
//  - the scanners stop at the limit their caller gives them.
//
// What counts as a tag: "<" followed by a letter (or "/" and a letter), the name
// (letters, digits and "-_:.") ending at a blank, ">", "/" or the end of the text.
// So "a < b", "<!DOCTYPE ...>", "<?...?>" and "<!-- ... -->" are no tags; comments are
// skipped whole, and so are the contents of script and style elements. Inside a tag a
// ">" ends it except in a quoted attribute value; an unquoted "<" also ends it (an
// unfinished tag, as while the user types one). A "<" inside an attribute value that
// looks like a tag start is taken for one only where the scan cannot tell otherwise.
#pragma once

#include <QString>
#include <QStringView>

namespace tf {

inline constexpr int TagLengthLimit = 64 * 1024;
inline constexpr int RegionScanLimit = 256 * 1024;

struct MarkupTag {
    int start = -1;           // the "<"; -1: no tag
    int end = -1;             // just after the ">"; for an unfinished tag, after its last
                              // character that is not a blank
    int stop = -1;            // where an unfinished tag stops (its blanks included); end
    int nameEnd = -1;         // just after the name
    QString name;             // lower case
    bool closing = false;     // "</name ...>"
    bool selfClosing = false; // "<name ... />"
    bool finished = false;    // ended by its own ">"

    bool valid() const { return start >= 0; }
};

// A character of a tag name.
bool IsTagNameChar(QChar c);

// The tag whose "<" is at lt; no tag when none starts there.
MarkupTag TagAt(QStringView text, int lt);

// The tag a position lies in: after its "<" and before its ">" (or, for an unfinished
// tag, up to where it stops). No tag when the position is in text, in a comment or in
// script/style contents as far as the bounded look back can tell.
MarkupTag TagAround(QStringView text, int pos);

enum class MarkupRegion { Markup, Comment, RawText };

// Whether a position (between two characters) lies in a comment ("<!--" before it with
// no "-->" between), in the contents of a script or style element (its start tag
// finished before the position, its end tag not yet begun), or in markup and text.
// For script or style contents, rawOpen (when given) receives the element's start tag.
MarkupRegion RegionAt(QStringView text, int pos, MarkupTag* rawOpen = nullptr);

// Whether a tag found in the text is one: not inside a comment, nor in the contents of
// a script or style element other than as its end tag.
bool IsMarkupTag(QStringView text, const MarkupTag& t);

// Elements that have no end tag: today's void elements and the old ones (basefont,
// frame, param, ...). The name compares without regard to case.
bool IsVoidElement(QStringView name);
// Elements whose contents are not markup (script, style).
bool IsRawTextElement(QStringView name);

// The tags from a position on, one at a time: comments, declarations and the
// contents of script and style elements are skipped. Only tags whose "<" lies before
// limit are given.
class ForwardTagScan {
  public:
    ForwardTagScan(QStringView text, int from, int limit);
    MarkupTag Next(); // no tag when the scan is over

  private:
    QStringView m_text;
    int m_pos;
    int m_limit;
    QString m_rawText; // the script/style element whose contents come next
};

// The tags that end at or before a position, the nearest first. Only tags whose "<"
// lies at or after limit are given. A position inside a tag, comment or script is not
// a sound start: begin at a tag's "<" or in text.
class BackwardTagScan {
  public:
    BackwardTagScan(QStringView text, int before, int limit);
    MarkupTag Previous(); // no tag when the scan is over

  private:
    QStringView m_text;
    int m_pos;
    int m_limit;
    QString m_rawText; // the script/style element whose start tag comes next
};

} // namespace tf
