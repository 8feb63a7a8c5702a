// Recovery records and edit journals: no bytes make a reader fail other than by
// refusing them; what a reader accepts writes back to what it reads the same; a
// journal replays onto a base without ever leaving the text, whatever its entries say.
#include "core/engine/journal.h"
#include "core/engine/recovery.h"
#include "fuzzinput.h"

using namespace tf;

namespace {

void oldRecord(const QByteArray& bytes) {
    RecoveryRecord r;
    if (!DecodeRecoveryRecord(bytes, r)) return;
    RecoveryRecord back;
    TF_FUZZ_EXPECT(DecodeRecoveryRecord(EncodeRecoveryRecord(r), back));
    TF_FUZZ_EXPECT(back.path == r.path && back.caption == r.caption && back.text == r.text);
    TF_FUZZ_EXPECT(back.caret == r.caret && back.saved == r.saved);
    TF_FUZZ_EXPECT(back.format.encoding == r.format.encoding &&
                   back.format.lineEnds == r.format.lineEnds);
}

void base(const QByteArray& bytes) {
    JournalState s;
    if (!DecodeJournalBase(bytes, s)) return;
    JournalState back;
    TF_FUZZ_EXPECT(DecodeJournalBase(EncodeJournalBase(s), back));
    TF_FUZZ_EXPECT(back.text == s.text && back.seq == s.seq && back.caret == s.caret);
    TF_FUZZ_EXPECT(back.fields == s.fields && back.saved == s.saved);
}

bool sameEntry(const JournalEntry& a, const JournalEntry& b) {
    if (a.seq != b.seq || a.time != b.time || a.caret != b.caret || a.hasFields != b.hasFields ||
        (a.hasFields && !(a.fields == b.fields)) || a.edits.size() != b.edits.size())
        return false;
    for (qsizetype i = 0; i < a.edits.size(); ++i)
        if (a.edits[i].pos != b.edits[i].pos || a.edits[i].removed != b.edits[i].removed ||
            a.edits[i].inserted != b.edits[i].inserted)
            return false;
    return true;
}

// A journal's entries after a base text: the replay keeps to the text's bounds, and
// every entry read writes back to one that reads the same.
void journal(tf::fuzz::Input& in) {
    JournalState start;
    start.text = in.Piece();
    JournalReplay replay(start);
    qint64 length = start.text.size();
    const QByteArray bytes = in.Rest();
    QByteArrayView rest = bytes;
    while (!rest.isEmpty()) {
        JournalEntry e;
        qsizetype used = 0;
        if (DecodeJournalEntry(rest, e, used) != EntryRead::Ok) break;
        TF_FUZZ_EXPECT(used > 0 && used <= rest.size());
        JournalEntry back;
        qsizetype backUsed = 0;
        TF_FUZZ_EXPECT(DecodeJournalEntry(EncodeJournalEntry(e), back, backUsed) == EntryRead::Ok);
        TF_FUZZ_EXPECT(sameEntry(back, e));
        rest = rest.sliced(used);
        // Entries out of sequence are numbered on, so that their changes are tried.
        e.seq = replay.Seq() + 1;
        qint64 after = length;
        bool fits = true;
        for (const TextEdit& t : e.edits) {
            fits = fits && t.pos <= after && t.removed <= after - t.pos;
            if (fits) after += t.inserted.size() - t.removed;
        }
        TF_FUZZ_EXPECT(replay.Apply(e) == fits);
        if (fits) length = after;
    }
    TF_FUZZ_EXPECT(replay.Take().text.size() == length);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tf::fuzz::Input in(data, size);
    switch (in.Byte() % 3) {
    case 0:
        oldRecord(in.Rest());
        break;
    case 1:
        base(in.Rest());
        break;
    default:
        journal(in);
        break;
    }
    return 0;
}
