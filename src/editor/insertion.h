// The insertion primitives every generator uses (the status-bar hint, ShowHint, comes
// with core/frame.h).
#pragma once

#include "core/frame.h"

#include <QString>

class QWidget;

namespace tf {

// Replaces the active editor's selection (or inserts at the caret) with text in the
// editor font colour; the caret ends after it.
void InsertAtCaret(const QString& text);
QString UpperCaseTagPart(const QString& text);
void PasteIntoDocument();
int ShowMissingData(const QString& message, const QString& fieldName);
void ClearControls(QWidget* dialog);

class TxtFile;

// The editor every tool inserts into: the active document's editor; when no document
// is open, the editor of a new blank document (NewDocument). Null when the new
// document is refused (the open-document limit, with its message): then nothing is
// inserted.
TxtFile* InsertionTarget();

// The position a tool records before it inserts: the START of the active editor's
// selection (the caret stands at either end of it; without a selection it is the
// caret). -1 when no document is open; creates no document (the form preview).
int RecordCaret();

// The whole tool insertion sequence: takes InsertionTarget, records its selection
// start, inserts html there (replacing the selection) in one undo step, colours the
// inserted tags up to lastTag when ColorInsertedTags is on (lastTag in lower case
// whatever the case of the text: "</OL>" colours up to "</ol>"), focuses the editor.
// Answers the recorded start position (-1 when nothing was inserted).
int InsertGenerated(const QString& html, const QString& lastTag, bool byString);

} // namespace tf
