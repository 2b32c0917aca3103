#include "platform/text/Format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/time/LocalTimeZone.h"

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::Format;
using Platform::TimeSpan;

TEST(Format, FixedDoubleRoundsTheExactValueHalfAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {0.125, 2, "0.13"},   // exactly half
        {2.675, 2, "2.67"},   // stored just below half
        {1.005, 2, "1.00"},
        {1.45, 1, "1.4"},
        {9.9996, 3, "10.000"},
        {99.5, 0, "100"},
        {123.456, 0, "123"},
        {1.0, 3, "1.000"},
        {0.0, 2, "0.00"},
        {-0.0, 1, "-0.0"},
        {-0.001, 2, "-0.00"},
        {1e20, 2, "100000000000000000000.00"},
        {1e-300, 3, "0.000"},
        {5e-324, 0, "0"},
        {std::nan(""), 2, "NaN"},
        {std::numeric_limits<double>::infinity(), 1, "Infinity"},
        {-std::numeric_limits<double>::infinity(), 1, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format::Fixed(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
    const std::string max = Format::Fixed(DBL_MAX, 0);
    EXPECT_EQ(max.size(), 309u);
    EXPECT_EQ(max.substr(0, 17), "17976931348623157");
    EXPECT_THROW(Format::Fixed(1.0, -1), std::invalid_argument);
    EXPECT_THROW(Format::Fixed(1.0, 100), std::invalid_argument);
}

TEST(Format, FixedFloatRoundsItsShortestText) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.45f, 1, "0.5"},
        {2.675f, 2, "2.68"},
        {1.1f, 2, "1.10"},
        {0.1f, 3, "0.100"},
        {-0.05f, 1, "-0.1"},
        {16777217.0f, 0, "16777216"},
        {12.35f, 1, "12.4"},
        {0.0f, 1, "0.0"},
        {FLT_MAX, 0, "340282350000000000000000000000000000000"},
        {std::numeric_limits<float>::infinity(), 2, "Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format::Fixed(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
}

TEST(Format, NumberGroupsThousands) {
    EXPECT_EQ(Format::Number(1234567.891, 2), "1,234,567.89");
    EXPECT_EQ(Format::Number(-1234.5, 0), "-1,235");
    EXPECT_EQ(Format::Number(999.5, 0), "1,000");
    EXPECT_EQ(Format::Number(100.0, 0), "100");
    EXPECT_EQ(Format::Number(0.5f, 1), "0.5");
    EXPECT_EQ(Format::Number(123456.0f, 0), "123,456");
    struct Case {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {-1000, "-1,000"}, {123456, "123,456"},
        {1234567, "1,234,567"}, {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format::Grouped(c.value), c.text);
}

TEST(Format, PaddedKeepsSignInFront) {
    struct Case {
        std::int64_t value;
        int digits;
        const char* text;
    } cases[] = {
        {5, 2, "05"}, {-5, 2, "-05"}, {123, 2, "123"}, {0, 0, "0"}, {0, 3, "000"}, {7, 0, "7"},
        {INT64_MIN, 2, "-9223372036854775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format::Padded(c.value, c.digits), c.text);
}

TEST(Format, GeneralIsShortestAndSwitchesToScientificAtTheEdges) {
    struct DoubleCase {
        double value;
        const char* text;
    } doubles[] = {
        {0.1, "0.1"},
        {100.0, "100"},
        {1.0 / 3, "0.3333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1234567890123456"},
        {12345678901234567890.0, "1.2345678901234567E+19"},
        {0.0001, "0.0001"},
        {1e-5, "1E-05"},
        {-1.5e-5, "-1.5E-05"},
        {1e100, "1E+100"},
        {0.0, "0"},
        {-0.0, "-0"},
        {DBL_MAX, "1.7976931348623157E+308"},
        {5e-324, "5E-324"},
        {std::nan(""), "NaN"},
    };
    for (const auto& c : doubles) EXPECT_EQ(Format::General(c.value), c.text);
    struct FloatCase {
        float value;
        const char* text;
    } floats[] = {
        {0.1f, "0.1"},
        {1.0f / 3, "0.33333334"},
        {1234567.0f, "1234567"},
        {12345678.0f, "12345678"},
        {1e7f, "1E+07"},
        {FLT_MAX, "3.4028235E+38"},
        {-2.5f, "-2.5"},
    };
    for (const auto& c : floats) EXPECT_EQ(Format::General(c.value), c.text);
}

TEST(Format, RoundTripDateCarriesTheKind) {
    const DateTime utc = DateTime(2024, 1, 2, 3, 4, 5, DateTimeKind::Utc).AddTicks(1234567);
    EXPECT_EQ(Format::RoundTrip(utc), "2024-01-02T03:04:05.1234567Z");
    EXPECT_EQ(Format::RoundTrip(DateTime::SpecifyKind(utc, DateTimeKind::Unspecified)), "2024-01-02T03:04:05.1234567");
    EXPECT_EQ(Format::RoundTrip(DateTime::MinValue), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(Format::RoundTrip(DateTime(2024, 1, 2, DateTimeKind::Local)), "2024-01-02T00:00:00.0000000+00:00");
    Platform::LocalTimeZone::SetUtcOffset(TimeSpan(2, 0, 0));
    EXPECT_EQ(Format::RoundTrip(utc.ToLocalTime()), "2024-01-02T05:04:05.1234567+02:00");
    Platform::LocalTimeZone::SetUtcOffset(-TimeSpan(5, 30, 0));
    EXPECT_EQ(Format::RoundTrip(DateTime(2024, 1, 2, DateTimeKind::Local)), "2024-01-02T00:00:00.0000000-05:30");
    Platform::LocalTimeZone::Release();
}
