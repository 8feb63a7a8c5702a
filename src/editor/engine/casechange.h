// Tag case conversion on plain text: tag names and attribute names to upper or lower
// case, attribute values, text between tags, comments beginning "<!-- " and the
// first script block left as they are.
//
// Each tag is walked by pairing its k-th space with its k-th "=": the first step
// converts the tag name with the first attribute name, each later step the name
// between the k-th space and the k-th "=". A tag with a space but no "=" stays as it
// is; a tag with neither is converted whole; a quoted value holding a space has the
// part from that space to the next "=" converted.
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

    QString m_out;
    bool m_upper;
    bool m_done = false;
    int m_caret = 0;
    int m_tagStart = 0;
    int m_tagEnd = 0;
    int m_last = 0;
    FirstScriptWatch m_firstScript;
};

struct CaseChangeResult {
    QString text;
    QVector<CaseRange> changed;
    bool stopped = false;
};

CaseChangeResult ChangeTagCaseText(const QString& text, bool upper, const PassStop& stop = {});

} // namespace tf
