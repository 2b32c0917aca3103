/*
 * Pins the byte layout of answer records: 900 slots for a record's own keys, then error text,
 * server time, maintenance time, message and maintenance flag at keys 900 to 904. The tests write
 * a record and compare it with hand-built bytes, or read hand-built bytes and check the members.
 * Together they show that writing yields the full length while reading accepts shorter and longer
 * arrays.
 */
#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "net/records/base/BoolReturnPackage.h"
#include "net/records/base/IntReturnPackage.h"
#include "net/records/base/ReturnPackage.h"

using namespace RecordTests;
using POCO::Misc::BoolReturnPackage;
using POCO::Misc::IntReturnPackage;
using POCO::Misc::ReturnPackage;
using Platform::MsgPack::DecodeError;
using TestSupport::Concat;
using TestSupport::FromHex;
using TestSupport::Repeat;

// The 908 bytes are a 3-byte array16 header, 900 one-byte own slots and 5 one-byte envelope
// values. A result of 5 takes the place of one nil byte, so the size does not move.
TEST(Envelope, WritesTheFixedLayoutOf905Elements) {
    EXPECT_EQ(Write(ReturnPackage{}), Answer({}, 0, EmptyEnvelope()));

    IntReturnPackage five;
    five.Result = 5;
    const Bytes intBytes = Write(five);
    EXPECT_EQ(intBytes.size(), 908u);
    EXPECT_EQ(intBytes, Answer(FromHex("05"), 1, EmptyEnvelope()));

    BoolReturnPackage yes;
    yes.Result = true;
    yes.Error = "NotEnoughGold";
    yes.ServerTime = 637000000000000000;
    yes.MaintenanceTime = 70000;
    yes.Message = "";
    yes.MaintenanceHappened = true;
    // 70000 does not fit in 16 bits, so it takes the ce form (00 01 11 70). The empty message goes
    // as a0, which keeps it apart from a null message's c0.
    EXPECT_EQ(Write(yes), Answer(FromHex("c3"), 1,
                                 Concat({FromHex("ad"), Bytes{'N', 'o', 't', 'E', 'n', 'o', 'u', 'g', 'h', 'G', 'o', 'l', 'd'},
                                         FromHex("cf 08 d7 14 20 01 ec 80 00  ce 00 01 11 70  a0  c3")})));
}

TEST(Envelope, ANullAnswerIsOneNilEitherWay) {
    EXPECT_EQ(Wire::MessagePackSerializer::Serialize<ReturnPackage>(nullptr, Resolver()), FromHex("c0"));
    std::size_t readSize = 0;
    // The trailing 05 is not part of the answer: a nil consumes one byte and must leave the rest
    // to the caller.
    EXPECT_EQ(Read<IntReturnPackage>(FromHex("c0 05"), &readSize), nullptr);
    EXPECT_EQ(readSize, 1u);
}

TEST(Envelope, ReadsShortLongAndGappedArrays) {
    // An empty array: everything zero, success.
    auto empty = Read<IntReturnPackage>(FromHex("90"));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Result, 0);
    EXPECT_FALSE(empty->Error.has_value());
    EXPECT_TRUE(empty->Succeeded());

    // One element: the result and a zero envelope.
    auto one = Read<IntReturnPackage>(FromHex("91 05"));
    EXPECT_EQ(one->Result, 5);
    EXPECT_EQ(one->ServerTime, 0);
    EXPECT_FALSE(one->MaintenanceHappened);

    // A value of any kind at key 500, and elements beyond 904, are stepped over.
    Bytes own = Repeat(0xc0, 900);
    own[0] = 0x07;
    const Bytes nestedMap = FromHex("82 a1 61 93 01 02 03 01 81 c0 dc 00 01 c3");
    // Byte offset 500 is key 500 only because each element before it is a single byte; the map's
    // 14 bytes then replace one nil.
    own.erase(own.begin() + 500);
    own.insert(own.begin() + 500, nestedMap.begin(), nestedMap.end());
    const Bytes envelope = FromHex("a1 45 2a 00 c0 c3");
    const Bytes surplus = FromHex("83 01 02 03 04 05 06 a5 68 65 6c 6c 6f");
    // 03 8b is 907: 900 own keys, 5 envelope values and 2 surplus elements, a map and a text.
    const Bytes bytes = Concat({FromHex("dc 03 8b"), own, envelope, surplus});
    std::size_t readSize = 0;
    auto record = Read<IntReturnPackage>(bytes, &readSize);
    EXPECT_EQ(readSize, bytes.size());
    EXPECT_EQ(record->Result, 7);
    EXPECT_EQ(record->Error, "E");
    EXPECT_FALSE(record->Succeeded());
    EXPECT_EQ(record->ServerTime, 42);
    EXPECT_TRUE(record->MaintenanceHappened);
}

TEST(Envelope, NilTextsAreNullButNilNumbersAreErrors) {
    const auto withEnvelope = [](const char* hex) { return Answer({}, 0, FromHex(hex)); };
    auto record = Read<ReturnPackage>(withEnvelope("c0 01 02 c0 c2"));
    EXPECT_FALSE(record->Error.has_value());
    EXPECT_FALSE(record->Message.has_value());
    EXPECT_EQ(record->MaintenanceTime, 2);

    const char* malformed[] = {
        "c0 c0 00 c0 c2",  // nil server time
        "c0 00 c0 c0 c2",  // nil maintenance time
        "c0 00 00 c0 c0",  // nil flag
        "c0 00 00 c0 00",  // integer flag
        "05 00 00 c0 c2",  // integer error text
        "c0 a1 31 00 c0 c2",
        "c0 00 00 c0",     // ends early
    };
    for (const char* hex : malformed) {
        EXPECT_THROW(Read<ReturnPackage>(withEnvelope(hex)), DecodeError) << hex;
    }
    // The root has to be an array or a nil: an empty map, an integer and no input at all are
    // refused.
    EXPECT_THROW(Read<ReturnPackage>(FromHex("80")), DecodeError);
    EXPECT_THROW(Read<ReturnPackage>(FromHex("05")), DecodeError);
    EXPECT_THROW(Read<ReturnPackage>(Bytes{}), DecodeError);
}

TEST(Envelope, AZeroOrMissingMaintenanceTimeMeansNoMaintenance) {
    EXPECT_FALSE(Read<ReturnPackage>(FromHex("90"))->NextMaintenance().has_value());
    EXPECT_FALSE(ReturnPackage{}.NextMaintenance().has_value());
    ReturnPackage scheduled;
    scheduled.MaintenanceTime = Platform::DateTime(2024, 6, 1, 3, 0, 0, Platform::DateTimeKind::Utc).Ticks();
    const auto next = scheduled.NextMaintenance();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->Hour(), 3);
    EXPECT_EQ(next->Kind(), Platform::DateTimeKind::Utc);
    scheduled.MaintenanceTime = -5;
    EXPECT_FALSE(scheduled.NextMaintenance().has_value());
}
