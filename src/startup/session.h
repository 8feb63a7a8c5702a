// Sessions at start-up and exit: the saved documents open when the program ends
// normally are recorded (core/engine/session.h) and open again at the next start,
// after the start-up choice.
#pragma once

#include "core/engine/session.h"

namespace tf {

class MDITagforge;

// The frame's saved documents as a session record: in window order, with the active
// one, each caret and first visible line, and whether the windows are maximised.
// Untitled documents and temporary copies are left out.
SessionRecord CaptureSession(MDITagforge* main);

// Records the session when the frame ends normally: the documents open as its exit
// begins are written once every document has closed and the frame is gone. A document
// that refuses to close keeps the program running and nothing is recorded; nothing is
// recorded after a failure report.
void RecordSessionAtExit(MDITagforge* main);

// Opens the last session's documents again when ReopenSession is on, through the same
// path as files named on the command line (a file already open is not opened twice),
// puts back each caret and first visible line, the maximised windows and the active
// document. Files that no longer exist are named in one message. Answers the number of
// documents of the session that are open afterwards.
int ReopenSession();

} // namespace tf
