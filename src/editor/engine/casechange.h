// Tag case conversion on plain text: tag names and attribute names to upper or lower
// case. Attribute values (quoted or not), text between tags, everything from "<!--"
// to "-->", declarations such as "<!DOCTYPE ...>" and the first script block are left
// as they are.
//
// Each tag is read as a browser reads it: the name after "<" or "</", then attribute
// names, each optionally followed by "=" and a value; a quoted value runs to its
// closing quote, whatever it holds (spaces, "=", ">"), and the tag ends at the first
// ">" outside quotes. A "<" not followed by a letter (or "/" and a letter) is text.
// A tag whose ">" never comes (still being typed, or a quote left open) is not changed.
#pragma once

#include "editor/engine/colorengine.h"

#include <QString>
#include <QVector>

namespace tf {

// "upper" in any case upper-cases; anything else lower-cases.
bool IsUpperCaseMode(const QString& mode);

// A run of characters the conversion changed (characters that differ, and what lies
// between them inside the same tag).
struct CaseRange {
    int start = 0;
    int length = 0;
    friend bool operator==(const CaseRange&, const CaseRange&) = default;
};

// One case conversion, a tag at a time. The converted text keeps the length of the
// original, character for character.
class TagCasePass {
  public:
    TagCasePass(const QString& text, bool upper);

    // Walks the next tag. When it changed characters, *changed is their run within
    // the tag; otherwise its length is 0. False when the pass is over.
    bool Next(CaseRange* changed);
    bool Finished() const { return m_done; }
    int Position() const { return m_caret; }
    // 1-based position of the "<" of the tag walked last.
    int TagStart() const { return m_tagStart; }
    const QString& Text() const { return m_out; }

  private:
    void convert(int from, int to, int* first, int* last);
    // Reads the tag whose "<" is at lt: converts its names and answers the position of
    // its ">", or -1 when the tag does not end.
    int walkTag(int lt, bool* isScript, int* first, int* last);

    QString m_out;
    bool m_upper;
    bool m_done = false;
    bool m_scriptSkipped = false;
    int m_caret = 0;
    int m_tagStart = 0;
};

struct CaseChangeResult {
    QString text;
    QVector<CaseRange> changed;
    bool stopped = false;
};

CaseChangeResult ChangeTagCaseText(const QString& text, bool upper, const PassStop& stop = {});

} // namespace tf
