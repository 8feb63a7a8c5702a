/*
 * Wraps the editor widget so the rest of the program can work in UTF-16 character positions and
 * per-character colours, while the widget works in UTF-8 bytes and numbered styles. Positions
 * convert through the widget's UTF-16 line index. Colours map to styles through m_styleOf and
 * m_colorOf, with style 0 always plain text. Text changes are seen only through the before-insert
 * and before-delete notifications: onModified records a pending style for inserted text and keeps
 * the styles of deleted text, and applyPendingStyle colours the insertion once it has happened,
 * before any later read or change. Flush applies that style and emits Changed; it is queued after
 * each change and also called after every event and editing call.
 */
#include "editor/txtfile.h"

#include "core/engine/docfile.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tf {
namespace {

// Highest style number; m_colorOf has one slot per style, 0 to 255.
constexpr int kMaxStyle = 255;

// Steps to the next style number to hand out, skipping 32 to 39, which the widget keeps for its
// own styles: nextFreeStyle(31) is 40, nextFreeStyle(40) is 41.
int nextFreeStyle(int s) {
    ++s;
    if (s >= 32 && s <= 39) s = 40; // predefined styles
    return s;
}

// True for the widget's own bindings on Ctrl plus a letter, /, \, [ or ], except Ctrl+Z, Ctrl+Y,
// Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+A and Ctrl+Shift+Z, which stay with the editor; keys without Ctrl
// are never cleared. Ctrl+Shift+L: base L, Ctrl and Shift set, not Z, so true.
bool isClearedShortcut(int key) {
    // QScintilla keys: Qt key codes combined with Qt modifiers.
    const int base = key & ~int(Qt::KeyboardModifierMask);
    const bool ctrl = key & Qt::CTRL;
    if (!ctrl) return false;
    if (base >= Qt::Key_A && base <= Qt::Key_Z) {
        const bool shift = key & Qt::SHIFT;
        if (!shift && (base == Qt::Key_Z || base == Qt::Key_Y || base == Qt::Key_X ||
                       base == Qt::Key_C || base == Qt::Key_V || base == Qt::Key_A))
            return false;
        if (shift && base == Qt::Key_Z) return false; // redo
        return true;
    }
    return base == Qt::Key_Slash || base == Qt::Key_Backslash || base == Qt::Key_BracketLeft ||
           base == Qt::Key_BracketRight;
}

} // namespace

TxtFile::TxtFile(QWidget* parent) : QsciScintilla(parent) {
    setUtf8(true);
    // No lexer: colours come only from the styles this class sets.
    setLexer(nullptr);
    setEolMode(EolWindows);
    setWrapMode(WrapNone);
    setMarginWidth(0, 0);
    setMarginWidth(1, 0);
    setMarginWidth(2, 0);
    // The horizontal scroll width starts at one pixel and, with tracking on, grows to the widest
    // line drawn.
    SendScintilla(SCI_SETSCROLLWIDTH, 1L);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1L);
    setObjectName("txtFile");
    // CharToByte, ByteToChar, TextLength and CharFromLine all read this UTF-16 line index.
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF16);
    // Colour changes need no notification; text changes do.
    // Only the "before" notifications: the widget's accessibility support counts the
    // characters from the start of the text on every insertion and deletion
    // notification, which makes each keystroke in a large document slow.
    // (The mask is tested against the whole modification type, so no "performed"
    // flag may be in it, or every notification would pass.)
    SendScintilla(SCI_SETMODEVENTMASK, long(SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE));
    // The main window owns the Ctrl+letter shortcuts; keep only the editing basics here.
    for (QsciCommand* cmd : standardCommands()->commands()) {
        if (isClearedShortcut(cmd->key())) cmd->setKey(0);
        if (isClearedShortcut(cmd->alternateKey())) cmd->setAlternateKey(0);
    }
    // Slots of styles not yet handed out hold 0.
    m_colorOf.fill(0, kMaxStyle + 1);
    m_font = QFont("Courier New", 10);
    m_font.setStyleHint(QFont::TypeWriter);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this, &TxtFile::onModified);
    // Style 0 is plain text in m_plain, set up now so that text starts in the editor's font and
    // colours.
    applyStyleLook(0, m_plain);
}

// Colours are stored as 0xBBGGRR, red in the low byte, as the widget's style calls take them:
// 0x0000FF becomes pure red.
QColor TxtFile::ToQColor(quint32 c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Compares the byte length with the UTF-16 length (the index at the line past the last). Every
// non-ASCII character has more UTF-8 bytes than UTF-16 units, so the two are equal only when all
// text is ASCII, and then positions convert one to one.
bool TxtFile::isAscii() const {
    const long bytes = SendScintilla(SCI_GETLENGTH);
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    const long chars = SendScintilla(SCI_INDEXPOSITIONFROMLINE, lines, SC_LINECHARACTERINDEX_UTF16);
    return bytes == chars;
}

// Finds the line from the UTF-16 index, then counts pos - lineChar code units from the line's
// first byte. A line starting at char 8 and byte 10 with text "aéb": pos 11 is three units in, so
// byte 14 (1 + 2 + 1). Positions at or below 0 give 0; in ASCII text pos is clamped to the length.
long TxtFile::CharToByte(int pos) const {
    if (pos <= 0) return 0;
    if (isAscii()) return std::min<long>(pos, SendScintilla(SCI_GETLENGTH));
    const long line = SendScintilla(SCI_LINEFROMINDEXPOSITION, pos, SC_LINECHARACTERINDEX_UTF16);
    const long lineByte = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long lineChar =
        SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF16);
    if (pos == lineChar) return lineByte;
    const long b = SendScintilla(SCI_POSITIONRELATIVECODEUNITS, lineByte, pos - lineChar);
    // pos is past lineChar here, so a real answer lies past byte 0; 0 is taken as a count that
    // could not land, as inside a surrogate pair.
    if (b > 0) return b;
    // A position between the two halves of a surrogate pair (an emoji...) stands for
    // the character's end, not for the end of the text.
    const long offset = pos - lineChar - 1;
    const long before =
        offset == 0 ? lineByte : SendScintilla(SCI_POSITIONRELATIVECODEUNITS, lineByte, offset);
    // One unit before pos is found, then the end of the whole character after it: for an emoji at
    // units 5 and 6 of a line, unit 6 gives the byte just after its four bytes. When even that
    // step fails, the text's end is answered.
    if (offset == 0 || before > 0) return SendScintilla(SCI_POSITIONAFTER, before);
    return SendScintilla(SCI_GETLENGTH);
}

// Inverse of CharToByte: the UTF-16 start of the byte's line plus the code units from the line's
// first byte up to byte. In ASCII text the byte is answered unchanged, with no clamping.
int TxtFile::ByteToChar(long byte) const {
    if (byte <= 0) return 0;
    if (isAscii()) return int(byte);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, byte);
    const long lineByte = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long lineChar =
        SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF16);
    return int(lineChar + SendScintilla(SCI_COUNTCODEUNITS, lineByte, byte));
}

// QsciScintilla's own text() would drop a U+FEFF at the start.
QString TxtFile::Text() const {
    return TextFromUtf8(Utf8Text());
}

// A view straight into the widget's buffer with no copy, valid only until the text next changes;
// asking for the character pointer makes the buffer one contiguous block first.
QByteArrayView TxtFile::Utf8Text() const {
    const long length = SendScintilla(SCI_GETLENGTH);
    const auto* bytes = reinterpret_cast<const char*>(SendScintilla(SCI_GETCHARACTERPOINTER));
    return QByteArrayView(bytes, length);
}

// Loading in pieces takes the same order: BeginUtf8Text, AppendUtf8Text any number of times, then
// EndUtf8Text.
void TxtFile::SetUtf8Text(QByteArrayView utf8) {
    BeginUtf8Text(utf8.size());
    AppendUtf8Text(utf8);
    EndUtf8Text();
}

// With the typing position at 0, each appended piece takes m_typingStyle; m_loading keeps the text
// CLEARALL deletes out of the undo styles, and with undo collection off the load is no undoable
// step.
void TxtFile::BeginUtf8Text(qint64 sizeHint) {
    m_typingBytePos = 0;
    m_loading = true;
    SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    SendScintilla(SCI_CLEARALL);
    // Room to spare: with less, the widget copies the whole text to make room for the
    // end mark the first time its bytes are read in one piece.
    SendScintilla(SCI_ALLOCATE, long(sizeHint + 4096));
}

void TxtFile::AppendUtf8Text(QByteArrayView piece) {
    if (!piece.isEmpty()) SendScintilla(SCI_APPENDTEXT, uintptr_t(piece.size()), piece.data());
}

// Undo turns back on with an empty history and the text marked unmodified; Flush styles the last
// piece and emits Changed.
void TxtFile::EndUtf8Text() {
    SendScintilla(SCI_SETUNDOCOLLECTION, 1L);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETSAVEPOINT);
    m_loading = false;
    Flush();
}

// With the typing position at 0, the new text, inserted at byte 0, takes m_typingStyle.
void TxtFile::SetText(const QString& t) {
    m_typingBytePos = 0;
    setText(t);
}

// The UTF-16 index of the line past the last is the end of the text.
int TxtFile::TextLength() const {
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    return int(SendScintilla(SCI_INDEXPOSITIONFROMLINE, lines, SC_LINECHARACTERINDEX_UTF16));
}

int TxtFile::SelStart() const {
    const long a = SendScintilla(SCI_GETSELECTIONSTART);
    return ByteToChar(a);
}

void TxtFile::SetSelStart(int pos) {
    // A position past the end puts the caret at the end.
    pos = std::clamp(pos, 0, TextLength());
    const long b = CharToByte(pos);
    SendScintilla(SCI_SETEMPTYSELECTION, b);
    if (b == 0) {
        // The start is in view with the first line at the top and no sideways scroll;
        // the widget need not lay out the first line (which may be megabytes long) to
        // find that out.
        SendScintilla(SCI_SETFIRSTVISIBLELINE, 0L);
        SendScintilla(SCI_SETXOFFSET, 0L);
        return;
    }
    SendScintilla(SCI_SCROLLCARET);
}

// Counted in UTF-16 units: an emoji selected alone gives 2.
int TxtFile::SelLength() const {
    return ByteToChar(SendScintilla(SCI_GETSELECTIONEND)) -
           ByteToChar(SendScintilla(SCI_GETSELECTIONSTART));
}

// Keeps the selection's start and sets its length from there.
void TxtFile::SetSelLength(int length) {
    Select(SelStart(), length);
}

// Negative lengths count as 0 and both ends are clamped: Select(5, 100) on a text of 20 units
// selects 5 to 20.
void TxtFile::Select(int start, int length) {
    const int total = TextLength();
    start = std::clamp(start, 0, total);
    const int end = std::clamp(start + std::max(0, length), 0, total);
    SendScintilla(SCI_SETSEL, CharToByte(start), CharToByte(end));
}

QString TxtFile::SelText() const {
    const long a = SendScintilla(SCI_GETSELECTIONSTART);
    const long b = SendScintilla(SCI_GETSELECTIONEND);
    // An empty selection gives a null string without reading the buffer.
    if (b <= a) return QString();
    const auto* bytes = reinterpret_cast<const char*>(SendScintilla(SCI_GETRANGEPOINTER, a, b - a));
    return TextFromUtf8(QByteArrayView(bytes, b - a));
}

void TxtFile::SetSelText(const QString& t) {
    // The last insertion is styled first, so the styles read below are its real ones.
    applyPendingStyle();
    const long a = SendScintilla(SCI_GETSELECTIONSTART);
    const long b = SendScintilla(SCI_GETSELECTIONEND);
    int style;
    // A replaced selection keeps the style of its first byte; an insertion at the typing position
    // takes the typing style (a colour chosen with no selection); elsewhere the text takes the
    // style of the byte before it, plain at the start.
    if (b > a)
        style = int(SendScintilla(SCI_GETSTYLEAT, a));
    else if (a == m_typingBytePos)
        style = m_typingStyle;
    else
        style = a > 0 ? int(SendScintilla(SCI_GETSTYLEAT, a - 1)) : 0;
    SendScintilla(SCI_TARGETFROMSELECTION);
    const QByteArray bytes = t.toUtf8();
    // Set before the replacement: its deletion at a leaves the typing position alone and its
    // insertion at a then takes this style in onModified.
    m_typingStyle = style;
    m_typingBytePos = a;
    SendScintilla(SCI_REPLACETARGET, bytes.size(), bytes.constData());
    SendScintilla(SCI_SETEMPTYSELECTION, long(a + bytes.size()));
    // The inserted bytes are coloured now, before the caret is scrolled into view.
    Flush();
    SendScintilla(SCI_SCROLLCARET);
}

// Maps a colour, above 24 bits dropped, to a style: the plain colour is 0, a known colour keeps
// its style, a new one takes m_nextStyle, which twins also draw on.
int TxtFile::styleFor(quint32 color) {
    color &= 0xFFFFFF;
    if (color == m_plain) return 0;
    auto it = m_styleOf.find(color);
    if (it != m_styleOf.end()) return it.value();
    int style = m_nextStyle;
    if (style > kMaxStyle) {
        // Out of styles: reuse the oldest colour's slot.
        style = 1;
        m_styleOf.remove(m_colorOf[1]);
        m_nextStyle = nextFreeStyle(1);
    } else {
        m_nextStyle = nextFreeStyle(m_nextStyle);
    }
    m_styleOf.insert(color, style);
    m_colorOf[style] = color;
    applyStyleLook(style, color);
    return style;
}

// Every style gets the same font and background, so styles differ only in colour; a font with no
// point size falls back to 10 points.
void TxtFile::applyStyleLook(int style, quint32 color) {
    const QByteArray family = m_font.family().toUtf8();
    SendScintilla(SCI_STYLESETFORE, style, long(color));
    SendScintilla(SCI_STYLESETBACK, style, long(m_back));
    SendScintilla(SCI_STYLESETFONT, style, family.constData());
    SendScintilla(SCI_STYLESETSIZE, style, long(m_font.pointSize() > 0 ? m_font.pointSize() : 10));
    SendScintilla(SCI_STYLESETBOLD, style, long(m_font.bold()));
    SendScintilla(SCI_STYLESETITALIC, style, long(m_font.italic()));
    SendScintilla(SCI_STYLESETUNDERLINE, style, 0L);
}

quint32 TxtFile::SelColor() const {
    const_cast<TxtFile*>(this)->applyPendingStyle();
    const long a = SendScintilla(SCI_GETSELECTIONSTART);
    const long b = SendScintilla(SCI_GETSELECTIONEND);
    int style;
    // The same choice of style as SetSelText, so the colour answered is the one the next typed
    // text would get.
    if (b > a)
        style = int(SendScintilla(SCI_GETSTYLEAT, a));
    else if (a == m_typingBytePos)
        style = m_typingStyle;
    else
        style = a > 0 ? int(SendScintilla(SCI_GETSTYLEAT, a - 1)) : 0;
    // Style 0 answers the current plain colour, so it follows SetPlainColor.
    return style == 0 ? m_plain : m_colorOf.value(style);
}

void TxtFile::SetSelColor(quint32 color) {
    applyPendingStyle();
    const int style = styleFor(color);
    const long a = SendScintilla(SCI_GETSELECTIONSTART);
    const long b = SendScintilla(SCI_GETSELECTIONEND);
    if (b > a) {
        SendScintilla(SCI_STARTSTYLING, a, 0L);
        SendScintilla(SCI_SETSTYLING, b - a, long(style));
    }
    // With or without a selection, text typed next at the caret takes the colour.
    m_typingStyle = style;
    m_typingBytePos = SendScintilla(SCI_GETCURRENTPOS);
}

void TxtFile::SetAllTextColor(quint32 color) {
    applyPendingStyle();
    const int style = styleFor(color);
    const long length = SendScintilla(SCI_GETLENGTH);
    SendScintilla(SCI_STARTSTYLING, 0L, 0L);
    SendScintilla(SCI_SETSTYLING, length, long(style));
    m_typingStyle = style;
    // The colour also becomes the typing style for text added at the end.
    m_typingBytePos = length;
}

void TxtFile::SetRangeColor(int start, int length, quint32 color) {
    applyPendingStyle();
    // A zero or negative length does nothing, though a pending style is still applied first.
    if (length <= 0) return;
    const int style = styleFor(color);
    const long a = CharToByte(start);
    const long b = CharToByte(start + length);
    SendScintilla(SCI_STARTSTYLING, a, 0L);
    SendScintilla(SCI_SETSTYLING, b - a, long(style));
}

// Positions become bytes in one of three ways (taken as they are when the text is ASCII or
// bytePositions is set, one forward walk when the spans are sorted, CharToByte for each
// otherwise); the runs are then written one by one or, when many and dense, as one block of
// styles.
void TxtFile::ApplyColorSpans(const QVector<ColorSpan>& spans, bool bytePositions) {
    applyPendingStyle();
    if (spans.isEmpty()) return;
    const bool ascii = bytePositions || isAscii();
    const long length = SendScintilla(SCI_GETLENGTH);
    struct Run {
        long a, b;
        int style;
    };
    QVector<Run> runs;
    runs.reserve(spans.size());
    // lo starts at the length and hi at 0, so the first run sets both; covered sums the run
    // lengths, overlaps counted twice.
    long lo = length, hi = 0, covered = 0;
    auto add = [&](long a, long b, quint32 color) {
        if (b <= a) return;
        runs.append(Run{a, b, styleFor(color)});
        lo = std::min(lo, a);
        hi = std::max(hi, b);
        covered += b - a;
    };
    // Other text with runs in order: one walk over the bytes of the stretch converts
    // every position, instead of a line lookup per position.
    bool sorted = !ascii && spans.size() >= 8;
    int minStart = spans.first().start, maxEnd = 0;
    for (int i = 0; i < spans.size(); ++i) {
        if (i > 0 && spans[i].start < spans[i - 1].start) sorted = false;
        maxEnd = std::max(maxEnd, spans[i].start + std::max(0, spans[i].length));
    }
    if (ascii) {
        for (const ColorSpan& s : spans)
            if (s.length > 0)
                add(std::min<long>(s.start, length),
                    std::min<long>(long(s.start) + s.length, length), s.color);
    } else if (sorted) {
        const long base = CharToByte(minStart);
        const long top = CharToByte(maxEnd);
        const auto* bytes = reinterpret_cast<const unsigned char*>(
            SendScintilla(SCI_GETRANGEPOINTER, base, top - base));
        long atByte = base;
        int atChar = minStart;
        auto toByte = [&](int pos) {
            if (pos < atChar) return CharToByte(pos); // overlapping runs
            // Walks UTF-8 lead bytes: a four-byte sequence is two UTF-16 units, any other one.
            // From char 10 at byte 20 over "é😀", pos 13 gives byte 26; pos 12, inside the pair,
            // also gives 26.
            while (atChar < pos && atByte < top) {
                const unsigned char c = bytes[atByte - base];
                const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                atChar += n == 4 ? 2 : 1;
                atByte += n;
            }
            return atByte;
        };
        for (const ColorSpan& s : spans) {
            if (s.length <= 0) continue;
            const long a = toByte(s.start);
            add(a, toByte(s.start + s.length), s.color);
        }
    } else {
        for (const ColorSpan& s : spans)
            if (s.length > 0) add(CharToByte(s.start), CharToByte(s.start + s.length), s.color);
    }
    if (runs.isEmpty()) return;
    const long range = hi - lo;
    // Few runs, or runs thin over a wide stretch, go one by one: ten runs of 100 bytes over 80 000
    // bytes gives 80 000 > 4 × 1000 + 65 536 = 69 536.
    if (runs.size() < 8 || range > 4 * covered + 65536) {
        for (const Run& r : runs) {
            // A long run of one repeated byte gets the alternating styles instead.
            if (styleRepeatedRun(r.a, r.b, r.style)) continue;
            SendScintilla(SCI_STARTSTYLING, r.a, 0L);
            SendScintilla(SCI_SETSTYLING, r.b - r.a, long(r.style));
        }
        return;
    }
    // Dense runs: read the styles of the whole stretch once, overwrite the runs (later
    // ones win, as one by one) and write the stretch back in one call.
    QByteArray styled(int(2 * range + 2), '\0');
    SendScintilla(SCI_GETSTYLEDTEXT, lo, hi, styled.data());
    QByteArray styles(int(range), '\0');
    for (long i = 0; i < range; ++i)
        styles[int(i)] = styled[int(2 * i + 1)];
    for (const Run& r : runs)
        std::memset(styles.data() + (r.a - lo), r.style, size_t(r.b - r.a));
    SendScintilla(SCI_STARTSTYLING, lo, 0L);
    SendScintilla(SCI_SETSTYLINGEX, uintptr_t(range), styles.constData());
}

// A style of the same look as style, made on first use (none when out of styles).
int TxtFile::twinOf(int style) {
    if (const auto it = m_twins.constFind(style); it != m_twins.constEnd()) return it.value();
    // Out of style numbers: the style itself is answered, which styleRepeatedRun takes as no twin.
    if (m_nextStyle > kMaxStyle) return style;
    const int twin = m_nextStyle;
    m_nextStyle = nextFreeStyle(m_nextStyle);
    // A twin of style 0 copies the plain colour; SetPlainColor keeps it in step.
    m_colorOf[twin] = style == 0 ? m_plain : m_colorOf[style];
    applyStyleLook(twin, m_colorOf[twin]);
    m_twins.insert(style, twin);
    return twin;
}

// The widget lays out a long run of one style in pieces of about a hundred characters
// and keeps none of them in its layout cache (it keeps pieces shorter than 30): a line
// of 10 MB of one repeated character ("<<<<...") took it many seconds to show, and as
// long again after every keystroke. Cut into pieces of 16 that alternate between two
// styles of one look, such a run repeats one piece, laid out once.
bool TxtFile::styleRepeatedRun(long a, long b, int style) {
    constexpr long kLongRun = 4096;
    constexpr long kPiece = 16;
    const long n = b - a;
    if (n < kLongRun) return false;
    const auto* text = reinterpret_cast<const char*>(SendScintilla(SCI_GETRANGEPOINTER, a, n));
    // The text equals itself shifted by one only when every byte equals the next, so the run is
    // one byte repeated.
    if (!text || std::memcmp(text, text + 1, size_t(n - 1)) != 0) return false;
    const int twin = twinOf(style);
    if (twin == style) return false;
    QByteArray styles(qsizetype(n), Qt::Uninitialized);
    // Pieces of 16 bytes: bytes 0 to 15 take style, 16 to 31 the twin, 32 to 47 style again.
    for (long i = 0; i < n; ++i)
        styles[qsizetype(i)] = char((i / kPiece) % 2 ? twin : style);
    SendScintilla(SCI_STARTSTYLING, a, 0L);
    SendScintilla(SCI_SETSTYLINGEX, uintptr_t(n), styles.constData());
    return true;
}

quint32 TxtFile::CharColor(int pos) const {
    const_cast<TxtFile*>(this)->applyPendingStyle();
    // The pending insertion is styled first, so newly typed text answers its colour.
    const int style = int(SendScintilla(SCI_GETSTYLEAT, CharToByte(pos)));
    return style == 0 ? m_plain : m_colorOf.value(style);
}

// Each style carries its own font, so the default style is set and every style in use (plain, each
// colour, each twin) is given the font again.
void TxtFile::SetEditorFont(const QFont& font) {
    m_font = font;
    QsciScintilla::setFont(font);
    SendScintilla(SCI_STYLESETFONT, STYLE_DEFAULT, font.family().toUtf8().constData());
    SendScintilla(SCI_STYLESETSIZE, STYLE_DEFAULT,
                  long(font.pointSize() > 0 ? font.pointSize() : 10));
    applyStyleLook(0, m_plain);
    for (auto it = m_styleOf.begin(); it != m_styleOf.end(); ++it)
        applyStyleLook(it.value(), it.key());
    for (const int twin : std::as_const(m_twins))
        applyStyleLook(twin, m_colorOf[twin]);
}

void TxtFile::SetBackColor(quint32 color) {
    m_back = color & 0xFFFFFF;
    SendScintilla(SCI_STYLESETBACK, STYLE_DEFAULT, long(m_back));
    setPaper(ToQColor(m_back));
    applyStyleLook(0, m_plain);
    for (auto it = m_styleOf.begin(); it != m_styleOf.end(); ++it)
        applyStyleLook(it.value(), it.key());
    for (const int twin : std::as_const(m_twins))
        applyStyleLook(twin, m_colorOf[twin]);
    // Keep the caret visible on any background.
    const QColor back = ToQColor(m_back);
    setCaretForegroundColor(back.lightness() < 128 ? Qt::white : Qt::black);
}

void TxtFile::SetPlainColor(quint32 color) {
    color &= 0xFFFFFF;
    // A colour that already had a style keeps it; plain text is style 0.
    m_styleOf.remove(color);
    m_plain = color;
    applyStyleLook(0, m_plain);
    if (const int twin = m_twins.value(0); twin > 0) {
        m_colorOf[twin] = m_plain;
        applyStyleLook(twin, m_plain);
    }
}

// Moves the caret to the first of chars at or after the selection start, or to the text's end when
// none follows, and answers that position.
int TxtFile::ScanForward(const QString& chars) {
    const QString t = Text();
    const int from = SelStart();
    int pos = t.size();
    for (int i = from; i < t.size(); ++i) {
        if (chars.contains(t[i])) {
            pos = i;
            break;
        }
    }
    SetSelStart(pos);
    return pos;
}

int TxtFile::GetLineFromChar(int pos) const {
    return int(SendScintilla(SCI_LINEFROMPOSITION, CharToByte(pos)));
}

int TxtFile::CharFromLine(int line) const {
    return int(SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF16));
}

// Whether a case-insensitive search for text needs more than ASCII case folding.
static bool needsUnicodeFolding(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80 && (c.toLower() != c || c.toUpper() != c)) return true;
    return false;
}

// Searches between UTF-16 positions start and end (end below 0: the text's end) and answers the
// match's start, or -1 for no match or an empty what. Without FindNoHighlight the match is
// selected and scrolled into view.
int TxtFile::Find(const QString& what, int start, int end, int options) {
    if (what.isEmpty()) return -1;
    const long a = CharToByte(std::max(0, start));
    const long b = end < 0 ? SendScintilla(SCI_GETLENGTH) : CharToByte(end);
    int flags = 0;
    if (options & FindWholeWord) flags |= SCFIND_WHOLEWORD;
    if (options & FindMatchCase) flags |= SCFIND_MATCHCASE;
    long found = -1;
    long foundEnd = -1;
    if (!(options & FindMatchCase) && needsUnicodeFolding(what)) {
        // The editor folds only ASCII letters: "é" would not find "É". Search a folded
        // copy of the text, kept while the text does not change (Replace All asks for
        // every occurrence of the unchanged text).
        if (m_foldedVersion != m_textVersion || m_folded.isNull()) {
            m_folded = Text().toCaseFolded();
            m_foldedVersion = m_textVersion;
        }
        const QString key = what.toCaseFolded();
        const qsizetype limit =
            end < 0 ? m_folded.size() : std::min<qsizetype>(end, m_folded.size());
        auto isWordChar = [](QChar c) {
            // Any non-ASCII character counts as a word character, so a match beside one is no
            // whole word.
            return c.isLetterOrNumber() || c == u'_' || c.unicode() >= 0x80;
        };
        // A hit failing the whole-word test moves on to the next; one running past limit ends the
        // search, as later hits start further on.
        for (qsizetype i = m_folded.indexOf(key, std::max(0, start)); i >= 0;
             i = m_folded.indexOf(key, i + 1)) {
            if (i + key.size() > limit) break;
            if (options & FindWholeWord) {
                const bool startsWord = i == 0 || !isWordChar(m_folded[i - 1]);
                const bool endsWord =
                    i + key.size() >= m_folded.size() || !isWordChar(m_folded[i + key.size()]);
                if (!startsWord || !endsWord) continue;
            }
            found = CharToByte(int(i));
            foundEnd = CharToByte(int(i + key.size()));
            break;
        }
        if (found < 0) return -1;
        // The target is left on the match, as SEARCHINTARGET leaves it on the other path.
        SendScintilla(SCI_SETTARGETRANGE, found, foundEnd);
    } else {
        SendScintilla(SCI_SETTARGETRANGE, a, b);
        SendScintilla(SCI_SETSEARCHFLAGS, flags);
        const QByteArray bytes = what.toUtf8();
        found = SendScintilla(SCI_SEARCHINTARGET, bytes.size(), bytes.constData());
        if (found < 0) return -1;
        foundEnd = SendScintilla(SCI_GETTARGETEND);
    }
    if (!(options & FindNoHighlight)) {
        SendScintilla(SCI_SETSEL, found, foundEnd);
        SendScintilla(SCI_SCROLLCARET);
    }
    return ByteToChar(found);
}

void TxtFile::SetRedraw(bool on) {
    m_redraw = on;
    viewport()->setUpdatesEnabled(on);
    // Turning drawing back on repaints the whole viewport once.
    if (on) viewport()->update();
}

void TxtFile::SetHideSelection(bool hide) {
    SendScintilla(SCI_HIDESELECTION, long(hide));
}

// Writes the text as RTF with a \cf switch wherever the colour changes, a colour table of the
// colours in use (index 0 automatic), the font, the size and the background as page fill.
QString TxtFile::ToRtf() const {
    const_cast<TxtFile*>(this)->applyPendingStyle();
    // Colour table: index 0 is "auto"; then every colour in use.
    QVector<quint32> colors;
    auto colorIndex = [&](quint32 c) {
        int i = colors.indexOf(c);
        if (i < 0) {
            colors.append(c);
            i = colors.size() - 1;
        }
        return i + 1;
    };
    const QString t = Text();
    QString body;
    body.reserve(t.size() + t.size() / 4);
    int current = -1;
    // Tracks the UTF-8 byte of character i so that its style can be read; it advances by that
    // character's UTF-8 length below.
    long byte = 0;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        const int style = int(SendScintilla(SCI_GETSTYLEAT, byte));
        const quint32 color = style == 0 ? m_plain : m_colorOf.value(style);
        const int idx = colorIndex(color);
        if (idx != current) {
            body += "\\cf" + QString::number(idx) + ' ';
            current = idx;
        }
        const char16_t u = c.unicode();
        if (u == '\r') {
            byte += 1;
            // A lone CR ends a line as well.
            if (i + 1 >= t.size() || t[i + 1] != '\n') body += "\\par\n";
            continue;
        }
        if (u == '\n')
            body += "\\par\n";
        else if (u == '\\' || u == '{' || u == '}') {
            body += QChar('\\');
            body += c;
        } else if (u == '\t')
            body += "\\tab ";
        else if (u < 0x80)
            body += c;
        else
            body += "\\u" + QString::number(qint16(u)) + '?';
        // A surrogate pair is four UTF-8 bytes: the high half adds all four, the low half none.
        byte += u < 0x80    ? 1
                : u < 0x800 ? 2
                            : (c.isHighSurrogate()  ? 4
                               : c.isLowSurrogate() ? 0
                                                    : 3);
    }
    // \fs counts half-points, hence the size doubled below.
    QString head = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern " + m_font.family() +
                   ";}}\n{\\colortbl ;";
    for (quint32 col : colors)
        head += QString("\\red%1\\green%2\\blue%3;")
                    .arg(col & 0xFF)
                    .arg((col >> 8) & 0xFF)
                    .arg((col >> 16) & 0xFF);
    // The editor's background as the page colour, so that light text stays readable.
    head += "}\n{\\*\\background{\\shp{\\*\\shpinst{\\sp{\\sn fillColor}{\\sv " +
            QString::number(m_back) + "}}}}}\\viewbksp1\n\\f0\\fs" +
            QString::number(std::max(1, m_font.pointSize()) * 2) + ' ';
    return head + body + "}\n";
}

// Rich text is written as RTF; encodings other than UTF-8 go through EncodeFileText with the
// document's format; UTF-8, with or without BOM, is written from the widget's own bytes.
void TxtFile::SaveFile(const QString& path, SaveType type) const {
    if (type == RichText) {
        WriteDocumentFile(path, ToRtf().toLatin1());
        return;
    }
    const bool utf8 = m_format.encoding == TextEncoding::Utf8;
    if (!utf8 && m_format.encoding != TextEncoding::Utf8Bom) {
        WriteDocumentFile(path, EncodeFileText(Text(), m_format));
        return;
    }
    // UTF-8: the widget's own bytes, copied only where the line ends change.
    const QByteArrayView bom = utf8 ? QByteArrayView() : QByteArrayView("\xEF\xBB\xBF");
    // The editor's text has CR LF line ends, so CrLf and Mixed write the buffer as it stands;
    // other styles convert it.
    if (m_format.lineEnds == LineEndStyle::CrLf || m_format.lineEnds == LineEndStyle::Mixed)
        WriteDocumentFile(path, Utf8Text(), bom);
    else
        WriteDocumentFile(path, ConvertLineEnds(Utf8Text(), m_format.lineEnds), bom);
}

// Runs before each insertion or deletion. Inserted text is not there yet, so its style is only
// worked out and recorded; applyPendingStyle writes it on the next notification, Flush or read.
// Deletions keep the deleted bytes' styles for undo.
void TxtFile::onModified(int pos, int mtype, const char*, int length, int, int, int, int, int,
                         int) {
    if (!(mtype & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE))) return;
    ++m_textVersion;
    // The previous change has completed by now.
    applyPendingStyle();
    if (mtype & SC_MOD_BEFOREINSERT) {
        int style;
        // Text inserted at the typing position takes the typing style; elsewhere the style of the
        // byte before it, plain at the start.
        if (pos == m_typingBytePos)
            style = m_typingStyle;
        else
            style = pos > 0 ? int(SendScintilla(SCI_GETSTYLEAT, pos - 1)) : 0;
        m_pendingPos = pos;
        m_pendingLength = length;
        m_pendingStyle = style;
        // The undo and redo flags let applyPendingStyle restore kept styles instead of one style.
        m_pendingUndoRedo = mtype & (SC_PERFORMED_UNDO | SC_PERFORMED_REDO);
    } else {
        // While loading, the deleted old page is not kept for undo.
        if (!m_loading) keepDeletedStyles(pos, length);
        // A deletion elsewhere ends the typing position: -1 matches no byte.
        if (m_typingBytePos != pos) m_typingBytePos = -1;
    }
    m_changed = true;
    if (!m_flushQueued) {
        m_flushQueued = true;
        // Queued so that a run of changes in one event emits Changed once, after the widget has
        // finished them.
        QMetaObject::invokeMethod(
            this, [this] { Flush(); }, Qt::QueuedConnection);
    }
}

// Styles the bytes of the last insertion. For undo or redo, the newest kept entry at the same
// position and length whose text matches (or that kept no text) gives the styles back; otherwise
// the whole insertion takes the one recorded style. The typing position then moves to the
// insertion's end.
void TxtFile::applyPendingStyle() {
    if (m_pendingPos < 0) return;
    const long pos = m_pendingPos;
    // Cleared before styling, so later calls return at once until the next insertion.
    m_pendingPos = -1;
    if (m_pendingLength > 0) {
        SendScintilla(SCI_STARTSTYLING, pos, 0L);
        const QByteArray* kept = nullptr;
        if (m_pendingUndoRedo) {
            QByteArray text;
            for (auto it = m_undoStyles.crbegin(); it != m_undoStyles.crend() && !kept; ++it) {
                if (it->pos != pos || it->styles.size() != m_pendingLength) continue;
                if (!it->text.isEmpty()) {
                    if (text.isEmpty()) {
                        // GETTEXTRANGE writes a closing zero, hence one byte more, chopped after.
                        text = QByteArray(int(m_pendingLength) + 1, '\0');
                        SendScintilla(SCI_GETTEXTRANGE, pos, pos + m_pendingLength, text.data());
                        text.chop(1);
                    }
                    if (text != it->text) continue;
                }
                kept = &it->styles;
            }
        }
        if (kept)
            SendScintilla(SCI_SETSTYLINGEX, m_pendingLength, kept->constData());
        else
            SendScintilla(SCI_SETSTYLING, m_pendingLength, long(m_pendingStyle));
    }
    m_typingStyle = m_pendingStyle;
    m_typingBytePos = pos + m_pendingLength;
}

// Clears the queued flag, styles any pending insertion and emits Changed once for all changes
// since the last emission.
void TxtFile::Flush() {
    m_flushQueued = false;
    applyPendingStyle();
    if (m_changed) {
        m_changed = false;
        Q_EMIT Changed();
    }
}

// Records styles for undo of a caller's own change in the same store as deletions; an entry with
// empty text matches any text in applyPendingStyle.
void TxtFile::RememberStylesForUndo(long bytePos, const QByteArray& styles,
                                    const QByteArray& text) {
    keepStyles({bytePos, styles, text});
}

// Drops the oldest entries while there are over 256 or over 64 MiB of styles and text; the newest
// entry is kept however large.
void TxtFile::keepStyles(KeptStyles kept) {
    constexpr qsizetype kMaxEntries = 256;
    constexpr qsizetype kMaxBytes = 64 * 1024 * 1024;
    m_undoStyleBytes += kept.styles.size() + kept.text.size();
    m_undoStyles.append(std::move(kept));
    while (m_undoStyles.size() > 1 &&
           (m_undoStyles.size() > kMaxEntries || m_undoStyleBytes > kMaxBytes)) {
        m_undoStyleBytes -= m_undoStyles.first().styles.size() + m_undoStyles.first().text.size();
        m_undoStyles.removeFirst();
    }
}

// Text about to be deleted keeps its colours, so that undo (or redo) of the deletion
// brings it back coloured. Runs of Backspace or Delete, which undo puts back as one
// stretch, are also kept joined.
void TxtFile::keepDeletedStyles(long pos, long length) {
    if (length <= 0) return;
    QByteArray styled(int(2 * length + 2), '\0');
    SendScintilla(SCI_GETSTYLEDTEXT, pos, pos + length, styled.data());
    KeptStyles k{pos, QByteArray(int(length), '\0'), QByteArray(int(length), '\0')};
    for (long i = 0; i < length; ++i) {
        k.text[int(i)] = styled[int(2 * i)];
        k.styles[int(i)] = styled[int(2 * i + 1)];
    }
    // The joined stretch is kept last, so that the next deletion of a run joins it.
    constexpr qsizetype kMaxJoined = 64 * 1024;
    KeptStyles joined;
    if (!m_undoStyles.isEmpty() && !m_undoStyles.last().text.isEmpty() &&
        m_undoStyles.last().styles.size() + length <= kMaxJoined) {
        const KeptStyles& prev = m_undoStyles.last();
        if (prev.pos == pos + length) // Backspace run: this stretch lies before the last one
            joined = {pos, k.styles + prev.styles, k.text + prev.text};
        else if (prev.pos == pos) // Delete run: the last stretch lay where this one lies now
            joined = {pos, prev.styles + k.styles, prev.text + k.text};
    }
    keepStyles(std::move(k));
    // The single stretch and the joined one are both kept, the joined one last, so the next
    // deletion of the run joins to it.
    if (!joined.text.isEmpty()) keepStyles(std::move(joined));
}

bool TxtFile::IsEmpty() const {
    return SendScintilla(SCI_GETLENGTH) == 0;
}

bool TxtFile::event(QEvent* e) {
    const bool r = QsciScintilla::event(e);
    // After any event the widget handles (keys, mouse, input methods), pending styles and Changed
    // go out at once rather than waiting for the queued call.
    if (m_changed || m_pendingPos >= 0) Flush();
    return r;
}

bool TxtFile::viewportEvent(QEvent* e) {
    const bool r = QsciScintilla::viewportEvent(e);
    if (m_changed || m_pendingPos >= 0) Flush();
    return r;
}

// Each editing call flushes before returning, so its caller reads the new styles and has had
// Changed.
void TxtFile::setText(const QString& text) {
    QsciScintilla::setText(text);
    Flush();
}
void TxtFile::insert(const QString& text) {
    QsciScintilla::insert(text);
    Flush();
}
void TxtFile::replaceSelectedText(const QString& text) {
    QsciScintilla::replaceSelectedText(text);
    Flush();
}
void TxtFile::removeSelectedText() {
    QsciScintilla::removeSelectedText();
    Flush();
}
void TxtFile::undo() {
    QsciScintilla::undo();
    Flush();
}
void TxtFile::redo() {
    QsciScintilla::redo();
    Flush();
}
void TxtFile::paste() {
    QsciScintilla::paste();
    Flush();
}
void TxtFile::cut() {
    QsciScintilla::cut();
    Flush();
}
void TxtFile::clear() {
    QsciScintilla::clear();
    Flush();
}

} // namespace tf
