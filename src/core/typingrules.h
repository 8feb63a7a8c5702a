// Rules for what the user may type into a one-line box: a length limit and digits only.
//
// Box limits limit typing only. QLineEdit::setMaxLength also cuts the text the program
// puts in with setText (a selection proposed as link description, a picture's size, an
// indented text), which must always be shown whole. So boxes never use setMaxLength;
// SetTypingLimit lets typing, pasting and dropping grow the text only up to the limit
// (a paste is cut to fit), leaves a longer text set by the program whole, and deleting
// from it always works. Text the program puts in goes through setText.
#pragma once

#include <QValidator>

class QKeyEvent;
class QLineEdit;

namespace tf {

// At most limit characters by typing (0: no limit).
void SetTypingLimit(QLineEdit* box, int limit);
// The box's typing limit, 0 when it has none.
int TypingLimit(const QLineEdit* box);

// Digits only, as DigitsOnlyKey decides for each typed character: digits and Backspace
// pass, any other character beeps and is dropped; a paste or drop holding anything but
// digits is refused. Keys without text (arrows, Delete, Enter, Esc, Tab) work as usual.
void SetDigitsOnly(QLineEdit* box, bool digitsOnly = true);

// The check behind both rules, for widgets that validate their own line edit (the
// digit box). previous is the text before the edit; userEdit is false for text the
// program set, which is always accepted as it is. May cut input (and move pos) to the
// limit.
QValidator::State CheckTypedText(QString& input, int& pos, const QString& previous, int limit,
                                 bool digitsOnly, bool userEdit);

// True when the key press adds a character that DigitsOnlyKey refuses (the caller
// beeps and drops it).
bool RefusedDigitKey(const QKeyEvent* event);

} // namespace tf
