// The record format: every typed read over any bytes, and the round trip of
// the values read, each written back in the form it was read in.
#include <vector>

#include "FuzzSupport.h"
#include "store/RecordFormat.h"

using namespace dorkat;

namespace {

std::vector<FieldValue> ReadAll(std::string_view bytes) {
    std::vector<FieldValue> out;
    RecordReader r(bytes);
    FieldValue v;
    while (r.Next(v)) out.push_back(v);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);

    // The typed reads in turn, as the stores call them.
    RecordReader typed(bytes);
    for (int k = 0; !typed.AtEnd(); ++k) {
        std::string text;
        long n = 0;
        int i = 0;
        TextOrNumber tn;
        Date d;
        switch (k % 5) {
            case 0:
                typed.ReadText(text);
                break;
            case 1:
                typed.ReadInt(n);
                break;
            case 2:
                typed.ReadInt16(i);
                break;
            case 3:
                typed.ReadTextOrNumber(tn);
                break;
            case 4:
                if (typed.ReadDate(d)) FUZZ_CHECK(d.IsValid());
                break;
        }
    }

    // Each value on a line of its own, written in its form, reads the same.
    const auto values = ReadAll(bytes);
    RecordWriter w;
    for (const auto& v : values) w.Field(v).End();
    FUZZ_CHECK(ReadAll(w.Str()) == values);

    // A value held as text or number is written back so that it is held the same.
    for (const auto& v : values) {
        const TextOrNumber held = TextOrNumber::From(v);
        RecordWriter back;
        back.Value(held).End();
        RecordReader again(back.Str());
        TextOrNumber reread;
        FUZZ_CHECK(again.ReadTextOrNumber(reread));
        FUZZ_CHECK(reread == held);
    }
    return 0;
}
