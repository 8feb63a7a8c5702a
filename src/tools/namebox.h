// The editable name boxes of the tool dialogs (colour names, font names): a list to
// pick from that also takes any text typed into it.
//
// What the user types stays exactly as typed. The box completes nothing while typing,
// and leaving it never swaps the text for a list entry spelled in another letter case
// ("navy" stays "navy"; "Navy" is the listed name). Only picking from the list gives
// the list's spelling.
#pragma once

#include <QStringList>

class QComboBox;

namespace tf {

// Makes an editable box keep typed text as described above.
void KeepTypedText(QComboBox* box);

// The system's font families as the font lists show them (PlainFamilyNames).
QStringList FontFamilyNames();

} // namespace tf
