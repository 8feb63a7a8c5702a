// The insertion primitives every generator uses, and the status-bar hint.
#pragma once

#include <QString>

class QWidget;

namespace tf {

// Replaces the active editor's selection (or inserts at the caret) with text in the
// editor font colour; the caret ends after it.
void InsertAtCaret(const QString& text);
QString UpperCaseTagPart(const QString& text);
void PasteIntoDocument();
void ShowHint(const QString& text);
int ShowMissingData(const QString& message, const QString& fieldName);
void ClearControls(QWidget* dialog);

// The whole tool insertion sequence: records the caret, inserts html, colours the
// inserted tags up to lastTag when ColorInsertedTags is on, focuses the editor.
// Answers the recorded start position (-1 when no document is open).
int InsertGenerated(const QString& html, const QString& lastTag, bool byString);

} // namespace tf
