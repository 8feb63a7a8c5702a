// Page formatting: lays a page's markup out for editing by changing whitespace only.
//
// Block-level elements (html, head, body, div, p, table parts, lists, headings, form,
// the sectioning elements, the head's title, meta, link, style and script...) start on
// lines of their own and nested blocks are indented. Only whitespace between two
// block-level tags (comments between them count as nothing) is added, removed or
// changed; inline elements and text keep their flow. The contents of pre, listing,
// textarea, script, style and the other raw-text elements, of svg and math, comments,
// <!DOCTYPE>, <?...?> and every tag with its attributes stay as they are. A line of
// inline content longer than a few thousand characters is broken at its own spaces, so
// that no line stays too long to edit.
//
// Tags are read as a browser reads them (quoted attribute values may hold ">").
// Markup the formatter cannot be sure of (an unterminated tag, comment or raw-text
// element, a construct browsers and simpler parsers read differently) ends the
// formatting: from there on the text stays as it is. Formatting twice gives the same
// text as formatting once.
//
// Positions count code units: characters (UTF-16) of a QStringView, bytes of UTF-8 text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QVector>
#include <functional>

namespace tf {

struct PageFormatOptions {
    QString lineEnd = QStringLiteral("\r\n");
    int indent = 3; // spaces per nesting level
    int maxIndentLevels = 30;
    int longLine = 2000; // a line of inline content longer than this is broken at its spaces
    int wrapWidth = 120; // into lines about this wide
};

// One change: [pos, pos + length) of the original becomes `breaks` line ends followed by
// `spaces` spaces.
struct FormatEdit {
    qsizetype pos = 0;
    qsizetype length = 0;
    int breaks = 1;
    int spaces = 0;
    friend bool operator==(const FormatEdit&, const FormatEdit&) = default;
};

// Asked now and then with the position the formatter has reached and the text's length;
// true stops it.
using FormatStop = std::function<bool(qsizetype position, qsizetype total)>;

struct FormatResult {
    QVector<FormatEdit> edits; // in text order, never overlapping; empty when stopped
    bool stopped = false;
};

FormatResult PageFormatEdits(QStringView text, const PageFormatOptions& options = {},
                             const FormatStop& stop = {});
// The same on UTF-8 text; positions are byte offsets.
FormatResult PageFormatEdits(QByteArrayView utf8, const PageFormatOptions& options = {},
                             const FormatStop& stop = {});

QString ApplyFormatEdits(QStringView text, const QVector<FormatEdit>& edits, QStringView lineEnd);
QByteArray ApplyFormatEdits(QByteArrayView text, const QVector<FormatEdit>& edits,
                            QByteArrayView lineEnd);

// The formatted page.
QString FormatPage(QStringView text, const PageFormatOptions& options = {});

// Where a position of the original lies in the formatted text: before the same
// character. A position inside replaced whitespace goes to the end of the replacement,
// before the character that followed the whitespace.
qsizetype MapFormattedPosition(const QVector<FormatEdit>& edits, qsizetype pos, int lineEndLength);

// The line end a text uses: its first one ("\r\n" when it has none).
QString FirstLineEnd(QStringView text);
QByteArray FirstLineEnd(QByteArrayView text);

// Characters in the longest line (CR LF, LF and CR end lines; a character outside the
// BMP counts once).
qsizetype LongestLineLength(QStringView text);
qsizetype LongestLineLength(QByteArrayView utf8);
// Whether some line is longer than limit characters (stops looking at the first).
bool HasVeryLongLine(QStringView text, qsizetype limit = 10000);
bool HasVeryLongLine(QByteArrayView utf8, qsizetype limit = 10000);

} // namespace tf
