// The matching tag in a document window's editor. While the caret is in a tag, that
// tag and its partner (the end tag of a start tag, the start tag of an end tag) are
// marked with an indicator drawn under them; a tag that should have a partner and has
// none is marked with another. The marks never change the text's colours. Go to
// Matching Tag moves the caret to the partner, or selects from the tag through it.
#pragma once

#include "editor/engine/tagmatch.h"

#include <QObject>

class QTimer;

namespace tf {

class TxtFile;

class MatchingTagMarks : public QObject {
    Q_OBJECT
  public:
    // The editor's indicators: the tag and its partner; a tag without its partner.
    static constexpr int PairIndicator = 20;
    static constexpr int UnmatchedIndicator = 21;

    // Attaches to the editor; owned by it. The marks follow the caret and the text
    // once the editor's events are handled (a partner far from the caret once they
    // rest a moment).
    explicit MatchingTagMarks(TxtFile* editor);

    // Marks the tag at the caret now (when the caret or the text moved since the last
    // time).
    void Update();

    // How long the caret and the text rest before a partner beyond the text around
    // the caret is looked for.
    static constexpr int FarSearchDelayMs = 150;

  private:
    void schedule();
    void clear();
    void mark(const TagMatch& m);

    TxtFile* m_editor;
    QTimer* m_farSearch;
    bool m_scheduled = false;
    long m_caret = -1;
    quint64 m_version = 0;
    bool m_marked = false;
};

// The tag at the editor's caret and its partner, in character positions.
TagMatch MatchingTagAtCaret(const TxtFile* editor);

// Moves the caret just before the partner of the tag at the caret, or (select) selects
// from the tag through its partner, the caret at the partner's side. Beeps and answers
// false when the caret is in no tag or the tag has no partner.
bool GoToMatchingTag(TxtFile* editor, bool select);

} // namespace tf
