// Document files: whatever the bytes, decoding gives text that encodes back in the
// file's own format and decodes to the same text and format again.
#include "core/engine/textcodec.h"
#include "fuzzinput.h"

using namespace tf;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DecodedText first = DecodeFileBytes(bytes);
    const QByteArray encoded = EncodeFileText(first.text, first.format);
    const DecodedText second = DecodeFileBytes(encoded);
    TF_FUZZ_EXPECT(second.text == first.text);
    TF_FUZZ_EXPECT(second.format.encoding == first.format.encoding);
    TF_FUZZ_EXPECT(second.format.lineEnds == first.format.lineEnds);
    return 0;
}
