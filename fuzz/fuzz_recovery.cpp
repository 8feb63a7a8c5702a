// Recovery records: no bytes make the reader fail other than by refusing them, and a
// record it accepts writes back to one it reads the same.
#include "core/engine/recovery.h"
#include "fuzzinput.h"

using namespace tf;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    RecoveryRecord r;
    if (!DecodeRecoveryRecord(bytes, r)) return 0;
    RecoveryRecord back;
    TF_FUZZ_EXPECT(DecodeRecoveryRecord(EncodeRecoveryRecord(r), back));
    TF_FUZZ_EXPECT(back.path == r.path && back.caption == r.caption && back.text == r.text);
    TF_FUZZ_EXPECT(back.caret == r.caret && back.saved == r.saved);
    TF_FUZZ_EXPECT(back.format.encoding == r.format.encoding &&
                   back.format.lineEnds == r.format.lineEnds);
    return 0;
}
