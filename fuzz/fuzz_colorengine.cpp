// Tag colouring passes over any text: every run lies inside the text, passes end, and
// a stopped pass has coloured a prefix of what the whole pass colours.
#include "editor/engine/colorengine.h"
#include "fuzzinput.h"

using namespace tf;

namespace {
// Holds one pass to its bounds: every span starts no earlier than the pass's start offset, is
// non-empty, begins on '<', ends inside the text, and starts strictly after the span before it;
// the caret may be -1 or any position up to the text's length.
void checkSpans(const ColorPassResult& r, const QString& text, int offset) {
    int previous = -1;
    for (const TagSpan& s : r.spans) {
        TF_FUZZ_EXPECT(s.start >= offset && s.length > 0);
        TF_FUZZ_EXPECT(s.start + s.length <= text.size());
        TF_FUZZ_EXPECT(text[s.start] == u'<');
        TF_FUZZ_EXPECT(s.start > previous);
        previous = s.start;
    }
    TF_FUZZ_EXPECT(r.caret >= -1 && r.caret <= text.size());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const int mode = in.Int(0, 2);
    const bool byString = in.Flag();
    const int stopAfter = in.Int(0, 64);
    const QString lastTag = in.Text();
    const QString text = in.Text();
    const int start = in.Int(0, int(text.size()));
    const TagColors colors;
    int polls = 0;
    // The stop ignores its argument and counts calls: with stopAfter 0 the first poll stops the
    // pass, with stopAfter 3 three polls pass and the fourth stops it.
    const PassStop stop = [&](int) { return ++polls > stopAfter; };

    ColorPassResult whole, stopped;
    switch (mode) {
    case 0:
        whole = DocumentColorSpans(text, colors);
        stopped = DocumentColorSpans(text, colors, stop);
        checkSpans(whole, text, 0);
        break;
    case 1:
        whole = InsertedColorSpans(text, start, lastTag, byString, colors);
        stopped = InsertedColorSpans(text, start, lastTag, byString, colors, stop);
        checkSpans(whole, text, start);
        break;
    default:
        // Each call reads its own end from the input, so the two passes may cover different spans;
        // hence only their bounds are checked, and the case returns before the prefix comparison
        // below.
        whole = SpanColorSpans(text, start, in.Int(0, int(text.size()) + 1), byString, colors);
        polls = 0;
        stopped =
            SpanColorSpans(text, start, in.Int(0, int(text.size()) + 1), byString, colors, stop);
        checkSpans(whole, text, start);
        checkSpans(stopped, text, start);
        return 0;
    }
    // A stopped pass must have produced exactly the first spans of the whole pass, in the same
    // order, and no more of them.
    TF_FUZZ_EXPECT(stopped.spans.size() <= whole.spans.size());
    for (qsizetype i = 0; i < stopped.spans.size(); ++i)
        TF_FUZZ_EXPECT(stopped.spans[i] == whole.spans[i]);
    (void)TagColorOfText(text, colors);
    return 0;
}
