// Tag colouring on plain text with positions: which category a tag belongs to, and
// which character runs a colouring pass gives which colour. Positions count
// characters (QString indices) from 0; CR LF counts as two.
#pragma once

#include "core/engine/registry.h"

#include <QString>
#include <QStringView>
#include <QVector>
#include <functional>

namespace tf {

enum class TagCategory { Link, Paragraph, Image, Comment, Font, Table, Form, Other };

// Category of a tag text ("<" through ">"), compared without regard to case by the
// exact prefixes of the classification table (so "<a>" and "<b>" are Other, any tag
// whose name begins with "<form" is Form, and "</option>" is Other).
TagCategory ClassifyTag(QStringView tag);
TagCategory ClassifyTag(QLatin1StringView tag);

// The settings key of a category's colour and its default (0x00BBGGRR).
const char* TagColorKey(TagCategory c);
quint32 DefaultTagColor(TagCategory c);

// The eight tag colours, read once per pass (built-in values by default).
struct TagColors : TagColorValues {
    TagColors() = default;
    explicit TagColors(const TagColorValues& values) : TagColorValues(values) {}

    quint32 of(TagCategory c) const;
    void set(TagCategory c, quint32 color);
};

// Colour of a typed tag: the text is taken from its first "<" on (the whole text when
// it holds none) and classified.
quint32 TagColorOfText(QStringView text, const TagColors& colors);

// One coloured run of characters.
struct TagSpan {
    int start = 0;
    int length = 0;
    quint32 color = 0;
    friend bool operator==(const TagSpan&, const TagSpan&) = default;
};

// Asked once per tag, before the tag is looked for, with the position the scan goes
// on from; true stops the pass (what was coloured so far stays coloured).
using PassStop = std::function<bool(int position)>;

// The first "<script" at or after a start position, looked for lazily as a pass walks
// forward, so the search never runs ahead of the pass.
class FirstScriptWatch {
  public:
    explicit FirstScriptWatch(int from = 0) : m_scanFrom(from) {}
    // Whether that first "<script" begins at lt, the 0-based "<" of the tag just found.
    bool At(QStringView text, int lt);
    bool At(QLatin1StringView text, int lt);

  private:
    template <typename View> bool at(View text, int lt);
    int m_scanFrom;
    int m_script = -1; // 0-based; -1 not found yet
    bool m_passed = false;
};

// A colouring pass, one tag at a time. A single forward scan: tags are found from
// the current position only, and the end of a script block is looked for once.
// Text is a QString (positions count characters) or a QLatin1StringView over a
// document's UTF-8 bytes (positions count bytes, as the editor widget's styles do):
// every character the pass looks for is ASCII, so both find the same tags.
template <typename Text> class BasicTagColorPass {
  public:
    // Every tag of the text, found by caret; every script block is skipped.
    static BasicTagColorPass Document(const Text& text, const TagColors& colors);
    // The tags of text inserted at start (the caret before the insertion), up to the
    // tag lastTag (compared without regard to case), or exactly one tag when lastTag
    // is "none". The first script block at or after start is skipped.
    static BasicTagColorPass Inserted(const Text& text, int start, const QString& lastTag,
                                      bool byString, const TagColors& colors);
    // From start up to the tag whose "<" is at lastTagStart (1-based).
    static BasicTagColorPass Span(const Text& text, int start, int lastTagStart, bool byString,
                                  const TagColors& colors);

    // Finds the next tag and answers its coloured run; false when the pass is over.
    bool Next(TagSpan* span);
    bool Finished() const { return m_done; }
    // Where the scan goes on from (0-based), for Esc polls and progress.
    int Position() const;
    // 1-based position of the "<" of the tag found last (0 before the first).
    int TagStart() const { return m_tagStart; }
    // Where the caret belongs once the pass has ended or been stopped: just after the
    // last tag coloured; -1 when no tag was coloured (the caret stays).
    int CaretAfter() const;
    int TagsColored() const { return m_count; }

  private:
    enum class Kind { Document, Inserted, Span };
    BasicTagColorPass(const Text& text, const TagColors& colors, Kind kind);
    bool findByCaret(int* lt, int* gt);
    bool findByString(int* lt, int* gt);
    int scriptEndFrom(int from);
    int closeFrom(int from);

    Text m_text; // shared or viewed, not copied
    TagColors m_colors;
    Kind m_kind;
    bool m_byString = false;
    bool m_done = false;
    int m_caret = 0;    // 0-based scan position (by caret)
    int m_tagStart = 0; // 1-based, as the algorithm keeps it
    int m_tagEnd = 0;   // 1-based
    int m_last = 0;     // Document: 1-based position of the last ">"
    QString m_lastTag;
    bool m_none = false;
    int m_lastTagStart = 0;
    int m_count = 0;
    FirstScriptWatch m_firstScript;
    // Cached "</script>" search: a search from `from` found `at` (-1: none to the end).
    int m_endFrom = -1;
    int m_endAt = -1;
    // Cached ">" search (by string), in the same way.
    int m_gtFrom = -1;
    int m_gtAt = -1;
};

extern template class BasicTagColorPass<QString>;
extern template class BasicTagColorPass<QLatin1StringView>;
using TagColorPass = BasicTagColorPass<QString>;
using ByteTagColorPass = BasicTagColorPass<QLatin1StringView>;

struct ColorPassResult {
    QVector<TagSpan> spans;
    bool stopped = false;
    int caret = -1; // see TagColorPass::CaretAfter
};

ColorPassResult DocumentColorSpans(const QString& text, const TagColors& colors,
                                   const PassStop& stop = {});
ColorPassResult InsertedColorSpans(const QString& text, int start, const QString& lastTag,
                                   bool byString, const TagColors& colors,
                                   const PassStop& stop = {});
ColorPassResult SpanColorSpans(const QString& text, int start, int lastTagStart, bool byString,
                               const TagColors& colors, const PassStop& stop = {});

} // namespace tf
