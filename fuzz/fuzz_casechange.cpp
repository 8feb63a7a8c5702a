// Tag case conversion over any text: the text keeps its length, only the reported
// runs change, only letters change, and converting twice changes nothing more.
#include "editor/engine/casechange.h"
#include "fuzzinput.h"

using namespace tf;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const bool upper = in.Flag();
    const QString text = QString::fromUtf8(in.Rest());
    const CaseChangeResult r = ChangeTagCaseText(text, upper);
    TF_FUZZ_EXPECT(r.text.size() == text.size());
    QVector<bool> inRun(text.size(), false);
    int previousEnd = 0;
    for (const CaseRange& c : r.changed) {
        TF_FUZZ_EXPECT(c.start >= previousEnd && c.length > 0);
        TF_FUZZ_EXPECT(c.start + c.length <= text.size());
        for (int i = c.start; i < c.start + c.length; ++i)
            inRun[i] = true;
        previousEnd = c.start + c.length;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (r.text[i] == text[i]) continue;
        TF_FUZZ_EXPECT(inRun[i]);
        TF_FUZZ_EXPECT(r.text[i].toLower() == text[i].toLower() ||
                       r.text[i].toUpper() == text[i].toUpper());
    }
    const CaseChangeResult again = ChangeTagCaseText(r.text, upper);
    TF_FUZZ_EXPECT(again.text == r.text);
    return 0;
}
