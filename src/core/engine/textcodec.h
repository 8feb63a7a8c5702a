// Reading and writing document files: UTF-16 when the bytes start with its byte order
// mark, UTF-8 when the bytes are valid UTF-8 (a byte order mark is kept as found),
// otherwise Windows-1252. The editor works with CR LF line ends; a file's own line-end
// style is remembered and restored on save.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tf {

enum class TextEncoding { Utf8, Utf8Bom, Windows1252, Utf16Le, Utf16Be };
enum class LineEndStyle { CrLf, Lf, Cr, Mixed };

struct FileFormat {
    TextEncoding encoding = TextEncoding::Utf8;
    LineEndStyle lineEnds = LineEndStyle::CrLf; // new documents: UTF-8 with CR LF
};

struct DecodedText {
    QString text; // CR LF line ends unless the file mixed its styles (then as found)
    FileFormat format;
};

bool IsValidUtf8(QByteArrayView bytes);
// UTF-8 bytes as text, every character kept: unlike QString::fromUtf8, a leading
// U+FEFF (the bytes EF BB BF) stays in the text.
QString TextFromUtf8(QByteArrayView bytes);
QString DecodeWindows1252(const QByteArray& bytes);
// Characters that Windows-1252 cannot hold are written as HTML character references.
QByteArray EncodeWindows1252(const QString& text);

LineEndStyle DetectLineEnds(const QString& text);
LineEndStyle DetectLineEnds(QByteArrayView bytes);
// Converts every line end (CR LF, LF or lone CR) to the given style.
QString ConvertLineEnds(const QString& text, LineEndStyle style);
QByteArray ConvertLineEnds(QByteArrayView bytes, LineEndStyle style);
// Text from a Qt text box (LF line ends) in the program's CR LF form, as documents,
// IndentLines, multi-line cells and script files expect it.
inline QString ToCrLf(const QString& text) {
    return ConvertLineEnds(text, LineEndStyle::CrLf);
}

// Decodes file bytes for the editor.
DecodedText DecodeFileBytes(const QByteArray& bytes);

// Windows-1252 bytes as UTF-8 (the mapping of DecodeWindows1252).
QByteArray Windows1252ToUtf8(QByteArrayView bytes);
// Encodes editor text back into the file's own format.
QByteArray EncodeFileText(const QString& editorText, const FileFormat& format);

} // namespace tf
