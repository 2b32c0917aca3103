/*
 * Checks how a PrimitiveValue, a MessagePack value whose kind is known only once it is read,
 * decodes from bytes and encodes back. Inputs and expectations are hex strings: ReadOne turns hex
 * into a value and WriteOne turns a value into hex, so the tests compare wire forms directly.
 * Integers are the special case, because their stored width, not their magnitude, picks the form
 * written. The notification test then uses such values as map keys inside a record, where their
 * sort order decides the bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordTestSupport.h"
#include "net/records/base/PrimitiveValue.h"
#include "net/records/quests_stats/OneSignalCreateNotificationModel.h"

using namespace RecordTests;
using TestSupport::FromHex;
using TestSupport::ToHex;
using Wire::PrimitiveValue;

namespace {

PrimitiveValue ReadOne(const std::string& hex) {
    const Bytes bytes = FromHex(hex);
    Wire::Reader reader(bytes);
    PrimitiveValue v = PrimitiveValue::Read(reader);
    // A read that stopped early could still yield a plausible value, so the whole input has to be
    // consumed.
    EXPECT_TRUE(reader.AtEnd()) << hex;
    return v;
}

std::string WriteOne(const PrimitiveValue& v) {
    Wire::Writer writer;
    v.Write(writer);
    return ToHex(writer.TakeBytes());
}

}  // namespace

TEST(PrimitiveValue, IntegersKeepTheirWidth) {
    struct Case {
        const char* In;
        PrimitiveValue::Width Width;
        const char* Out;
    };
    // The one-byte forms carry no width of their own and take the 8-bit one: 05 reads as UInt8 and
    // comes back as cc 05, while ff is -1, reads as Int8 and comes back as d0 ff. The other forms
    // return unchanged.
    const std::vector<Case> cases = {
        {"05", PrimitiveValue::Width::UInt8, "cc 05"},
        {"cc 05", PrimitiveValue::Width::UInt8, "cc 05"},
        {"ff", PrimitiveValue::Width::Int8, "d0 ff"},
        {"d0 85", PrimitiveValue::Width::Int8, "d0 85"},
        {"cd 01 00", PrimitiveValue::Width::UInt16, "cd 01 00"},
        {"d1 ff 00", PrimitiveValue::Width::Int16, "d1 ff 00"},
        {"ce 00 01 00 00", PrimitiveValue::Width::UInt32, "ce 00 01 00 00"},
        {"d2 80 00 00 00", PrimitiveValue::Width::Int32, "d2 80 00 00 00"},
        {"cf ff ff ff ff ff ff ff ff", PrimitiveValue::Width::UInt64, "cf ff ff ff ff ff ff ff ff"},
        {"d3 80 00 00 00 00 00 00 00", PrimitiveValue::Width::Int64, "d3 80 00 00 00 00 00 00 00"},
    };
    for (const Case& c : cases) {
        const PrimitiveValue v = ReadOne(c.In);
        ASSERT_TRUE(v.Is<PrimitiveValue::Integer>()) << c.In;
        EXPECT_EQ(v.As<PrimitiveValue::Integer>().Size, c.Width) << c.In;
        EXPECT_EQ(WriteOne(v), c.Out) << c.In;
    }
    // Of takes the width from the C++ type: -2 would fit in the single byte fe, yet an int32 is
    // written as d2 and four bytes.
    EXPECT_EQ(WriteOne(PrimitiveValue::Of(std::int32_t{-2})), "d2 ff ff ff fe");
    EXPECT_EQ(WriteOne(PrimitiveValue::Of(std::uint16_t{7})), "cd 00 07");
    EXPECT_EQ(ReadOne("d3 ff ff ff ff ff ff ff fe").As<PrimitiveValue::Integer>().AsSigned(), -2);
}

TEST(PrimitiveValue, OtherKindsAndNestedValues) {
    // Integers inside arrays and maps keep their width too; other kinds are written as they came.
    const std::string nested = "92 05 81 a1 6b 93 c0 c3 cb 3f f8 00 00 00 00 00 00";
    // Only the 05 grows, to cc 05. The map from "k" to [nil, true, 1.5] beside it comes back byte
    // for byte.
    EXPECT_EQ(WriteOne(ReadOne(nested)), "92 cc 05 81 a1 6b 93 c0 c3 cb 3f f8 00 00 00 00 00 00");
    for (const char* same : {"c0", "c2", "a3 61 62 63", "ca 3f c0 00 00", "c4 02 01 02", "d6 ff 5e 0b e1 00"}) {
        EXPECT_EQ(WriteOne(ReadOne(same)), ToHex(FromHex(same))) << same;
    }
    // Truncated or malformed input is a decode error.
    for (const char* bad : {"cd 01", "92 01", "c1", "81 a1 6b"}) {
        // In turn: a uint16 missing its second byte, an array of two with one element, the one
        // code MessagePack never uses, and a map key without its value.
        const Bytes bytes = FromHex(bad);
        Wire::Reader reader(bytes);
        EXPECT_THROW(PrimitiveValue::Read(reader), Platform::MsgPack::DecodeError) << bad;
    }
    // A value nested past the reader's depth limit is refused rather than followed.
    Bytes deep(5000, 0x91);
    // The final 01 fills the innermost of 5000 one-element arrays, so the input is complete and
    // only its depth can make the read fail.
    deep.push_back(0x01);
    Wire::Reader reader(deep);
    EXPECT_THROW(PrimitiveValue::Read(reader), Platform::MsgPack::DecodeError);
}

TEST(PrimitiveValue, NotificationDataIsWrittenInAscendingKeyOrder) {
    POCO::OneSignal::OneSignalCreateNotificationModel model;
    model.Data = std::map<PrimitiveValue, PrimitiveValue>{
        {PrimitiveValue(std::string("b")), PrimitiveValue::Of(std::uint8_t{5})},
        {PrimitiveValue(std::string("a")), PrimitiveValue(true)},
        {PrimitiveValue::Of(std::int32_t{-1}), PrimitiveValue()},
        {PrimitiveValue::Of(std::uint8_t{3}), PrimitiveValue()},
    };
    const Bytes bytes = Write(model);
    const auto back = Read<POCO::OneSignal::OneSignalCreateNotificationModel>(bytes);
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->Data.has_value());
    EXPECT_EQ(*back->Data, *model.Data);
    EXPECT_EQ(Write(*back), bytes);
    // Integers before texts, the negative one first; texts in order.
    const Bytes expected = FromHex("84 d2 ff ff ff ff c0 cc 03 c0 a1 61 c3 a1 62 cc 05");
    // The record has other members around the map, hence a search instead of a comparison. The
    // sequence reads: map of four, -1 to nil, 3 to nil, "a" to true, "b" to 5.
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), expected.begin(), expected.end()), bytes.end());
    // The same key twice in the wire's map is a decode error.
    Bytes twice = bytes;
    const auto at = std::search(twice.begin(), twice.end(), expected.begin(), expected.end());
    // Four entries again, so the header's count still holds and the repeated "a" is the only thing
    // wrong.
    const Bytes duplicate = FromHex("84 a1 61 c0 a1 61 c3 a1 62 c0 a1 63 c0");
    twice.erase(at, at + static_cast<std::ptrdiff_t>(expected.size()));
    twice.insert(at, duplicate.begin(), duplicate.end());
    EXPECT_THROW(Read<POCO::OneSignal::OneSignalCreateNotificationModel>(twice), Platform::MsgPack::DecodeError);
}
