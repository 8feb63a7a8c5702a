// Page formatting of any text: only whitespace changes, edits lie inside the text in
// order, a second pass changes nothing, and bytes and characters give the same page.
#include "editor/engine/pageformat.h"
#include "fuzzinput.h"

using namespace tf;

namespace {
QString withoutWhitespace(const QString& s) {
    QString out;
    for (const QChar c : s)
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n' && c != u'\f') out += c;
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    PageFormatOptions o;
    o.lineEnd = in.Flag() ? "\r\n" : "\n";
    o.longLine = in.Int(8, 64);
    o.wrapWidth = in.Int(4, 40);
    const QString text = QString::fromUtf8(in.Rest());
    const FormatResult r = PageFormatEdits(text, o);
    qsizetype end = 0;
    for (const FormatEdit& e : r.edits) {
        TF_FUZZ_EXPECT(e.pos >= end && e.length >= 0 && e.pos + e.length <= text.size());
        TF_FUZZ_EXPECT(e.breaks >= 1 && e.breaks <= 2 && e.spaces >= 0);
        end = e.pos + e.length;
    }
    const QString once = ApplyFormatEdits(text, r.edits, o.lineEnd);
    TF_FUZZ_EXPECT(withoutWhitespace(once) == withoutWhitespace(text));
    TF_FUZZ_EXPECT(PageFormatEdits(once, o).edits.isEmpty());
    const QByteArray bytes = text.toUtf8();
    TF_FUZZ_EXPECT(ApplyFormatEdits(bytes, PageFormatEdits(bytes, o).edits, o.lineEnd.toLatin1()) ==
                   once.toUtf8());
    return 0;
}
