// The markup scan, the matching tag and completion over any text and caret: ranges lie
// in the text, scans end, a partner has the tag's name, and a chosen entry makes an
// edit inside the text that leaves the caret inside the new text.
#include "editor/engine/markupscan.h"
#include "editor/engine/tagmatch.h"
#include "fuzzinput.h"
#include "tagmanager/engine/completion.h"

using namespace tf;

namespace {

bool inText(const TextRange& r, const QString& text) {
    return r.start >= 0 && r.start < r.end && r.end <= text.size() && text[r.start] == u'<';
}

void scans(const QString& text) {
    int previous = -1;
    ForwardTagScan f(text, 0, int(text.size()));
    for (MarkupTag t = f.Next(); t.valid(); t = f.Next()) {
        TF_FUZZ_EXPECT(t.start > previous && t.end > t.start && t.end <= text.size());
        TF_FUZZ_EXPECT(t.nameEnd > t.start && t.nameEnd <= t.stop && t.end <= t.stop);
        previous = t.start;
    }
    previous = int(text.size()) + 1;
    BackwardTagScan b(text, int(text.size()), 0);
    for (MarkupTag t = b.Previous(); t.valid(); t = b.Previous()) {
        TF_FUZZ_EXPECT(t.start < previous && t.start >= 0 && t.end <= text.size());
        previous = t.start;
    }
}

void match(const QString& text, int caret) {
    const TagMatch m = MatchTagAt(text, caret);
    if (m.kind == TagMatch::NoTag) return;
    TF_FUZZ_EXPECT(inText(m.tag, text));
    // The caret is in the tag, or in the blanks after an unfinished one.
    TF_FUZZ_EXPECT(m.tag.start <= caret);
    for (int i = m.tag.end; i < caret; ++i)
        TF_FUZZ_EXPECT(text[i].isSpace());
    if (m.kind != TagMatch::Paired) return;
    TF_FUZZ_EXPECT(inText(m.partner, text));
    const MarkupTag a = TagAt(text, m.tag.start), b = TagAt(text, m.partner.start);
    TF_FUZZ_EXPECT(a.valid() && b.valid() && a.name == b.name && a.closing != b.closing);
    TF_FUZZ_EXPECT(a.closing ? m.partner.end <= m.tag.start : m.partner.start >= m.tag.end);
}

void complete(const QString& text, int caret, const CompletionOptions& o, int pick) {
    const CompletionContext c = CompletionContextAt(text, caret);
    TF_FUZZ_EXPECT(c.replaceStart >= 0 && c.replaceStart <= caret);
    TF_FUZZ_EXPECT(c.replaceEnd >= caret && c.replaceEnd <= text.size());
    const QStringList items = CompletionItems(c, o);
    if (c.kind == CompletionKind::None) TF_FUZZ_EXPECT(items.isEmpty());
    if (items.isEmpty()) return;
    const CompletionEdit e = ApplyCompletion(c, items[pick % items.size()], o);
    TF_FUZZ_EXPECT(e.start == c.replaceStart && e.end == c.replaceEnd && !e.text.isEmpty());
    const int length = int(text.size()) - (e.end - e.start) + int(e.text.size());
    TF_FUZZ_EXPECT(e.caret >= e.start && e.caret <= length);
    TF_FUZZ_EXPECT(e.finishedTag < 0 || text[e.finishedTag] == u'<');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const CompletionOptions o{in.Flag(), in.Flag()};
    const int pick = in.Int(0, 255);
    const int where = in.Int(0, 0xFFFF);
    const QString text = in.Text();
    const int caret = int(where % (text.size() + 1));
    scans(text);
    match(text, caret);
    complete(text, caret, o, pick);
    (void)RegionAt(text, caret);
    (void)TagAround(text, caret);
    return 0;
}
