/*
 * Copies a bounded stretch of the editor's UTF-8 text around the caret into a QString, with the
 * stretch's start and the caret counted in characters, not bytes. Both ends are moved onto
 * character starts, so no multi-byte character is split.
 */
#include "editor/caretwindow.h"

#include "core/engine/textcodec.h"
#include "editor/txtfile.h"

#include <algorithm>

namespace tf {

CaretWindow TextAroundCaret(const TxtFile* ed, long back, long ahead) {
    using Sci = QsciScintillaBase;
    const long length = ed->SendScintilla(Sci::SCI_GETLENGTH);
    const long caret = ed->SendScintilla(Sci::SCI_GETCURRENTPOS);
    long from = std::max(0L, caret - back);
    // Stepping back one character and then forward one lands on a character start at or after
    // from.
    if (from > 0)
        from = ed->SendScintilla(Sci::SCI_POSITIONAFTER,
                                 ed->SendScintilla(Sci::SCI_POSITIONBEFORE, from));
    long to = std::min(length, caret + ahead);
    if (to < length)
        to = ed->SendScintilla(Sci::SCI_POSITIONBEFORE,
                               ed->SendScintilla(Sci::SCI_POSITIONAFTER, to));
    // Snapping may move an end past the caret; these keep the caret inside the stretch.
    from = std::min(from, caret);
    to = std::max(to, caret);
    CaretWindow w;
    w.start = ed->ByteToChar(from);
    // The range pointer moves the editor's gap only within the stretch.
    const auto* bytes =
        reinterpret_cast<const char*>(ed->SendScintilla(Sci::SCI_GETRANGEPOINTER, from, to - from));
    w.text = TextFromUtf8(QByteArrayView(bytes, to - from));
    // The caret counted from the stretch's first character.
    w.caret = ed->ByteToChar(caret) - w.start;
    return w;
}

} // namespace tf
