/*
 * Hand-written MessagePack bytes go through FromHex into a Reader, and the tests compare the typed
 * reads, skips, positions and errors that come out. A read moves its reader forward, so an input
 * that is checked in two ways gets a fresh reader for each. Malformed, truncated or too deeply
 * nested input has to surface as a DecodeError. The last tests write a Value back through Writer
 * and render bytes as JSON.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "platform/msgpack/DecodeError.h"
#include "platform/msgpack/Json.h"
#include "platform/msgpack/Reader.h"
#include "platform/msgpack/Value.h"
#include "platform/msgpack/Writer.h"
#include "support/Hex.h"

using Platform::MsgPack::DecodeError;
using Platform::MsgPack::Reader;
using Platform::MsgPack::Timestamp;
using Platform::MsgPack::Value;
using Platform::MsgPack::Writer;
using TestSupport::FromHex;

namespace {

// Each target stands for one read call in ReadAs. The same bytes can pass for one target and fail
// for another: c0 is refused as String but accepted as NullableString.
enum class Target { Int32, Int64, UInt32, Single, Double, Boolean, String, NullableString };

struct AcceptCase {
    const char* hex;
    Target target;
    bool accepted;
    // The text targets store the length in bytes here, or -1 for nil. Refused rows hold 0, which
    // is not compared.
    double value;  // the number read (1 for true), when accepted
};

// Folds each typed result into a double so that one table can serve all targets; the integers in
// the table convert exactly. A DecodeError passes straight through to the caller, which is how
// refused rows are seen.
double ReadAs(Reader& r, Target t) {
    switch (t) {
        case Target::Int32: return r.ReadInt32();
        case Target::Int64: return static_cast<double>(r.ReadInt64());
        case Target::UInt32: return r.ReadInteger<std::uint32_t>();
        case Target::Single: return r.ReadSingle();
        case Target::Double: return r.ReadDouble();
        case Target::Boolean: return r.ReadBoolean() ? 1 : 0;
        case Target::String: return static_cast<double>(r.ReadString().size());
        case Target::NullableString: {
            const auto s = r.ReadNullableString();
            return s ? static_cast<double>(s->size()) : -1;
        }
    }
    return 0;
}

}  // namespace

TEST(MsgPackReader, AppliesTheAcceptanceRuleOfEachMemberType) {
    // Some rows fail by form and some by range. d3 with the value 1 would fit an Int32 but is
    // refused because the form is 64-bit, while ce 80 00 00 00 has an allowed form and is refused
    // because 2147483648 is one above the maximum. The same four bytes behind d2 are signed and
    // give -2147483648.
    const AcceptCase cases[] = {
        // 32-bit integers: fixints and the 8, 16, 32-bit forms; never the 64-bit ones.
        {"05", Target::Int32, true, 5},
        {"e0", Target::Int32, true, -32},
        {"cc ff", Target::Int32, true, 255},
        {"cd ff ff", Target::Int32, true, 65535},
        {"ce 7f ff ff ff", Target::Int32, true, 2147483647},
        {"ce 80 00 00 00", Target::Int32, false, 0},
        {"d0 80", Target::Int32, true, -128},
        {"d1 80 00", Target::Int32, true, -32768},
        {"d2 80 00 00 00", Target::Int32, true, -2147483648.0},
        {"d3 00 00 00 00 00 00 00 01", Target::Int32, false, 0},
        {"cf 00 00 00 00 00 00 00 01", Target::Int32, false, 0},
        {"c0", Target::Int32, false, 0},
        {"c2", Target::Int32, false, 0},
        {"ca 3f 80 00 00", Target::Int32, false, 0},
        {"a1 31", Target::Int32, false, 0},
        // 64-bit integers: every form, within range.
        {"d3 ff ff ff ff ff ff ff fe", Target::Int64, true, -2},
        {"cf 00 00 00 01 00 00 00 00", Target::Int64, true, 4294967296.0},
        {"cf 80 00 00 00 00 00 00 00", Target::Int64, false, 0},
        {"ce ff ff ff ff", Target::Int64, true, 4294967295.0},
        // Unsigned targets refuse negative values.
        {"ff", Target::UInt32, false, 0},
        {"ce ff ff ff ff", Target::UInt32, true, 4294967295.0},
        // float: float 32 or any integer, never float 64.
        {"ca 40 20 00 00", Target::Single, true, 2.5},
        {"07", Target::Single, true, 7},
        {"d1 ff 00", Target::Single, true, -256},
        {"cf 00 00 00 00 00 00 00 03", Target::Single, true, 3},
        {"cb 3f f0 00 00 00 00 00 00", Target::Single, false, 0},
        {"c0", Target::Single, false, 0},
        // double: either float, any integer.
        {"cb 3f f0 00 00 00 00 00 00", Target::Double, true, 1},
        {"ca 3f 80 00 00", Target::Double, true, 1},
        {"d0 fe", Target::Double, true, -2},
        // booleans: only false and true.
        {"c2", Target::Boolean, true, 0},
        {"c3", Target::Boolean, true, 1},
        {"00", Target::Boolean, false, 0},
        {"c0", Target::Boolean, false, 0},
        // texts: any str form; nil only where the text may be null.
        {"a0", Target::String, true, 0},
        {"d9 02 61 62", Target::String, true, 2},
        {"da 00 01 61", Target::String, true, 1},
        {"db 00 00 00 01 61", Target::String, true, 1},
        {"c4 01 61", Target::String, false, 0},
        {"c0", Target::String, false, 0},
        {"05", Target::String, false, 0},
        {"c0", Target::NullableString, true, -1},
        {"a2 6f 6b", Target::NullableString, true, 2},
        {"90", Target::NullableString, false, 0},
    };
    for (const auto& c : cases) {
        // The reader works on this buffer without owning it, so the bytes need a name and must
        // outlive r.
        const auto bytes = FromHex(c.hex);
        Reader r(bytes);
        if (c.accepted) {
            EXPECT_DOUBLE_EQ(ReadAs(r, c.target), c.value) << c.hex;
            EXPECT_TRUE(r.AtEnd()) << c.hex;
        } else {
            EXPECT_THROW(ReadAs(r, c.target), DecodeError) << c.hex;
        }
    }
}

TEST(MsgPackReader, SkipsOneWholeValueOfEveryKind) {
    // Each value is followed by the marker 0x2a, which must be the next thing read.
    const char* values[] = {
        "c0", "c3", "7f", "e5", "cc 01", "cd 00 01", "ce 00 00 00 01", "cf 00 00 00 00 00 00 00 01",
        "d0 01", "d1 00 01", "d2 00 00 00 01", "d3 00 00 00 00 00 00 00 01", "ca 00 00 00 00",
        "cb 00 00 00 00 00 00 00 00", "a3 61 62 63", "d9 01 61", "da 00 01 61", "db 00 00 00 01 61",
        "c4 01 00", "c5 00 01 00", "c6 00 00 00 01 00", "d4 01 00", "d5 01 00 00", "d6 ff 00 00 00 00",
        "d7 ff 00 00 00 00 00 00 00 00", "d8 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
        "c7 01 05 00", "c8 00 01 05 00", "c9 00 00 00 01 05 00",
        "90", "80", "93 01 a1 61 c0", "dc 00 02 01 02", "dd 00 00 00 01 c0",
        "82 01 92 01 81 a1 6b 90 a1 62 c3", "de 00 01 01 02", "df 00 00 00 01 01 02",
        "91 91 91 91 90",
        // Runs of nils that end a container, fill one, stand between values, or close several
        // levels at once.
        "93 c0 c0 c0", "94 01 c0 c0 02", "92 92 c0 c0 c0", "93 c0 91 c0 c0", "92 91 92 c0 c0 c0",
        "81 c0 c0", "82 c0 c0 01 c0",
    };
    for (const char* hex : values) {
        auto bytes = FromHex(hex);
        // 0x2a is the one-byte integer 42. A skip that stopped early would leave a byte unread,
        // and one that went too far would leave no marker to read. In 92 91 92 c0 c0 c0 the first
        // two nils close the inner array and the one around it, and the third closes the
        // outermost.
        bytes.push_back(0x2a);
        Reader r(bytes);
        r.Skip();
        EXPECT_EQ(r.ReadInt32(), 42) << hex;
        EXPECT_TRUE(r.AtEnd()) << hex;
    }
}

// A run of nils is stepped over at once, never past the count asked for nor past the end.
TEST(MsgPackReader, SkipsRunsOfNils) {
    // count is the most the call may step over and skipped is what it returns. With c0 c0 c0 2a a
    // limit of 10 gives 3, because 2a ends the run, and a limit of 2 gives 2. Empty input gives 0
    // and no error.
    const struct {
        const char* hex;
        std::size_t count;
        std::size_t skipped;
    } cases[] = {{"c0 c0 c0 2a", 10, 3}, {"c0 c0 c0 2a", 2, 2}, {"2a c0", 5, 0}, {"c0 c0", 5, 2}, {"", 3, 0},
                 {"c0 c2 c0", 3, 1}};
    for (const auto& c : cases) {
        const auto bytes = FromHex(c.hex);
        Reader r(bytes);
        EXPECT_EQ(r.SkipNils(c.count), c.skipped) << c.hex;
        EXPECT_EQ(r.Position(), c.skipped) << c.hex;
    }
}

TEST(MsgPackReader, EveryTruncationOfAValueIsADecodeError) {
    Writer w;
    w.WriteArrayHeader(6);
    w.WriteString(std::string(40, 's'));
    w.WriteInteger(-70000);
    w.WriteSingle(1.5f);
    // Negative seconds need the 96-bit form, so some cuts fall inside a 15-byte extension.
    w.WriteTimestamp(Timestamp{-5, 9});
    w.WriteMapHeader(1);
    w.WriteInteger(1);
    w.WriteBinary(std::vector<std::uint8_t>(3, 1));
    w.WriteUnsigned(std::numeric_limits<std::uint64_t>::max());
    const auto full = w.TakeBytes();
    {
        // The whole buffer has to decode first, otherwise the failures below would say nothing
        // about truncation.
        Reader r(full);
        r.Skip();
        EXPECT_TRUE(r.AtEnd());
    }
    // n starts at 0, so empty input counts as a truncation, and it stops one byte short of the
    // full value.
    for (std::size_t n = 0; n < full.size(); ++n) {
        Reader skip{std::span(full).first(n)};
        EXPECT_THROW(skip.Skip(), DecodeError) << n;
        Reader untyped{std::span(full).first(n)};
        EXPECT_THROW(Value::Read(untyped), DecodeError) << n;
    }
}

TEST(MsgPackReader, RefusesLengthsBeyondTheRemainingBytesBeforeReadingOn) {
    // Every value takes at least one byte, so an element count above the bytes left can be refused
    // from the header alone. A map needs twice its entry count: 81 announces one entry, which is
    // two values, and only one byte follows.
    const char* cases[] = {
        "dd ff ff ff ff c0",     // 4 billion elements
        "dc 00 03 c0 c0",        // one element short
        "df ff ff ff ff c0 c0",  // 4 billion entries
        "81 c0",                 // a map entry needs two values
        "db ff ff ff ff 61",     // string of 4 GiB
        "d9 05 61 62",
        "c6 7f ff ff ff 00",
        "c9 ff ff ff ff 01 00",
        "a5 61 62",              // short text of 5 bytes with 2 left
        "93 c0",                 // short array of 3 with one byte left
        "d7 ff 00 00",           // 8-byte fixed extension with 2 left
        "d4 01",                 // 1-byte fixed extension without its byte
    };
    for (const char* hex : cases) {
        const auto bytes = FromHex(hex);
        Reader r(bytes);
        EXPECT_THROW(r.Skip(), DecodeError) << hex;
        Reader header(bytes);
        try {
            switch (header.PeekType()) {
                case Platform::MsgPack::ValueType::Array: header.ReadArrayHeader(); break;
                case Platform::MsgPack::ValueType::Map: header.ReadMapHeader(); break;
                case Platform::MsgPack::ValueType::String: header.ReadString(); break;
                case Platform::MsgPack::ValueType::Binary: header.ReadBinary(); break;
                default: header.ReadExtension(); break;
            }
            ADD_FAILURE() << "header accepted: " << hex;
        } catch (const DecodeError& e) {
            // The error points at the first byte of the refused value, not at the place where the
            // bytes ran out.
            EXPECT_EQ(e.Offset(), 0u) << hex;
        }
    }
}

TEST(MsgPackReader, NestingBeyondTheDepthLimitIsADecodeError) {
    // Builds depth openers around an empty array. 0x90 is a container too, so the result has depth
    // + 1 levels.
    const auto nested = [](std::size_t depth, std::uint8_t opener) {
        std::vector<std::uint8_t> bytes(depth, opener);
        bytes.push_back(0x90);
        return bytes;
    };
    for (std::uint8_t opener : {std::uint8_t{0x91}, std::uint8_t{0x81}}) {
        // A map entry here is the nested value as key and one more value after it.
        const std::size_t limit = Reader::DefaultMaxDepth;
        // limit - 1 openers plus the empty array make exactly limit levels, which must still be
        // accepted; one more opener must be refused.
        auto ok = nested(limit - 1, opener);
        auto deep = nested(limit, opener);
        if (opener == 0x81) {
            // Each 0x81 holds one entry whose key is the next level, so it still lacks its value.
            // With two openers the bytes become 81 81 90 c0 c0. Without these nils the input would
            // be truncated, and a failure could not be put down to its depth.
            ok.insert(ok.end(), limit - 1, 0xc0);
            deep.insert(deep.end(), limit, 0xc0);
        }
        Reader skipOk(ok);
        EXPECT_NO_THROW(skipOk.Skip());
        EXPECT_TRUE(skipOk.AtEnd());
        Reader valueOk(ok);
        EXPECT_NO_THROW(Value::Read(valueOk));
        Reader skipDeep(deep);
        EXPECT_THROW(skipDeep.Skip(), DecodeError);
        Reader valueDeep(deep);
        EXPECT_THROW(Value::Read(valueDeep), DecodeError);
    }
    // A million levels fail just as cleanly, without exhausting the stack.
    const std::vector<std::uint8_t> abyss(1'000'000, 0x91);
    Reader r(abyss);
    EXPECT_THROW(r.Skip(), DecodeError);
    Reader v(abyss);
    EXPECT_THROW(Value::Read(v), DecodeError);
}

TEST(MsgPackReader, ReportsTheOffsetOfTheValueThatFailed) {
    const auto bytes = FromHex("93 01 02 a1 78");
    Reader r(bytes);
    r.ReadArrayHeader();
    r.ReadInt32();
    r.ReadInt32();
    try {
        // a1 sits at index 3, after the header 93 and the integers 01 and 02, so the third integer
        // read fails there and the reason must name the string it met.
        r.ReadInt32();
        FAIL();
    } catch (const DecodeError& e) {
        EXPECT_EQ(e.Offset(), 3u);
        EXPECT_NE(std::string(e.what()).find("offset 3"), std::string::npos);
        EXPECT_NE(e.Reason().find("string"), std::string::npos);
    }
    // MessagePack assigns no type to c1, so both ways of reading must refuse it.
    const auto unused = FromHex("c1");
    Reader u(unused);
    EXPECT_THROW(u.Skip(), DecodeError);
    Reader uv(unused);
    EXPECT_THROW(Value::Read(uv), DecodeError);
}

TEST(MsgPackReader, ReadsTheThreeTimestampFormsAndNothingElse) {
    struct Case {
        const char* hex;
        Timestamp expected;
    };
    // The 64-bit form packs 30 bits of nanoseconds above 34 bits of seconds: 0x7d0 = 2000, and
    // 2000 / 4 = 500 ns. The 96-bit form has four bytes of nanoseconds before eight of signed
    // seconds, so only it can hold -1.
    const Case ok[] = {
        {"d6 ff 00 00 00 01", {1, 0}},
        {"d7 ff 00 00 07 d0 00 00 00 01", {1, 500}},
        {"c7 0c ff 00 00 00 00 ff ff ff ff ff ff ff ff", {-1, 0}},
        {"c7 0c ff 3b 9a c9 ff 00 00 00 00 00 00 00 00", {0, 999999999}},
    };
    for (const auto& c : ok) {
        const auto bytes = FromHex(c.hex);
        Reader r(bytes);
        EXPECT_EQ(r.ReadTimestamp(), c.expected) << c.hex;
        EXPECT_TRUE(r.AtEnd());
    }
    // Nanoseconds may go up to 999999999. 3b 9a ca 00 is 1000000000, and ff ff ff fc in the 64-bit
    // form gives 0x3fffffff = 1073741823. A plain integer is not taken as seconds.
    const char* bad[] = {
        "d6 05 00 00 00 01",                             // another extension type
        "d5 ff 00 00",                                   // 2 bytes
        "c7 0c ff 3b 9a ca 00 00 00 00 00 00 00 00 00",  // a whole second of nanoseconds
        "d7 ff ff ff ff fc 00 00 00 00",                 // 64-bit form with nanoseconds beyond a second
        "ce 00 00 00 01",
        "c0",
    };
    for (const char* hex : bad) {
        const auto bytes = FromHex(hex);
        Reader r(bytes);
        EXPECT_THROW(r.ReadTimestamp(), DecodeError) << hex;
    }
}

TEST(MsgPackReader, StringsAreViewsIntoTheBuffer) {
    const auto bytes = FromHex("a3 61 62 63");
    Reader r(bytes);
    const std::string_view s = r.ReadString();
    EXPECT_EQ(s, "abc");
    // The text begins one byte in, right after the header a3. The view is valid only as long as
    // bytes is.
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(s.data()), bytes.data() + 1);
}

TEST(MsgPackValue, RoundTripsEveryKindWithItsForm) {
    // The extension has the bytes of a timestamp of 1 s, yet must come back as the same extension
    // value.
    const Value v(Value::Array{
        Value(), Value(true), Value(std::int64_t{-70000}), Value(std::numeric_limits<std::uint64_t>::max()),
        Value(1.0f), Value(2.0), Value("text"), Value(Value::Binary{1, 2}),
        Value(Value::Map{{Value(1), Value("one")}, {Value("k"), Value(Value::Array{})}}),
        Value(Value::ExtensionValue{-1, {0, 0, 0, 1}}),
    });
    Writer w;
    v.Write(w);
    const auto bytes = w.TakeBytes();
    EXPECT_EQ(TestSupport::ToHex(std::span(bytes).first(1)), "9a");
    Reader r(bytes);
    EXPECT_EQ(Value::Read(r), v);
    EXPECT_TRUE(r.AtEnd());
    // A float 32 stays a float 32, written as 0xca.
    Writer f;
    Value(1.0f).Write(f);
    EXPECT_EQ(TestSupport::ToHex(f.Bytes()), "ca 3f 80 00 00");
}

TEST(MsgPackJson, RendersOneValueForTheLog) {
    // JSON keys must be text, so the integer key 1 becomes "1" and the binary key 01 02 03 becomes
    // Base64, AQID. The extension turns into its type and its Base64 bytes. The float 64 under c
    // is NaN, which JSON cannot express, so null is written.
    const auto bytes = FromHex("85 a1 61 93 c0 c3 ff a1 62 ca 3f c0 00 00 01 a2 22 0a c4 03 01 02 03 d6 ff 00 00 00 01 "
                               "a1 63 cb 7f f8 00 00 00 00 00 00");
    EXPECT_EQ(Platform::MsgPack::ToJson(bytes),
              R"({"a":[null,true,-1],"b":1.5,"1":"\"\n","AQID":[-1,"AAAAAQ=="],"c":null})");
    EXPECT_THROW(Platform::MsgPack::ToJson(FromHex("92 01")), DecodeError);
}
