// Tag colouring applied to the active document's editor (the engine finds the
// tags; this side sets the colours, suspends repainting, polls Esc and shows
// progress).
#pragma once

#include "editor/engine/colorengine.h"

#include <QString>
#include <functional>

namespace tf {

class TxtFile;

// Colours every tag of the editor's document (the active document's editor when none
// is named).
void ColorizeDocument(TxtFile* editor, bool showProgress);
void ColorizeDocument(bool showProgress);
// start: caret position before the insertion (0-based); lastTag: lower-case final
// tag of the inserted text, or "none" to colour exactly one tag.
void ColorizeInserted(int start, const QString& lastTag, bool byString);
// lastTagStart: 1-based position of the "<" of the last tag to colour.
void ColorizeSpan(int start, int lastTagStart, bool byString);
quint32 TagColorOf(const QString& tag);

// Esc poll, once per tag. Tests replace it; nullptr restores the keyboard poll.
void SetEscPoll(std::function<bool()> poll);
bool EscPressed();

// The eight tag colours from the settings (each key with its default).
TagColors ReadTagColors();

// While one lives (a pass is running), the keyboard poll records Esc presses and
// holds off other keyboard and mouse input; pending events are let through at most
// every few milliseconds so the poll stays cheap.
class EscPollScope {
  public:
    EscPollScope();
    ~EscPollScope();
    EscPollScope(const EscPollScope&) = delete;
    EscPollScope& operator=(const EscPollScope&) = delete;
};
// How often (ms) the keyboard poll lets pending events through during a pass;
// 0 lets them through at every poll (tests).
void SetEscEventSlice(int ms);
// Makes the running pass stop at its next poll (closing the progress window).
void RequestPassStop();

} // namespace tf
