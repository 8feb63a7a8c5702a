/*
 * Formats the editor's whole text with the page formatter and writes the result back as one undo
 * step. The formatter reads the editor's own UTF-8 bytes, so its edit positions are Scintilla
 * positions. Only the stretch from the first edit to the last is replaced. Its unchanged bytes
 * keep their old style bytes and the new whitespace gets style 0.
 */
#include "editor/formatpage.h"

#include "editor/txtfile.h"

#include <algorithm>

namespace tf {
namespace {

// The pointer Scintilla returns is valid only until the text changes, so every use of this view
// comes before the replacement.
QByteArrayView documentBytes(const TxtFile& ed) {
    const long length = ed.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const auto* bytes =
        reinterpret_cast<const char*>(ed.SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return QByteArrayView(bytes, length);
}

} // namespace

bool FormatDocument(TxtFile& ed, const FormatStop& stop) {
    ed.Flush();
    const QByteArrayView text = documentBytes(ed);
    const QByteArray eol = FirstLineEnd(text);
    PageFormatOptions options;
    options.lineEnd = QString::fromLatin1(eol);
    const FormatResult r = PageFormatEdits(text, options, stop);
    // A stop leaves the editor as it was; with no edits nothing enters the undo history.
    if (r.stopped) return false;
    if (r.edits.isEmpty()) return true;

    // The changed stretch and its new text; untouched characters keep their styles,
    // the new whitespace is plain.
    const long from = long(r.edits.first().pos);
    const long to = long(r.edits.last().pos + r.edits.last().length);
    // SCI_GETSTYLEDTEXT writes a text byte and a style byte for each position of [from, to), then
    // two zero bytes; the style of byte in is at 2 * (in - from) + 1.
    QByteArray styled(int(2 * (to - from) + 2), '\0');
    ed.SendScintilla(QsciScintillaBase::SCI_GETSTYLEDTEXT, from, to, styled.data());
    QByteArray newText, newStyles;
    qsizetype grow = 0;
    // Net growth, used only to reserve: an edit of length 3 that becomes one CR LF and 6 spaces
    // adds 2 + 6 - 3 = 5 bytes.
    for (const FormatEdit& e : r.edits)
        grow += e.breaks * eol.size() + e.spaces - e.length;
    newText.reserve(to - from + std::max<qsizetype>(0, grow));
    newStyles.reserve(newText.capacity());
    qsizetype in = from;
    auto keep = [&](qsizetype until) {
        newText.append(text.sliced(in, until - in));
        for (; in < until; ++in)
            newStyles.append(styled[int(2 * (in - from) + 1)]);
    };
    for (const FormatEdit& e : r.edits) {
        keep(e.pos);
        for (int k = 0; k < e.breaks; ++k)
            newText.append(eol);
        newText.append(QByteArray(e.spaces, ' '));
        // Pads the styles to the text's length, so each new line end and space gets style 0 and
        // both arrays stay equal in size.
        newStyles.append(QByteArray(newText.size() - newStyles.size(), '\0')); // plain
        in = e.pos + e.length;
    }
    keep(to);

    // Read and mapped before the replacement, while they still refer to positions of the original.
    const long anchor = ed.SendScintilla(QsciScintillaBase::SCI_GETANCHOR);
    const long caret = ed.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long newAnchor = long(MapFormattedPosition(r.edits, anchor, int(eol.size())));
    const long newCaret = long(MapFormattedPosition(r.edits, caret, int(eol.size())));

    ed.beginUndoAction();
    ed.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, from, to);
    ed.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, uintptr_t(newText.size()),
                     newText.constData());
    ed.endUndoAction();
    ed.Flush();
    ed.SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, from, 0L);
    ed.SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, uintptr_t(newStyles.size()),
                     newStyles.constData());
    ed.RememberStylesForUndo(from, newStyles, newText);
    ed.SendScintilla(QsciScintillaBase::SCI_SETSEL, newAnchor, newCaret);
    ed.SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
    return true;
}

bool HasVeryLongLine(const TxtFile& ed, qsizetype limit) {
    return HasVeryLongLine(documentBytes(ed), limit);
}

} // namespace tf
