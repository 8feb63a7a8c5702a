// The text around an editor's caret, for the engines that look at a bounded stretch
// around it: a keystroke in a huge page copies that stretch, never the whole text.
#pragma once

#include <QString>

namespace tf {

class TxtFile;

struct CaretWindow {
    QString text;
    int start = 0; // the character position of text's first character
    int caret = 0; // the caret, counted in text
};

// From `back` bytes before the caret to `ahead` bytes after it (fewer at the ends of
// the text, and cut where a character begins).
CaretWindow TextAroundCaret(const TxtFile* editor, long back, long ahead);

} // namespace tf
