// Arbitrary bytes through the reader: stepping over values, decoding them untyped, and writing
// them back, and keeping one opaque. Every failure must be a DecodeError; what decodes must write back stably.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/msgpack/DecodeError.h"
#include "platform/msgpack/Reader.h"
#include "platform/msgpack/Value.h"
#include "platform/msgpack/Writer.h"

using Platform::MsgPack::DecodeError;
using Platform::MsgPack::Reader;
using Platform::MsgPack::Value;
using Platform::MsgPack::Writer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);

    std::size_t skipped = 0;
    // Whether the first value alone could not be stepped over; the values after it may still fail.
    bool firstSkipFailed = true;
    try {
        Reader r(bytes);
        r.Skip();
        skipped = r.Position();
        firstSkipFailed = false;
        while (!r.AtEnd()) {
            r.Skip();
        }
    } catch (const DecodeError&) {
    }

    // One opaque value is exactly the bytes one skip steps over, and writes back as them.
    try {
        Reader r(bytes);
        const std::span<const std::uint8_t> raw = r.ReadRaw();
        if (firstSkipFailed || raw.size() != skipped || raw.data() != bytes.data()) {
            std::abort();
        }
        Writer w;
        w.WriteRaw(raw);
        const std::vector<std::uint8_t> back = w.TakeBytes();
        if (!std::equal(back.begin(), back.end(), raw.begin(), raw.end())) {
            std::abort();
        }
    } catch (const DecodeError&) {
        if (!firstSkipFailed) {
            std::abort();
        }
    }

    try {
        Reader r(bytes);
        const Value v = Value::Read(r);
        // Skipping and decoding agree on where the first value ends.
        if (r.Position() != skipped && !firstSkipFailed) {
            std::abort();
        }
        Writer w;
        v.Write(w);
        const std::vector<std::uint8_t> once = w.TakeBytes();
        Reader again(once);
        const Value back = Value::Read(again);
        Writer w2;
        back.Write(w2);
        if (!again.AtEnd() || w2.TakeBytes() != once) {
            std::abort();
        }
    } catch (const DecodeError&) {
    }
    return 0;
}
