/*
 * Converts document bytes to editor text and back. DecodeFileBytes picks the encoding in a fixed
 * order: a UTF-16 byte order mark with an even length first, then UTF-8 with its mark, then plain
 * valid UTF-8, and Windows-1252 for anything else. It then turns LF or lone CR line ends into CR
 * LF and records both choices in a FileFormat. EncodeFileText reverses the steps with that
 * FileFormat, restoring the file's line ends before encoding. The kHigh table is shared by the
 * Windows-1252 decoder, the encoder and the direct UTF-8 converter, so all three map the same
 * bytes.
 */
#include "core/engine/textcodec.h"

#include <QStringDecoder>
#include <utility>

namespace tf {
namespace {

// Windows-1252 bytes 0x80..0x9F; the five undefined bytes map to the C1 controls
// of the same value so that every byte survives a round trip.
const char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

// Walks the bytes one sequence at a time and rejects stray continuation bytes, lead bytes above
// F7, sequences cut short at the end, overlong forms, surrogates and code points above 10FFFF.
bool IsValidUtf8(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        unsigned int cp;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte sits at index i + extra, which must be below n; for example,
        // C3 as the final byte of a 5-byte buffer gives 4 + 1 >= 5 and fails.
        if (i + extra >= n) return false;
        for (int k = 1; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong check: C0 80 decodes to cp 0, which is below 0x80 for a two-byte form, so it is
        // refused.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) ||
            (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// One character per byte, so the result length equals the byte count; bytes outside 80..9F map to
// the Unicode code point of the same value.
QString DecodeWindows1252(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        d[i] = (c >= 0x80 && c < 0xA0) ? QChar(kHigh[c - 0x80]) : QChar(c);
    }
    return out;
}

// Latin-1 range characters go out as one byte, the 32 kHigh characters as 80..9F, and anything
// else as a decimal reference; for example, U+20AC becomes byte 80 and U+0100 becomes "&#256;".
QByteArray EncodeWindows1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        int found = -1;
        for (int k = 0; k < 32; ++k)
            if (kHigh[k] == u) found = k;
        if (found >= 0) {
            out.append(char(0x80 + found));
            continue;
        }
        // A valid surrogate pair is joined into one reference, so U+1F600 writes "&#128512;"
        // rather than two references; a lone surrogate is written as its own code unit number.
        char32_t cp = u;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        out.append("&#" + QByteArray::number(uint(cp)) + ";");
    }
    return out;
}

QString TextFromUtf8(QByteArrayView bytes) {
    // Stateless decoding of one complete buffer; ConvertInitialBom keeps a leading EF BB BF as the
    // character U+FEFF instead of dropping it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

namespace {

// Records which of the three kinds of break occur, with CR LF counted as one break, and answers
// Mixed when more than one kind occurs. Text with no breaks at all answers CrLf, the editor's own
// style.
template <typename Ch> LineEndStyle detectLineEnds(const Ch* p, qsizetype n) {
    bool crlf = false, lf = false, cr = false;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == Ch('\r')) {
            if (i + 1 < n && p[i + 1] == Ch('\n')) {
                crlf = true;
                ++i;
            } else {
                cr = true;
            }
        } else if (p[i] == Ch('\n')) {
            lf = true;
        }
    }
    const int kinds = int(crlf) + int(lf) + int(cr);
    if (kinds > 1) return LineEndStyle::Mixed;
    if (lf) return LineEndStyle::Lf;
    if (cr) return LineEndStyle::Cr;
    return LineEndStyle::CrLf;
}

// Sizes the output from a count of every CR and LF, so a CR LF pair is counted twice and the
// buffer can be too large, never too small; truncate trims it. Example: "a\r\nb" to Lf has n 4 and
// two breaks, so the buffer holds 4 and the output is the 3 characters "a\nb".
template <typename Out, typename Ch>
Out convertLineEnds(const Ch* p, qsizetype n, LineEndStyle style) {
    const char* eol = style == LineEndStyle::CrLf ? "\r\n"
                      : style == LineEndStyle::Lf ? "\n"
                                                  : "\r";
    const qsizetype eolSize = style == LineEndStyle::CrLf ? 2 : 1;
    qsizetype breaks = 0;
    for (qsizetype i = 0; i < n; ++i)
        if (p[i] == Ch('\n') || p[i] == Ch('\r')) ++breaks;
    Out out(n + breaks * (eolSize - 1), Qt::Uninitialized);
    auto* d = out.data();
    qsizetype o = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const Ch c = p[i];
        if (c == Ch('\r') || c == Ch('\n')) {
            // A CR directly followed by LF is one break; skipping the LF keeps it from producing a
            // second line end.
            if (c == Ch('\r') && i + 1 < n && p[i + 1] == Ch('\n')) ++i;
            for (qsizetype k = 0; k < eolSize; ++k)
                d[o++] = eol[k];
        } else {
            d[o++] = c;
        }
    }
    out.truncate(o);
    return out;
}

} // namespace

LineEndStyle DetectLineEnds(const QString& text) {
    return detectLineEnds(text.utf16(), text.size());
}

LineEndStyle DetectLineEnds(QByteArrayView bytes) {
    return detectLineEnds(bytes.data(), bytes.size());
}

QString ConvertLineEnds(const QString& text, LineEndStyle style) {
    // Mixed names no single target style, so the text is returned unchanged.
    if (style == LineEndStyle::Mixed) return text;
    return convertLineEnds<QString>(text.utf16(), text.size(), style);
}

QByteArray ConvertLineEnds(QByteArrayView bytes, LineEndStyle style) {
    if (style == LineEndStyle::Mixed) return bytes.toByteArray();
    return convertLineEnds<QByteArray>(bytes.data(), bytes.size(), style);
}

DecodedText DecodeFileBytes(const QByteArray& bytes) {
    DecodedText r;
    QString raw;
    const bool le = bytes.startsWith("\xFF\xFE"), be = bytes.startsWith("\xFE\xFF");
    // An odd length cannot be whole UTF-16 units, so such bytes fall through to the UTF-8 and
    // Windows-1252 tests. Decoding starts after the two mark bytes, which are not kept in the
    // text.
    if ((le || be) && bytes.size() % 2 == 0) {
        r.format.encoding = le ? TextEncoding::Utf16Le : TextEncoding::Utf16Be;
        raw.resize((bytes.size() - 2) / 2);
        for (qsizetype i = 0; i < raw.size(); ++i) {
            const auto a = static_cast<unsigned char>(bytes[2 + 2 * i]);
            const auto b = static_cast<unsigned char>(bytes[3 + 2 * i]);
            raw[i] = QChar(le ? char16_t(a | (b << 8)) : char16_t((a << 8) | b));
        }
    } else if (bytes.startsWith("\xEF\xBB\xBF") && IsValidUtf8(bytes.mid(3))) {
        r.format.encoding = TextEncoding::Utf8Bom;
        raw = TextFromUtf8(QByteArrayView(bytes).sliced(3));
    } else if (IsValidUtf8(bytes)) {
        r.format.encoding = TextEncoding::Utf8;
        raw = TextFromUtf8(bytes);
    } else {
        r.format.encoding = TextEncoding::Windows1252;
        raw = DecodeWindows1252(bytes);
    }
    // Detection runs on the decoded text, so line ends are found the same way for every encoding.
    r.format.lineEnds = DetectLineEnds(raw);
    // Text with CR LF line ends only (or none) is taken as it is, without a copy.
    if (r.format.lineEnds == LineEndStyle::Mixed || r.format.lineEnds == LineEndStyle::CrLf)
        r.text = std::move(raw);
    else
        r.text = ConvertLineEnds(raw, LineEndStyle::CrLf);
    return r;
}

// Editor text is CR LF, so it is converted only when the file used LF or lone CR; CrLf and Mixed
// files are written as the text stands.
QByteArray EncodeFileText(const QString& editorText, const FileFormat& format) {
    QString text = editorText;
    if (format.lineEnds != LineEndStyle::Mixed && format.lineEnds != LineEndStyle::CrLf)
        text = ConvertLineEnds(text, format.lineEnds);
    switch (format.encoding) {
    case TextEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Windows1252:
        return EncodeWindows1252(text);
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: {
        const bool le = format.encoding == TextEncoding::Utf16Le;
        QByteArray out(le ? "\xFF\xFE" : "\xFE\xFF", 2);
        out.reserve(2 + 2 * text.size());
        // Writes each UTF-16 code unit as it is, so surrogate pairs pass through unchanged.
        for (const QChar c : text) {
            const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
            out.append(le ? lo : hi);
            out.append(le ? hi : lo);
        }
        return out;
    }
    case TextEncoding::Utf8:
        break;
    }
    return text.toUtf8();
}

// Reserves 2 extra bytes per byte at or above 80, enough for the longest case: kHigh values such
// as U+20AC need 3 UTF-8 bytes and A0..FF need 2. The buffer is then truncated to the length
// actually written.
QByteArray Windows1252ToUtf8(QByteArrayView bytes) {
    qsizetype extra = 0;
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) extra += 2;
    QByteArray out(bytes.size() + extra, Qt::Uninitialized);
    char* d = out.data();
    qsizetype o = 0;
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        const char16_t u = (c >= 0x80 && c < 0xA0) ? kHigh[c - 0x80] : char16_t(c);
        if (u < 0x80) {
            d[o++] = char(u);
        } else if (u < 0x800) {
            d[o++] = char(0xC0 | (u >> 6));
            d[o++] = char(0x80 | (u & 0x3F));
        } else {
            d[o++] = char(0xE0 | (u >> 12));
            d[o++] = char(0x80 | ((u >> 6) & 0x3F));
            d[o++] = char(0x80 | (u & 0x3F));
        }
    }
    out.truncate(o);
    return out;
}

} // namespace tf
