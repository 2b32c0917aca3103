/*
 * Follows a calendar date through its three forms: the record of separate components, its bytes,
 * and the platform DateTime. Reading and writing carry components without judging them; only the
 * conversion to DateTime rejects an impossible date. The later tests turn to DateTime members,
 * which travel as UTC timestamps and therefore depend on the local offset, a setting shared by the
 * whole process.
 */
#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "net/records/account/AccountLinkModel.h"
#include "net/records/base/CalendarFormatters.h"
#include "net/records/base/SerializedDateTime.h"
#include "platform/time/LocalTimeZone.h"

using namespace RecordTests;
using POCO::SerializedDateTime;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::LocalTimeZone;
using Platform::TimeSpan;
using Platform::MsgPack::DecodeError;
using TestSupport::Concat;
using TestSupport::FromHex;
using TestSupport::Repeat;

namespace {

// Some tests set a local offset. Releasing it here, after each test and even after a failed
// assertion, keeps it from reaching the next one.
class DateRecords : public ::testing::Test {
protected:
    void TearDown() override { LocalTimeZone::Release(); }
};

// Takes the day first, unlike DateTime, which takes the year first. Nothing is checked, so tests
// can also build dates that do not exist.
SerializedDateTime Date(int day, int month, int year, DateTimeKind kind, int hour, int minutes, int seconds) {
    SerializedDateTime d;
    d.Day = day;
    d.Month = month;
    d.Year = year;
    d.Kind = kind;
    d.Hour = hour;
    d.Minutes = minutes;
    d.Seconds = seconds;
    return d;
}

}  // namespace

TEST_F(DateRecords, WritesTheComponentsThenTheEnvelopeIn905Elements) {
    const Bytes may = Write(Date(17, 5, 2018, DateTimeKind::Utc, 10, 30, 0));
    // Three header bytes, 905 elements of at least one byte, and two extra bytes for the year (cd
    // 07 e2 is 2018) make 910. The 893 nils below fill keys 7 to 899.
    EXPECT_EQ(may.size(), 910u);
    EXPECT_EQ(may, Concat({FromHex("dc 03 89  11 05 cd 07 e2 01 0a 1e 00"), Repeat(0xc0, 893), EmptyEnvelope()}));

    const Bytes march = Write(Date(5, 3, 2018, DateTimeKind::Utc, 14, 7, 9));
    EXPECT_EQ(std::vector(march.begin(), march.begin() + 12), FromHex("dc 03 89  05 03 cd 07 e2 01 0e 07 09"));

    EXPECT_EQ(Wire::MessagePackSerializer::Serialize<SerializedDateTime>(nullptr, Resolver()), FromHex("c0"));
}

TEST_F(DateRecords, ReadsShortArraysAndStepsOverEverythingElse) {
    auto seven = Read<SerializedDateTime>(FromHex("97 11 05 cd 07 e2 01 0a 1e 00"));
    EXPECT_EQ(seven->ToDateTime(), DateTime(2018, 5, 17, 10, 30, 0, DateTimeKind::Utc));
    EXPECT_EQ(seven->Kind, DateTimeKind::Utc);
    EXPECT_FALSE(seven->Error.has_value());

    auto three = Read<SerializedDateTime>(FromHex("93 11 05 cd 07 e2"));
    EXPECT_EQ(three->Year, 2018);
    EXPECT_EQ(three->Kind, DateTimeKind::Unspecified);
    EXPECT_EQ(three->Hour, 0);

    std::size_t readSize = 0;
    auto empty = Read<SerializedDateTime>(FromHex("90"), &readSize);
    EXPECT_EQ(readSize, 1u);
    EXPECT_EQ(empty->Day, 0);

    // Values at keys 7 to 899 and past 904 are stepped over and counted.
    // Key 7 holds [1, "x", {}], keys 8 to 899 nil.
    const Bytes gaps = Concat({FromHex("93 01 a1 78 80"), Repeat(0xc0, 892)});
    // 03 8a announces 906 elements: seven components, 893 gap values, five for the envelope, and
    // one map at key 905. The nested values check that skipping steps over a whole value and not
    // just its first byte.
    const Bytes bytes = Concat({FromHex("dc 03 8a 11 05 cd 07 e2 01 0a 1e 00"), gaps, FromHex("a2 6f 6b 01 02 c0 c3"),
                                FromHex("81 a1 61 92 c0 c0")});
    auto full = Read<SerializedDateTime>(bytes, &readSize);
    EXPECT_EQ(readSize, bytes.size());
    EXPECT_EQ(full->Minutes, 30);
    EXPECT_EQ(full->Error, "ok");
    EXPECT_EQ(full->MaintenanceTime, 2);
    EXPECT_TRUE(full->MaintenanceHappened);

    // An absent component reads as zero, as the short arrays show, but a nil in its place is an
    // error.
    for (int key = 0; key < 7; ++key) {
        Bytes withNil = FromHex("97 11 05 cd 07 e2 01 0a 1e 00");
        // Replace component `key` with nil (the year takes three bytes).
        const std::size_t at[] = {1, 2, 3, 6, 7, 8, 9};
        const std::size_t len = key == 2 ? 3 : 1;
        // One value is swapped for another, so the array still has the seven elements its header
        // announces.
        withNil.erase(withNil.begin() + at[key], withNil.begin() + at[key] + len);
        withNil.insert(withNil.begin() + at[key], 0xc0);
        EXPECT_THROW(Read<SerializedDateTime>(withNil), DecodeError) << key;
    }
}

TEST_F(DateRecords, ConvertsToAndFromDateTimesWithoutShiftingZones) {
    // With an offset of zero a wrong zone conversion would go unnoticed; at three hours it would
    // change the hour.
    LocalTimeZone::SetUtcOffset(TimeSpan::FromHours(3));
    const DateTime withMillis(2021, 2, 28, 23, 59, 58, 750, DateTimeKind::Local);
    const SerializedDateTime record = SerializedDateTime::FromDateTime(withMillis);
    EXPECT_EQ(record.Hour, 23);
    EXPECT_EQ(record.Kind, DateTimeKind::Local);
    EXPECT_FALSE(record.Error.has_value());
    const DateTime back = record.ToDateTime();
    // The record has no field for milliseconds, so the 750 are dropped.
    EXPECT_EQ(back, DateTime(2021, 2, 28, 23, 59, 58, DateTimeKind::Local));
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);

    // Whole seconds survive the record, the wire and the way back, with their kind.
    for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        const DateTime value(1999, 12, 31, 0, 0, 1, kind);
        const auto decoded = Read<SerializedDateTime>(Write(SerializedDateTime::FromDateTime(value)));
        EXPECT_EQ(decoded->ToDateTime(), value);
        EXPECT_EQ(decoded->ToDateTime().Kind(), kind);
    }
}

// All zero, what an empty array reads as, is no date either: the conversion throws the range error,
// and the record keeps its fields.
TEST_F(DateRecords, EveryRecordThatFormsNoDateThrowsTheRangeErrorAllZeroToo) {
    EXPECT_THROW(SerializedDateTime{}.ToDateTime(), std::out_of_range);
    const auto empty = Read<SerializedDateTime>(FromHex("90"));
    EXPECT_THROW(empty->ToDateTime(), std::out_of_range);
    EXPECT_EQ(empty->Year, 0);
    // Written out instead of using EXPECT_THROW because the message is examined too: it must show
    // the date, with the month unpadded.
    try {
        (void)Date(31, 2, 2018, DateTimeKind::Utc, 0, 0, 0).ToDateTime();
        ADD_FAILURE() << "the 31st of February converted";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("2018-2-31"), std::string::npos) << error.what();
    }
    EXPECT_THROW(Date(1, 13, 2018, DateTimeKind::Utc, 0, 0, 0).ToDateTime(), std::out_of_range);
    EXPECT_THROW(Date(31, 2, 2018, DateTimeKind::Utc, 0, 0, 0).ToDateTime(), std::out_of_range);
    // The date itself exists; the kind, a number outside the enumeration, is enough to make the
    // conversion throw.
    EXPECT_THROW(Date(1, 1, 2018, static_cast<DateTimeKind>(5), 0, 0, 0).ToDateTime(), std::out_of_range);
    EXPECT_THROW(Date(0, 0, 0, DateTimeKind::Utc, 0, 0, 0).ToDateTime(), std::out_of_range);
    // Out-of-range components still travel unchanged.
    const auto odd = Read<SerializedDateTime>(Write(Date(31, 2, 2018, static_cast<DateTimeKind>(9), 25, 61, -1)));
    EXPECT_EQ(odd->Month, 2);
    EXPECT_EQ(static_cast<int>(odd->Kind), 9);
    EXPECT_EQ(odd->Seconds, -1);
}

TEST_F(DateRecords, CalendarEnumerationsTravelAsUncheckedNumbers) {
    const POCO::DayOfWeekFormatter days;
    Platform::MsgPack::Writer w;
    days.Serialize(w, Platform::DayOfWeek::Saturday, Resolver());
    EXPECT_EQ(TestSupport::ToHex(w.Bytes()), "06");
    const Bytes seven = FromHex("07");
    Platform::MsgPack::Reader r(seven);
    std::size_t readSize = 0;
    EXPECT_EQ(static_cast<int>(days.Deserialize(r, Resolver(), readSize)), 7);
    EXPECT_EQ(readSize, 1u);
    // A 64-bit integer holding 1. The value would fit, but the wide form alone makes the read
    // fail.
    const Bytes wide = FromHex("d3 00 00 00 00 00 00 00 01");
    Platform::MsgPack::Reader r64(wide);
    EXPECT_THROW(POCO::DateTimeKindFormatter().Deserialize(r64, Resolver(), readSize), DecodeError);
}

TEST_F(DateRecords, DateTimeMembersTravelAsUtcTimestamps) {
    LocalTimeZone::SetUtcOffset(TimeSpan::FromHours(2));
    POCO::AccountLinkModel model;
    // Unspecified counts as local time: 12:00 at +2 is 10:00 UTC.
    model.ExpirationDate = DateTime(2020, 1, 1, 12, 0, 0, DateTimeKind::Unspecified);
    const Bytes bytes = Write(model);
    const std::int64_t seconds = (DateTime(2020, 1, 1, 10, 0, 0, DateTimeKind::Utc).Ticks() - DateTime::UnixEpochTicks) /
                                 10'000'000;
    const Bytes stamp = FromHex("d6 ff");
    // The date is element 3, so three header bytes and three one-byte elements put it at offset 6.
    // d6 ff marks a four-byte timestamp, whose seconds follow with the highest byte first.
    ASSERT_EQ(std::vector(bytes.begin() + 6, bytes.begin() + 8), stamp);
    EXPECT_EQ((std::int64_t{bytes[8]} << 24) | (std::int64_t{bytes[9]} << 16) | (std::int64_t{bytes[10]} << 8) |
                  std::int64_t{bytes[11]},
              seconds);
    const auto back = Read<POCO::AccountLinkModel>(bytes);
    EXPECT_EQ(back->ExpirationDate, DateTime(2020, 1, 1, 10, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(back->ExpirationDate.Kind(), DateTimeKind::Utc);

    // Ticks below a second take the 64-bit form and come back to the tick.
    model.ExpirationDate = DateTime(638000000000001234, DateTimeKind::Utc);
    EXPECT_EQ(Read<POCO::AccountLinkModel>(Write(model))->ExpirationDate.Ticks(), 638000000000001234);
}

TEST_F(DateRecords, TheDefaultDateTimeIsWrittenAsTheUtcMinimumInEveryZone) {
    // A twelve-byte timestamp: four zero bytes of nanoseconds, then the signed seconds,
    // -62135596800, from 1970 back to the start of year 1.
    const Bytes minimum = FromHex("c7 0c ff 00 00 00 00 ff ff ff f1 88 6e 09 00");
    // Shifting the default value by the offset would give different bytes for each zone, and at +5
    // a moment before year 1, so it must be written unshifted.
    for (int hours : {-5, 0, 5}) {
        LocalTimeZone::SetUtcOffset(TimeSpan::FromHours(hours));
        const Bytes bytes = Write(POCO::AccountLinkModel{});
        EXPECT_EQ(std::vector(bytes.begin() + 6, bytes.begin() + 6 + 15), minimum) << hours;
        const auto back = Read<POCO::AccountLinkModel>(bytes);
        EXPECT_EQ(back->ExpirationDate.Ticks(), 0) << hours;
    }
}

TEST_F(DateRecords, ADateTimeElementMustBeAnInRangeTimestamp) {
    const auto model = [](const char* stamp) {
        // 94 opens four elements; three nils put the stamp at key 3, where the date is read.
        return Concat({FromHex("94 c0 c0 c0"), FromHex(stamp)});
    };
    EXPECT_NO_THROW(Read<POCO::AccountLinkModel>(model("d6 ff 00 00 00 00")));
    const char* bad[] = {
        "c0",                                            // nil
        "ce 00 00 00 01",                                // an integer
        "c7 0c ff 00 00 00 00 00 00 00 3a ff f4 41 80",  // past the year 9999
        "c7 0c ff 00 00 00 00 ff ff ff f1 88 6e 08 ff",  // before the year 1
        "d6 01 00 00 00 00",                             // another extension
    };
    for (const char* stamp : bad) {
        // The two range cases lie one second beyond the limits, and the last one differs from the
        // accepted stamp above only in its extension type.
        EXPECT_THROW(Read<POCO::AccountLinkModel>(model(stamp)), DecodeError) << stamp;
    }
}
