/*
 * Pins the exact text produced for numbers and dates, mostly through tables of value, format and
 * expected string. The cases sit where results are easiest to change by accident: halves, carries
 * into a new digit, signed zero, the limits of each type and the switch to scientific notation.
 * Float and double have separate expectations because they round from different starting points.
 * The last test changes the local time zone offset, which is shared state, and releases it when it
 * is done.
 */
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

// Rounding works on the binary value actually stored, not on the decimal literal. 0.125 is stored
// exactly, so it is a true half and gives 0.13, while 2.675 is stored slightly below its half and
// gives 2.67. A carry may add a digit, as 9.9996 with three decimals becomes 10.000. The minus
// sign survives even when the digits all round to zero, so -0.001 gives -0.00.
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
    // The largest double is about 1.8E+308, which takes 309 digits before the point. Only the
    // length and the leading 17 digits are compared.
    EXPECT_EQ(max.size(), 309u);
    EXPECT_EQ(max.substr(0, 17), "17976931348623157");
    // A negative count and a count of 100 decimals are both refused with an exception, not
    // clamped.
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

// Rounding comes before grouping: 999.5 without decimals becomes 1000 and only then gets its
// separator, giving 1,000.
TEST(Format, NumberGroupsThousands) {
    EXPECT_EQ(Format::Number(1234567.891, 2), "1,234,567.89");
    EXPECT_EQ(Format::Number(-1234.5, 0), "-1,235");
    EXPECT_EQ(Format::Number(999.5, 0), "1,000");
    EXPECT_EQ(Format::Number(100.0, 0), "100");
    EXPECT_EQ(Format::Number(0.5f, 1), "0.5");
    EXPECT_EQ(Format::Number(123456.0f, 0), "123,456");
    // INT64_MIN is in the table because its magnitude doesn't fit in an int64_t, so simply
    // negating the value would overflow.
    struct Case {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {-1000, "-1,000"}, {123456, "123,456"},
        {1234567, "1,234,567"}, {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format::Grouped(c.value), c.text);
}

// The digit count is a minimum and leaves out the sign: -5 with two digits is -05, and 123 with
// two digits stays 123. Zero with a count of zero still prints one digit.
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

// Precision 0 selects the default for the type. Scientific notation starts when the decimal
// exponent reaches the precision, so 1234.5678 is 1.23E+03 with three digits but 1234.57 with six.
// At the small end 0.0001 stays plain and 0.00001 becomes 1E-05. Rounding to the precision also
// hides binary noise: 0.1 + 0.2 prints as 0.3.
TEST(Format, GeneralHasSevenSignificantDigitsForFloatsAndFifteenForDoubles) {
    struct DoubleCase {
        double value;
        int precision;
        const char* text;
    } doubles[] = {
        {0.1, 0, "0.1"},
        {100.0, 0, "100"},
        {1.0 / 3, 0, "0.333333333333333"},
        {0.1 + 0.2, 0, "0.3"},
        {123456789012345.0, 0, "123456789012345"},
        {1e15, 0, "1E+15"},
        {1234567890123456.0, 0, "1.23456789012346E+15"},
        {12345678901234567890.0, 0, "1.23456789012346E+19"},
        {0.0001, 0, "0.0001"},
        {1e-5, 0, "1E-05"},
        {-1.5e-5, 0, "-1.5E-05"},
        {1e100, 0, "1E+100"},
        {0.0, 0, "0"},
        {-0.0, 0, "-0"},
        {DBL_MAX, 0, "1.79769313486232E+308"},
        {5e-324, 0, "4.94065645841247E-324"},
        {std::nan(""), 0, "NaN"},
        {-std::numeric_limits<double>::infinity(), 0, "-Infinity"},
        {1234.5678, 3, "1.23E+03"},
        {1234.5678, 6, "1234.57"},
        {0.000123456, 2, "0.00012"},
        {9.99, 2, "10"},
    };
    for (const auto& c : doubles) EXPECT_EQ(Format::General(c.value, c.precision), c.text) << c.text;
    // The same switch happens at seven digits for floats: 9999999 stays plain, while 1e7f has
    // exponent 7 and prints as 1E+07.
    struct FloatCase {
        float value;
        const char* text;
    } floats[] = {
        {1.3f * 3, "3.9"},
        {150.0f, "150"},
        {12.5f, "12.5"},
        {0.3f * 100, "30"},
        {0.1f, "0.1"},
        {1.0f / 3, "0.3333333"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {1e7f, "1E+07"},
        {9999999.0f, "9999999"},
        {0.00001f, "1E-05"},
        {FLT_MAX, "3.402823E+38"},
        {-2.5f, "-2.5"},
    };
    for (const auto& c : floats) EXPECT_EQ(Format::General(c.value), c.text) << c.text;
    EXPECT_THROW(Format::General(1.0, 100), std::invalid_argument);
}

// Uses as many digits as it takes to read the same value back, so the result can be longer than
// the general form: 12345678.0f keeps all eight digits here but is 1.234568E+07 there. The
// exponent alone doesn't choose the notation, since 1e15 is scientific while 1234567890123456,
// with the same exponent, stays plain.
TEST(Format, ShortestReadsBackTheSameValue) {
    struct Case {
        double value;
        const char* text;
    } doubles[] = {
        {1.0 / 3, "0.3333333333333333"},
        {1234567890123456.0, "1234567890123456"},
        {12345678901234567890.0, "1.2345678901234567E+19"},
        {1e15, "1E+15"},
        {DBL_MAX, "1.7976931348623157E+308"},
        {5e-324, "5E-324"},
    };
    for (const auto& c : doubles) EXPECT_EQ(Format::Shortest(c.value), c.text);
    EXPECT_EQ(Format::Shortest(1.3f * 3), "3.8999999");
    EXPECT_EQ(Format::Shortest(1.0f / 3), "0.33333334");
    EXPECT_EQ(Format::Shortest(12345678.0f), "12345678");
}

TEST(Format, PercentHexAndCustomNumberFormats) {
    EXPECT_EQ(Format::Percent(0.125, 2), "12.50 %");
    EXPECT_EQ(Format::Percent(0.3f, 0), "30 %");
    EXPECT_EQ(Format::Percent(-12.3456, 1), "-1,234.6 %");
    // The second argument is the least number of digits and the flag picks upper case, so 255 with
    // four digits and false gives 00ff.
    EXPECT_EQ(Format::Hex(255, 0, true), "FF");
    EXPECT_EQ(Format::Hex(255, 4, false), "00ff");
    // In a pattern, 0 forces a digit and # drops an insignificant zero, so 1.0 as 0.## is just 1
    // and zero as # is empty. Semicolons separate the forms for positive, negative and zero
    // values; the negative form supplies its own marking, so -3 with 0;(0) has no minus. Unlike
    // the fixed format, a negative value that rounds to zero loses its sign: -0.04 gives 0.0.
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {5, "00", "05"},
        {123, "00", "123"},
        {3.5, "#0.#0", "3.50"},
        {10.0, "#0.#0", "10.00"},
        {0.0, "#0.#0", "0.00"},
        {1.5, "0.00", "1.50"},
        {2.345, "0.00", "2.35"},
        {-2.5, "0.0", "-2.5"},
        {-0.04, "0.0", "0.0"},
        {1.25, "0.##", "1.25"},
        {1.0, "0.##", "1"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {0.256, "0%", "26%"},
        {7, "'No.' 000", "No. 007"},
        {7, "x\\#0", "x#7"},
        {-3, "0;(0)", "(3)"},
        {0, "0;(0);zero", "zero"},
        {0.0, "#", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Format::Custom(c.value, c.pattern), c.text) << c.pattern << " of " << c.value;
    EXPECT_EQ(Format::Custom(3.5f, "#0.#0"), "3.50");
}

TEST(Format, DatesInStandardAndCustomPatterns) {
    // A tick is 100 nanoseconds, so 1230000 ticks add 0.123 seconds.
    const DateTime d = DateTime(2018, 3, 7, 14, 5, 9, DateTimeKind::Utc).AddTicks(1230000);
    // A single letter names a whole standard pattern, while the same letter in a longer text is
    // one field. The percent sign forces the field reading: d gives 03/07/2018, but %d gives 7.
    // The F fields drop trailing zeros, so seven of them print only .123 where O prints .1230000.
    struct Case {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"", "03/07/2018 14:05:09"},
        {"G", "03/07/2018 14:05:09"},
        {"d", "03/07/2018"},
        {"D", "Wednesday, 07 March 2018"},
        {"t", "14:05"},
        {"T", "14:05:09"},
        {"s", "2018-03-07T14:05:09"},
        {"u", "2018-03-07 14:05:09Z"},
        {"M", "March 07"},
        {"Y", "2018 March"},
        {"O", "2018-03-07T14:05:09.1230000Z"},
        {"dd/MM/yyyy HH:mm", "07/03/2018 14:05"},
        {"d MMM yy", "7 Mar 18"},
        {"ddd, MMMM d", "Wed, March 7"},
        {"hh:mm tt", "02:05 PM"},
        {"h:m:s t", "2:5:9 P"},
        {"HH:mm:ss.fff", "14:05:09.123"},
        {"ss.FFFFFFF", "09.123"},
        {"yyyy'-'MM'-'dd 'at' H\\h", "2018-03-07 at 14h"},
        {"%d", "7"},
        {"yyyy-MM-ddK", "2018-03-07Z"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format::Date(d, c.pattern), c.text) << c.pattern;
    // On the twelve-hour clock, hour 0 is written as 12.
    EXPECT_EQ(Format::Date(DateTime(2018, 3, 7, 0, 30, 0, DateTimeKind::Utc), "hh tt"), "12 AM");
    EXPECT_THROW(Format::Date(d, "Q"), std::invalid_argument);
    EXPECT_THROW(Format::Date(d, "'open"), std::invalid_argument);
}

TEST(Format, RoundTripDateCarriesTheKind) {
    const DateTime utc = DateTime(2024, 1, 2, 3, 4, 5, DateTimeKind::Utc).AddTicks(1234567);
    EXPECT_EQ(Format::RoundTrip(utc), "2024-01-02T03:04:05.1234567Z");
    EXPECT_EQ(Format::RoundTrip(DateTime::SpecifyKind(utc, DateTimeKind::Unspecified)), "2024-01-02T03:04:05.1234567");
    EXPECT_EQ(Format::RoundTrip(DateTime::MinValue), "0001-01-01T00:00:00.0000000");
    // No offset has been set in this test yet, and a local time is then written with +00:00.
    EXPECT_EQ(Format::RoundTrip(DateTime(2024, 1, 2, DateTimeKind::Local)), "2024-01-02T00:00:00.0000000+00:00");
    Platform::LocalTimeZone::SetUtcOffset(TimeSpan(2, 0, 0));
    // Converting to local time moves the clock from 03:04:05 to 05:04:05 and appends the offset,
    // so the text still denotes the same instant.
    EXPECT_EQ(Format::RoundTrip(utc.ToLocalTime()), "2024-01-02T05:04:05.1234567+02:00");
    Platform::LocalTimeZone::SetUtcOffset(-TimeSpan(5, 30, 0));
    EXPECT_EQ(Format::RoundTrip(DateTime(2024, 1, 2, DateTimeKind::Local)), "2024-01-02T00:00:00.0000000-05:30");
    Platform::LocalTimeZone::Release();
}
