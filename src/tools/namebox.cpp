#include "tools/namebox.h"

#include "tools/engine/fontnames.h"

#include <QComboBox>
#include <QFontDatabase>

namespace tf {

void KeepTypedText(QComboBox* box) {
    // An editable combo box's own completer compares without regard to case: it
    // completes while typing, and on leaving the box it makes an entry that matches
    // in another letter case current, rewriting the text. Without a completer the
    // box matches case-sensitively, so only an exact entry becomes current (and its
    // text is the same).
    box->setCompleter(nullptr);
}

QStringList FontFamilyNames() {
    return PlainFamilyNames(QFontDatabase::families());
}

} // namespace tf
