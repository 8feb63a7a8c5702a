// The small text rules and pure builders that take what a user typed: attribute value
// runs, one-pass replacement, file patterns, link history, lenient numbers, colour
// values, quick tags and line indenting. None may crash, hang or break its promise.
#include "core/engine/filepatterns.h"
#include "core/engine/generic.h"
#include "core/engine/linkhistory.h"
#include "editor/engine/colornames.h"
#include "editor/engine/editrules.h"
#include "fuzzinput.h"
#include "mainwindow/engine/quicktags.h"

#include <QDateTime>

using namespace tf;

namespace {

// Builds up to eight matches in rising order that never overlap: each starts at or after `at`,
// runs no further than the text's end, and moves `at` to its end, or one byte on for an empty
// match. For a 10-byte text, a match at 3 with length 0 sets `at` to 4.
void replaceMatches(fuzz::Input& in) {
    const QByteArray text = in.Piece();
    const QByteArray replacement = in.Piece();
    const bool withStyles = in.Flag();
    QByteArray styles;
    // One style byte per text byte when styles are tested, otherwise none at all.
    if (withStyles) styles = QByteArray(text.size(), 'a');
    QVector<ByteMatch> matches;
    int at = 0;
    const int count = in.Int(0, 8);
    for (int i = 0; i < count && at < text.size(); ++i) {
        const int start = at + in.Int(0, int(text.size()) - at);
        const int length = in.Int(0, int(text.size()) - start);
        // start can equal the text's size when the draw takes the whole remaining range; such a
        // match is dropped rather than passed on.
        if (start >= text.size()) break;
        matches.append({start, length});
        at = start + std::max(1, length);
    }
    int removed = 0;
    for (const ByteMatch& m : matches)
        removed += m.length;
    const ReplacedText r = ReplaceMatches(text, styles, matches, replacement);
    // Each match's bytes go and one copy of the replacement comes in. For 10 bytes, matches of
    // length 2 and 0, and a 3-byte replacement: 10 - 2 + 2 * 3 = 14.
    TF_FUZZ_EXPECT(r.text.size() == text.size() - removed + matches.size() * replacement.size());
    // Styles must track the new text's length when they were given, and stay empty when they were
    // not.
    TF_FUZZ_EXPECT(withStyles ? r.styles.size() == r.text.size() : r.styles.isEmpty());
}

// Draws every command up to Table and lets level and the counts run from -2, so zero and negative
// values reach the builder; the caret and the selection must both lie inside the built text.
void quickTag(fuzz::Input& in) {
    QuickTagOptions o;
    o.command = QuickTag(in.Int(0, int(QuickTag::Table)));
    o.upperCase = in.Flag();
    o.level = in.Int(-2, 9);
    o.closingParTag = in.Flag();
    o.items = in.Int(-2, 40);
    o.rows = in.Int(-2, 40);
    o.columns = in.Int(-2, 40);
    o.selected = in.Text();
    o.emailAddress = in.Text();
    const QuickTagResult r = BuildQuickTag(o);
    const int length = int(r.text.size());
    TF_FUZZ_EXPECT(r.caret >= 0 && r.caret <= length);
    TF_FUZZ_EXPECT(r.selLength >= 0 && r.selStart >= 0 && r.selStart + r.selLength <= length);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    // Nine cases; draw 8 falls to the default.
    switch (in.Int(0, 8)) {
    case 0: {
        const QString run = in.Text();
        const int n = UnquotedValueLength(run);
        TF_FUZZ_EXPECT(n >= 0 && n <= run.size());
        break;
    }
    case 1:
        replaceMatches(in);
        break;
    case 2: {
        const QString name = in.Text();
        const QString pattern = in.Text();
        (void)MatchesFilePattern(name, pattern);
        (void)MatchesAnyPattern(name, SplitPatterns(pattern));
        break;
    }
    case 3: {
        const QStringList entries = ParseLinkHistory(in.Text());
        for (const QString& e : entries)
            TF_FUZZ_EXPECT(!e.contains(u'\n'));
        break;
    }
    case 4: {
        const QString text = in.Text();
        const bool sign = in.Flag();
        (void)LenientInt(text, sign);
        (void)LenientNumber(text, sign);
        (void)QuickCountFromAnswer(text, nullptr);
        bool ok = false;
        (void)QuickCountFromAnswer(text, &ok);
        break;
    }
    case 5: {
        const QString typed = in.Text();
        const QString v = ColorValue(typed, in.Flag());
        // The colour value comes back either without outer whitespace or starting with '#'.
        TF_FUZZ_EXPECT(v == v.trimmed() || v.startsWith(u'#'));
        (void)ColorHint(typed);
        break;
    }
    case 6:
        quickTag(in);
        break;
    case 7: {
        const QString text = in.Text();
        const QString prefix = in.Text();
        (void)IndentLines(text, prefix);
        int last = 0;
        const QString find = in.Text();
        const int n = CountOccurrences(text, find, &last);
        // last is only checked when something was found, and must then lie between 1 and the
        // text's length.
        TF_FUZZ_EXPECT(n >= 0 && (n == 0 || (last >= 1 && last <= text.size())));
        break;
    }
    // Case 8: each call is only required not to crash or hang.
    default: {
        const QString text = in.Text();
        (void)IsValidEmail(text);
        (void)IsValidFileName(text);
        (void)TrimSpaces(text);
        (void)MissingDataText(text, in.Text());
        (void)StripExtension(text);
        (void)UrlFileNameOf(text);
        break;
    }
    }
    return 0;
}
