/*
 * Each test makes a few Writer calls and compares the buffer, turned into hex text by ToHex, with
 * the expected MessagePack bytes. The first two tests cover the encodings, mostly at the sizes
 * where a wider form takes over. The others cover the buffer itself: what it keeps when it grows,
 * and what is left after it is cleared, taken, moved or shrunk.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "platform/msgpack/Reader.h"
#include "platform/msgpack/Writer.h"
#include "support/Hex.h"

using Platform::MsgPack::Timestamp;
using Platform::MsgPack::Writer;
using TestSupport::FromHex;
using TestSupport::ToHex;

namespace {

// hex must match the output of ToHex exactly, lower case with single spaces, because the two are
// compared as text. name is shown when a case fails.
struct WriteCase {
    const char* name;
    std::function<void(Writer&)> write;
    const char* hex;
};

std::string Written(const std::function<void(Writer&)>& write) {
    Writer w;
    write(w);
    return ToHex(w.Bytes());
}

// The prefix of what a call writes, for values whose body is long.
std::string WrittenPrefix(const std::function<void(Writer&)>& write, std::size_t n, std::size_t* total = nullptr) {
    Writer w;
    write(w);
    if (total != nullptr) {
        *total = w.Size();
    }
    // min keeps first() within the buffer: if too little was written, the caller sees a shorter
    // text and a failed comparison instead of an out-of-range span.
    return ToHex(w.Bytes().first(std::min(n, w.Size())));
}

}  // namespace

TEST(MsgPackWriter, ChoosesTheShortestFormAtEveryBoundary) {
    // Non-negative numbers take the unsigned forms, so 128 is cc 80 and not a signed 16-bit value.
    // Negative ones are two's complement: -33 is one below the fixint range and becomes d0 df,
    // since 256 - 33 = 223 = 0xdf. Floats keep their width even when whole. A timestamp of 1 s and
    // 500 ns uses the 64-bit form, which holds the nanoseconds above 34 bits of seconds: 500 * 4 =
    // 2000 = 0x7d0. At 2^34 s the seconds no longer fit there, and the 96-bit form takes over.
    const WriteCase cases[] = {
        {"zero", [](Writer& w) { w.WriteInteger(0); }, "00"},
        {"127 positive fixint", [](Writer& w) { w.WriteInteger(127); }, "7f"},
        {"128 uint8", [](Writer& w) { w.WriteInteger(128); }, "cc 80"},
        {"255 uint8", [](Writer& w) { w.WriteInteger(255); }, "cc ff"},
        {"256 uint16", [](Writer& w) { w.WriteInteger(256); }, "cd 01 00"},
        {"2018 uint16", [](Writer& w) { w.WriteInteger(2018); }, "cd 07 e2"},
        {"65535 uint16", [](Writer& w) { w.WriteInteger(65535); }, "cd ff ff"},
        {"65536 uint32", [](Writer& w) { w.WriteInteger(65536); }, "ce 00 01 00 00"},
        {"uint32 max", [](Writer& w) { w.WriteInteger(0xffffffffLL); }, "ce ff ff ff ff"},
        {"2^32 uint64", [](Writer& w) { w.WriteInteger(0x100000000LL); }, "cf 00 00 00 01 00 00 00 00"},
        {"uint64 max", [](Writer& w) { w.WriteUnsigned(std::numeric_limits<std::uint64_t>::max()); },
         "cf ff ff ff ff ff ff ff ff"},
        {"-1 negative fixint", [](Writer& w) { w.WriteInteger(-1); }, "ff"},
        {"-32 negative fixint", [](Writer& w) { w.WriteInteger(-32); }, "e0"},
        {"-33 int8", [](Writer& w) { w.WriteInteger(-33); }, "d0 df"},
        {"-128 int8", [](Writer& w) { w.WriteInteger(-128); }, "d0 80"},
        {"-129 int16", [](Writer& w) { w.WriteInteger(-129); }, "d1 ff 7f"},
        {"-32768 int16", [](Writer& w) { w.WriteInteger(-32768); }, "d1 80 00"},
        {"-32769 int32", [](Writer& w) { w.WriteInteger(-32769); }, "d2 ff ff 7f ff"},
        {"int32 min", [](Writer& w) { w.WriteInteger(std::numeric_limits<std::int32_t>::min()); }, "d2 80 00 00 00"},
        {"below int32 int64", [](Writer& w) { w.WriteInteger(-2147483649LL); }, "d3 ff ff ff ff 7f ff ff ff"},
        {"uint8 type still shortest", [](Writer& w) { w.Write(std::uint8_t{5}); }, "05"},
        {"nil", [](Writer& w) { w.WriteNil(); }, "c0"},
        {"false", [](Writer& w) { w.WriteBoolean(false); }, "c2"},
        {"true", [](Writer& w) { w.WriteBoolean(true); }, "c3"},
        {"integral float stays float 32", [](Writer& w) { w.WriteSingle(1.0f); }, "ca 3f 80 00 00"},
        {"zero float", [](Writer& w) { w.WriteSingle(0.0f); }, "ca 00 00 00 00"},
        {"float 32 fraction", [](Writer& w) { w.WriteSingle(-2.5f); }, "ca c0 20 00 00"},
        {"double is float 64", [](Writer& w) { w.WriteDouble(1.0); }, "cb 3f f0 00 00 00 00 00 00"},
        {"empty string", [](Writer& w) { w.WriteString(""); }, "a0"},
        {"fixstr", [](Writer& w) { w.WriteString("1.0"); }, "a3 31 2e 30"},
        {"empty bin", [](Writer& w) { w.WriteBinary({}); }, "c4 00"},
        {"bin 8", [](Writer& w) { const std::uint8_t b[] = {1, 2}; w.WriteBinary(b); }, "c4 02 01 02"},
        {"fixarray 0", [](Writer& w) { w.WriteArrayHeader(0); }, "90"},
        {"fixarray 15", [](Writer& w) { w.WriteArrayHeader(15); }, "9f"},
        {"array 16", [](Writer& w) { w.WriteArrayHeader(16); }, "dc 00 10"},
        {"905 elements", [](Writer& w) { w.WriteArrayHeader(905); }, "dc 03 89"},
        {"array 16 max", [](Writer& w) { w.WriteArrayHeader(65535); }, "dc ff ff"},
        {"array 32", [](Writer& w) { w.WriteArrayHeader(65536); }, "dd 00 01 00 00"},
        {"fixmap 15", [](Writer& w) { w.WriteMapHeader(15); }, "8f"},
        {"map 16", [](Writer& w) { w.WriteMapHeader(16); }, "de 00 10"},
        {"map 32", [](Writer& w) { w.WriteMapHeader(65536); }, "df 00 01 00 00"},
        {"fixext 1", [](Writer& w) { const std::uint8_t b[] = {9}; w.WriteExtension(5, b); }, "d4 05 09"},
        {"ext 8 of 3", [](Writer& w) { const std::uint8_t b[] = {1, 2, 3}; w.WriteExtension(5, b); },
         "c7 03 05 01 02 03"},
        {"timestamp 32", [](Writer& w) { w.WriteTimestamp(Timestamp{1, 0}); }, "d6 ff 00 00 00 01"},
        {"timestamp 32 max", [](Writer& w) { w.WriteTimestamp(Timestamp{0xffffffffLL, 0}); }, "d6 ff ff ff ff ff"},
        {"timestamp 64 for nanoseconds", [](Writer& w) { w.WriteTimestamp(Timestamp{1, 500}); },
         "d7 ff 00 00 07 d0 00 00 00 01"},
        {"timestamp 64 past 2^32 s", [](Writer& w) { w.WriteTimestamp(Timestamp{0x100000000LL, 0}); },
         "d7 ff 00 00 00 01 00 00 00 00"},
        {"timestamp 96 before 1970", [](Writer& w) { w.WriteTimestamp(Timestamp{-1, 0}); },
         "c7 0c ff 00 00 00 00 ff ff ff ff ff ff ff ff"},
        {"timestamp 96 past 2^34 s", [](Writer& w) { w.WriteTimestamp(Timestamp{std::int64_t{1} << 34, 7}); },
         "c7 0c ff 00 00 00 07 00 00 00 04 00 00 00 00"},
        {"nils", [](Writer& w) { w.WriteNils(3); }, "c0 c0 c0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Written(c.write), c.hex) << c.name;
    }
}

TEST(MsgPackWriter, LongStringsAndBinariesUseTheirWiderHeaders) {
    struct Case {
        std::size_t length;
        const char* stringHeader;
        const char* binaryHeader;
    };
    // Strings have a one-byte header up to 31 bytes, 0xa0 + 31 = 0xbf, while binaries start at two
    // bytes. From 32 on both widen at the same lengths, 256 and 65536.
    const Case cases[] = {
        {31, "bf", "c4 1f"},
        {32, "d9 20", "c4 20"},
        {255, "d9 ff", "c4 ff"},
        {256, "da 01 00", "c5 01 00"},
        {65535, "da ff ff", "c5 ff ff"},
        {65536, "db 00 01 00 00", "c6 00 01 00 00"},
    };
    for (const auto& c : cases) {
        const std::string text(c.length, 'x');
        const std::vector<std::uint8_t> bin(c.length, 7);
        // The hex text is decoded to learn the header's size: d9 20 is five characters but two
        // bytes.
        const std::size_t headerBytes = FromHex(c.stringHeader).size();
        std::size_t total = 0;
        // total is reused for both writes, so each size check must come before the next call. For
        // 65536 the string needs 5 + 65536 = 65541 bytes.
        EXPECT_EQ(WrittenPrefix([&](Writer& w) { w.WriteString(text); }, headerBytes, &total), c.stringHeader)
            << c.length;
        EXPECT_EQ(total, headerBytes + c.length);
        const std::size_t binHeaderBytes = FromHex(c.binaryHeader).size();
        EXPECT_EQ(WrittenPrefix([&](Writer& w) { w.WriteBinary(bin); }, binHeaderBytes, &total), c.binaryHeader)
            << c.length;
        EXPECT_EQ(total, binHeaderBytes + c.length);
    }
}

TEST(MsgPackWriter, AppendsAfterTheBytesItWasGivenAndHandsThemBack) {
    Writer w(std::vector<std::uint8_t>{0xaa});
    w.WriteNils(1000);
    w.WriteInteger(300);
    const auto bytes = w.TakeBytes();
    // One byte given, a thousand nils, and three for 300, which is cd 01 2c. A wrong size ends the
    // test here, before front and last need those bytes.
    ASSERT_EQ(bytes.size(), 1u + 1000u + 3u);
    EXPECT_EQ(bytes.front(), 0xaa);
    EXPECT_EQ(ToHex(std::span(bytes).last(3)), "cd 01 2c");
    EXPECT_EQ(w.Size(), 0u);
}

// Strings of every length from 0 to 299, each of its own letter, written one after another across
// the buffer's growths: every byte written before a growth is still in place after it.
TEST(MsgPackWriter, GrowingKeepsEveryByteWrittenBeforeIt) {
    Writer w;
    std::size_t growths = 0;
    for (std::size_t n = 0; n < 300; ++n) {
        const std::size_t capacity = w.Capacity();
        // Letters repeat after 26 lengths, but neighbours differ, so a string that ended up in its
        // neighbour's place would show.
        w.WriteString(std::string(n, static_cast<char>('a' + n % 26)));
        if (w.Capacity() != capacity) ++growths;
    }
    // The strings and their headers come to 45462 bytes. Only a lower bound on the growths is
    // checked, so the test does not depend on an exact growth factor.
    EXPECT_GE(growths, 5u) << "the writes crossed several growths";
    // Made after the last write, because a growth can move the buffer that the reader looks at.
    Platform::MsgPack::Reader reader(w.Bytes());
    for (std::size_t n = 0; n < 300; ++n) {
        ASSERT_EQ(reader.ReadString(), std::string(n, static_cast<char>('a' + n % 26))) << n;
    }
    EXPECT_EQ(reader.Position(), w.Size());
}

// A writer emptied by Clear or TakeBytes writes its next value into the buffer it already has.
TEST(MsgPackWriter, EmptiedItWritesTheNextValueIntoTheBufferItHas) {
    const std::function<void(Writer&)> empties[] = {[](Writer& w) { w.Clear(); }, [](Writer& w) { (void)w.TakeBytes(); }};
    for (const auto& empty : empties) {
        Writer w;
        w.WriteNils(1000);
        // Kept only for comparing addresses; an equal pointer and capacity below show that the
        // buffer was reused.
        const std::uint8_t* buffer = w.Bytes().data();
        const std::size_t capacity = w.Capacity();
        empty(w);
        EXPECT_EQ(w.Size(), 0u);
        w.WriteInteger(300);
        // 300 takes 3 bytes and 997 nils bring the size back to 1000, so the old capacity is
        // enough.
        w.WriteNils(997);
        EXPECT_EQ(w.Bytes().data(), buffer);
        EXPECT_EQ(w.Capacity(), capacity);
        ASSERT_EQ(w.Size(), 1000u);
        EXPECT_EQ(ToHex(w.Bytes().first(4)), "cd 01 2c c0");
    }
}

TEST(MsgPackWriter, AMovedWriterTakesItsBytesAndLeavesAnEmptyOne) {
    Writer from;
    from.WriteString("moved");
    Writer to(std::move(from));
    EXPECT_EQ(ToHex(to.Bytes()), "a5 6d 6f 76 65 64");
    // The moved-from writer has to be empty and ready for new writes, not merely destructible.
    EXPECT_EQ(from.Size(), 0u);
    from.WriteNil();
    EXPECT_EQ(ToHex(from.Bytes()), "c0");
    // Assignment replaces what to held: the string from before is gone, not followed by c0.
    to = std::move(from);
    EXPECT_EQ(ToHex(to.Bytes()), "c0");
    // Unlike Clear, Shrink gives up the capacity as well. The write after it has to start from no
    // buffer at all.
    to.Shrink();
    EXPECT_EQ(to.Size(), 0u);
    EXPECT_EQ(to.Capacity(), 0u);
    to.WriteBoolean(true);
    EXPECT_EQ(ToHex(to.Bytes()), "c3");
}
