// Formatting the page in an editor: the engine's page formatter (editor/engine/
// pageformat.h) applied to the editor's whole text.
#pragma once

#include "editor/engine/pageformat.h"

namespace tf {

class TxtFile;

// Formats the editor's text as one undo step, in the line ends the text uses. The
// caret and the selection stay on the same characters and every character keeps its
// colour (undo and redo bring the colours back with the text). stop is asked now and
// then with the position reached (for progress and Esc); when it answers true nothing
// changes and the answer is false.
bool FormatDocument(TxtFile& editor, const FormatStop& stop = {});

// Whether a line of the editor's text is longer than limit characters (lines that long
// make every keystroke on them slow).
bool HasVeryLongLine(const TxtFile& editor, qsizetype limit = 10000);

} // namespace tf
