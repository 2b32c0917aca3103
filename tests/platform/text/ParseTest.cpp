/*
 * Checks the parsers that turn text into integers, floating-point numbers and dates, returning an
 * empty optional when the text is refused. Tables pair accepted spellings with near misses, so
 * they fix how strict each parser is as well as what it reads. Two tests feed the output of Format
 * back in, which ties both sides to one text form: a change to either may need a change to the
 * other. The round-trip date test also sets the shared local offset and releases it at its end.
 */
#include "platform/text/Parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/text/Format.h"
#include "platform/time/LocalTimeZone.h"

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::Parse;
using Platform::TimeSpan;

// Values one past the limit are refused and do not wrap: 2147483647 is read, 2147483648 is not.
// White space may surround the number but not split it, and the thousands separator that the float
// parser takes is refused here.
TEST(Parse, IntegersAcceptSignAndWhiteSpaceOnly) {
    struct Case {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"42", 42}, {" -7 ", -7}, {"+3", 3}, {"\t12\n", 12}, {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN}, {"2147483648", std::nullopt}, {"", std::nullopt}, {" ", std::nullopt},
        {"4x", std::nullopt}, {"1.0", std::nullopt}, {"+-1", std::nullopt}, {"--1", std::nullopt},
        {"0x10", std::nullopt}, {"1,000", std::nullopt}, {"1 2", std::nullopt}, {"+", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Parse::TryParseInt(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(Parse::TryParseLong("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(Parse::TryParseLong("9223372036854775808"), std::nullopt);
}

// Too large a number becomes infinity and too small a one becomes zero, so 1e39 and 1e-50 are
// valid floats, not errors. A comma may follow a digit, as in 1,000.5, but can't come first. Of
// the infinity spellings only the full word counts; inf is refused.
TEST(Parse, FloatsReadInvariantText) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"1.5", 1.5f}, {" -2.25 ", -2.25f}, {"1,000.5", 1000.5f}, {"1e3", 1000.0f}, {"1E-2", 0.01f},
        {".5", 0.5f}, {"5.", 5.0f}, {"+0.1", 0.1f}, {"Infinity", inf}, {"-infinity", -inf},
        {"1e39", inf}, {"-1e39", -inf}, {"1e-50", 0.0f}, {"3.4028235e38", 3.4028235e38f},
        {"abc", std::nullopt}, {"", std::nullopt}, {"1.2.3", std::nullopt}, {"1e", std::nullopt},
        {"e5", std::nullopt}, {",5", std::nullopt}, {"inf", std::nullopt}, {"0x1p3", std::nullopt},
        {"1.5f", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt}, {"1,5e", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Parse::TryParseFloat(c.text), c.value) << '"' << c.text << '"';
    ASSERT_TRUE(Parse::TryParseFloat("NaN"));
    // NaN never equals itself, so it can't be a row in the table above, which compares with ==.
    EXPECT_TRUE(std::isnan(*Parse::TryParseFloat("nan")));
    // Negative zero equals positive zero, so only the sign bit shows that the minus was kept.
    EXPECT_TRUE(std::signbit(*Parse::TryParseFloat("-1e-50")));
    EXPECT_EQ(Parse::TryParseDouble("0.1"), 0.1);
    EXPECT_EQ(Parse::TryParseDouble("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Parse::TryParseDouble("1e-400"), 0.0);
    // An exponent this large is refused outright, whereas 1e400 above still overflows to infinity.
    EXPECT_EQ(Parse::TryParseDouble("1e999999"), std::nullopt);
}

TEST(Parse, FloatsSurviveFormatAndParse) {
    const float values[] = {0.1f, 1.0f / 3, 12345.678f, 1e-7f, 3.4e38f, -7.25f};
    // The comparison is exact, with no tolerance, because the shortest text has to identify one
    // float.
    for (float v : values) EXPECT_EQ(Parse::TryParseFloat(Platform::Format::Shortest(v)), v);
}

TEST(Parse, RoundTripDateReadsWhatFormatWrites) {
    const DateTime utc = DateTime(2024, 1, 2, 3, 4, 5, DateTimeKind::Utc).AddTicks(1234567);
    // The set includes both ends of the DateTime range, where a slip of one tick would leave it.
    // Kind is compared as well as ticks, because the suffix, Z or nothing, is what carries it.
    for (DateTime d : {utc, DateTime::SpecifyKind(utc, DateTimeKind::Unspecified), DateTime::MinValue,
                       DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Utc)}) {
        const auto back = Parse::TryParseRoundTripDate(Platform::Format::RoundTrip(d));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Ticks(), d.Ticks());
        EXPECT_EQ(back->Kind(), d.Kind());
    }
    // Fewer than the seven fraction digits that Format writes are accepted too, and are read as a
    // decimal fraction: .123 is 123 milliseconds.
    EXPECT_EQ(Parse::TryParseRoundTripDate("2024-01-02T03:04:05.123Z")->Millisecond(), 123);
    EXPECT_EQ(Parse::TryParseRoundTripDate("2024-01-02T03:04:05")->Second(), 5);

    // An offset is the same instant, seen in the local zone.
    Platform::LocalTimeZone::SetUtcOffset(TimeSpan(2, 0, 0));
    auto local = Parse::TryParseRoundTripDate("2024-01-02T03:04:05.0000000+02:00");
    ASSERT_TRUE(local);
    EXPECT_EQ(local->Kind(), DateTimeKind::Local);
    // 03:04:05 at +02:00 is 01:04:05 UTC, and the local offset of two hours brings it back to hour
    // 3.
    EXPECT_EQ(local->Hour(), 3);
    local = Parse::TryParseRoundTripDate("2024-01-02T03:04:05.0000000-01:30");
    ASSERT_TRUE(local);
    // 03:04:05 at -01:30 is 04:34:05 UTC, which is 06:34:05 in the local zone.
    EXPECT_EQ(*local, DateTime(2024, 1, 2, 6, 34, 5));
    Platform::LocalTimeZone::Release();
}

// The form is strict: fixed field widths, a capital T and Z, and no space around the text. Two
// entries are well formed but fall outside the range once the offset is applied: the first instant
// of year 1 at +01:00 would lie before the minimum, and the last second of 9999 at -01:00 after
// the maximum.
TEST(Parse, RoundTripDateRejectsBadText) {
    const char* bad[] = {
        "", "2024-01-02", "2024-13-01T00:00:00", "2024-02-30T00:00:00", "2024-01-02T24:00:00",
        "2024-01-02T03:04:60", "2024-01-02T03:04:05.", "2024-01-02T03:04:05.12345678",
        "2024-01-02T03:04:05Zjunk", "2024-01-02T03:04:05+2:00", "2024-01-02T03:04:05+15:00",
        "2024-01-02T03:04:05+01:60", "0000-01-01T00:00:00", "0001-01-01T00:00:00+01:00",
        "9999-12-31T23:59:59-01:00", "2024-01-02 03:04:05", "abcd-01-02T03:04:05", "2024-01-02T03:04:05z",
        "2024-01-02T03:04:05.-1", "+024-01-02T03:04:05", "2024-01-02T03:04:05 ",
    };
    for (const char* text : bad) EXPECT_EQ(Parse::TryParseRoundTripDate(text), std::nullopt) << text;
}

// Slashed dates put the month first, so 02/07/2027 is 7 February and 13/01/2027 is refused for its
// month 13. A T before the time is accepted only with the dashed form. Surrounding spaces are
// allowed here, unlike in the round-trip form.
TEST(Parse, GeneralDateFormsReadTheirDateAndTimeAndRefuseWhatDenotesNone) {
    const struct {
        const char* text;
        std::optional<DateTime> date;
    } rows[] = {
        {"02/07/2027", DateTime(2027, 2, 7)},
        {"02/07/2027 13:45", DateTime(2027, 2, 7, 13, 45, 0)},
        {"02/07/2027 13:45:09", DateTime(2027, 2, 7, 13, 45, 9)},
        {"  2027-02-07  ", DateTime(2027, 2, 7)},
        {"2027-02-07 13:45:09", DateTime(2027, 2, 7, 13, 45, 9)},
        {"2027-02-07T13:45", DateTime(2027, 2, 7, 13, 45, 0)},
        {"2027-02-07T13:45:09Z", DateTime(2027, 2, 7, 13, 45, 9, DateTimeKind::Utc)},
        {"02/29/2028", DateTime(2028, 2, 29)},
        {"02/29/2027", std::nullopt},
        {"13/01/2027", std::nullopt},
        {"2027-02-07 24:00", std::nullopt},
        {"2027-02-07 13:4", std::nullopt},
        {"02/07/2027T13:45", std::nullopt},
        {"2027-02-07x", std::nullopt},
        {"", std::nullopt},
        {"tomorrow", std::nullopt},
    };
    for (const auto& row : rows) {
        const auto read = Parse::TryParseGeneralDate(row.text);
        // Stops the test on a mismatch, so read holds a value whenever the row has a date and can
        // be dereferenced below.
        ASSERT_EQ(read.has_value(), row.date.has_value()) << "'" << row.text << "'";
        if (!row.date) continue;
        EXPECT_EQ(read->Ticks(), row.date->Ticks()) << "'" << row.text << "'";
        EXPECT_EQ(read->Kind(), row.date->Kind()) << "'" << row.text << "'";
    }
    // What the general date pattern writes reads back.
    const DateTime written(2026, 12, 24, 18, 30, 5);
    // The general pattern writes whole seconds, so ticks match only because this date has no
    // fraction of a second.
    EXPECT_EQ(Parse::TryParseGeneralDate(Platform::Format::Date(written, "G"))->Ticks(), written.Ticks());
}
