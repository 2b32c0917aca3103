/*
 * Checks the MessagePack Writer and Reader against msgpack-cxx, so that a mistake shared by both
 * cannot cancel out as it could in a round trip through the pair. One test writes here and decodes
 * with the library, the other packs with the library and reads here. Values lie back to back with
 * no index, so reading must follow the exact writing order. Fixed random seeds make every run use
 * the same data.
 */
#include <gtest/gtest.h>

#include <msgpack.hpp>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "platform/msgpack/Reader.h"
#include "platform/msgpack/Writer.h"

using Platform::MsgPack::Reader;
using Platform::MsgPack::Timestamp;
using Platform::MsgPack::Writer;

namespace {

// Decodes one object starting at offset and moves offset past it, so repeated calls walk through
// the buffer. The returned handle owns the memory of nested arrays and maps, so it must stay alive
// while they are read.
msgpack::object_handle Unpack(std::span<const std::uint8_t> bytes, std::size_t& offset) {
    return msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size(), offset);
}

}  // namespace

// What the writer produces, msgpack-cxx reads back as the same values and kinds.
TEST(MsgPackIndependentDecoder, ReadsWhatTheWriterWrote) {
    std::mt19937_64 rng(11);
    // Values on both sides of the points where the encoding changes width, such as 127 and 128 or
    // -32 and -33, plus the 64-bit extremes.
    std::vector<std::int64_t> integers = {0,      127,    128,   255,   256,   65535, 65536, 0xffffffffLL,
                                          -1,     -32,    -33,   -128,  -129,  -32768, -32769,
                                          std::numeric_limits<std::int64_t>::min(),
                                          std::numeric_limits<std::int64_t>::max()};
    for (int i = 0; i < 200; ++i) {
        // Shifting by a random 0 to 63 bits spreads the magnitudes; unshifted 64-bit values would
        // almost all need the widest encoding.
        integers.push_back(static_cast<std::int64_t>(rng()) >> (rng() % 64));
    }
    // The lengths straddle the string header sizes: 31 is the longest that fits in the type byte,
    // while 300 and 70000 need 16-bit and 32-bit lengths.
    const std::string texts[] = {"", "x", std::string(31, 'a'), std::string(32, 'b'), std::string(300, 'c'),
                                 std::string(70000, 'd'), "\xc3\xa9t\xc3\xa9"};
    // The seconds include a negative value and values past 2^34, which do not fit the two shorter
    // timestamp encodings.
    const Timestamp stamps[] = {{0, 0}, {1700000000, 0}, {1700000000, 123456700}, {-62135596800, 0},
                                {253402300799, 999999900}, {(std::int64_t{1} << 34) + 5, 1}};

    Writer w;
    for (auto v : integers) w.WriteInteger(v);
    for (const auto& t : texts) w.WriteString(t);
    w.WriteSingle(1.0f);
    w.WriteSingle(-0.15625f);
    w.WriteDouble(3.0);
    for (const auto& s : stamps) w.WriteTimestamp(s);
    // More than 15 elements, so the count no longer fits in the type byte.
    w.WriteArrayHeader(20);
    for (int i = 0; i < 20; ++i) w.WriteNil();
    w.WriteMapHeader(2);
    w.WriteString("k");
    w.WriteBoolean(true);
    w.WriteInteger(5);
    w.WriteBoolean(false);
    const auto bytes = w.TakeBytes();

    std::size_t off = 0;
    for (auto v : integers) {
        auto h = Unpack(bytes, off);
        // Stops at the first mismatch, because after a wrong value the later reads say little.
        ASSERT_EQ(h.get().as<std::int64_t>(), v);
    }
    for (const auto& t : texts) {
        auto h = Unpack(bytes, off);
        ASSERT_EQ(h.get().type, msgpack::type::STR);
        EXPECT_EQ(h.get().as<std::string>(), t);
    }
    {
        auto h = Unpack(bytes, off);
        // The kind is checked apart from the value, since as<float>() also converts from other
        // numeric kinds.
        EXPECT_EQ(h.get().type, msgpack::type::FLOAT32);
        EXPECT_EQ(h.get().as<float>(), 1.0f);
        h = Unpack(bytes, off);
        EXPECT_EQ(h.get().type, msgpack::type::FLOAT32);
        EXPECT_EQ(h.get().as<float>(), -0.15625f);
        h = Unpack(bytes, off);
        // 3.0 would fit a float or an integer exactly, yet it must stay a double.
        EXPECT_EQ(h.get().type, msgpack::type::FLOAT64);
        EXPECT_EQ(h.get().as<double>(), 3.0);
    }
    for (const auto& s : stamps) {
        auto h = Unpack(bytes, off);
        const auto ts = h.get().as<timespec>();
        EXPECT_EQ(ts.tv_sec, s.Seconds);
        EXPECT_EQ(ts.tv_nsec, static_cast<long>(s.Nanoseconds));
    }
    {
        auto h = Unpack(bytes, off);
        ASSERT_EQ(h.get().type, msgpack::type::ARRAY);
        ASSERT_EQ(h.get().via.array.size, 20u);
        for (std::uint32_t i = 0; i < 20; ++i) EXPECT_TRUE(h.get().via.array.ptr[i].is_nil());
        h = Unpack(bytes, off);
        ASSERT_EQ(h.get().type, msgpack::type::MAP);
        EXPECT_EQ(h.get().via.map.ptr[0].key.as<std::string>(), "k");
        EXPECT_TRUE(h.get().via.map.ptr[0].val.as<bool>());
        EXPECT_EQ(h.get().via.map.ptr[1].key.as<int>(), 5);
    }
    // The decoder must end exactly at the last byte, with nothing extra written.
    EXPECT_EQ(off, bytes.size());
}

// And what msgpack-cxx packs, the reader reads.
TEST(MsgPackIndependentDecoder, ReaderReadsWhatMsgPackCxxPacked) {
    std::mt19937_64 rng(5);
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> pk(buffer);
    std::vector<std::int64_t> integers;
    for (int i = 0; i < 300; ++i) {
        integers.push_back(static_cast<std::int64_t>(rng()) >> (rng() % 64));
        pk.pack(integers.back());
    }
    pk.pack(std::string(1000, 'q'));
    pk.pack_array(3);
    pk.pack_nil();
    pk.pack(true);
    pk.pack(std::map<std::string, int>{{"a", 1}});
    timespec ts{1234567890, 5};
    pk.pack(ts);

    // The span only views the sbuffer, so packing has to be finished first: a later pack could
    // reallocate the bytes under the reader.
    Reader r(std::span(reinterpret_cast<const std::uint8_t*>(buffer.data()), buffer.size()));
    for (auto v : integers) ASSERT_EQ(r.ReadInt64(), v);
    EXPECT_EQ(r.ReadString(), std::string(1000, 'q'));
    // One call must pass the whole array, including the map nested in it; stopping early would
    // make the timestamp read start on the wrong value.
    r.Skip();
    EXPECT_EQ(r.ReadTimestamp(), (Timestamp{1234567890, 5}));
    EXPECT_TRUE(r.AtEnd());
}
