#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

namespace Platform {

// Number and date text as the invariant culture writes it.
class Format {
public:
    // "F<n>": fixed decimals, rounded half away from zero. A double rounds from its exact binary
    // value; a float from its shortest round-trip text (so 0.45f gives "0.5"). A negative value that
    // rounds to zero keeps its sign ("-0.0"). NaN and infinities give "NaN", "Infinity",
    // "-Infinity". decimals must lie in [0, 99] (std::invalid_argument otherwise).
    static std::string Fixed(double value, int decimals);
    static std::string Fixed(float value, int decimals);

    // "N<n>": as Fixed, with ',' between groups of three integer digits.
    static std::string Number(double value, int decimals);
    static std::string Number(float value, int decimals);
    // "N0" of an integer.
    static std::string Grouped(std::int64_t value);

    // "D<n>": at least `digits` digits, zero padded, sign in front ("-05").
    static std::string Padded(std::int64_t value, int digits);

    // "G<n>", and with precision 0 the default text of a number: up to `precision` significant
    // digits (0 means 15 for a double, 7 for a float: 1.3f * 3 gives "3.9"), trailing zeros dropped;
    // scientific ("1E+15", "1.5E-05") when the exponent is below -4 or reaches the precision.
    // precision must lie in [0, 99] (std::invalid_argument otherwise).
    static std::string General(double value, int precision = 0);
    static std::string General(float value, int precision = 0);

    // "R": the shortest text that parses back to the same value, laid out as General.
    static std::string Shortest(double value);
    static std::string Shortest(float value);

    // "P<n>": the value times 100 as Number with `decimals` decimals, then " %" ("12.50 %").
    static std::string Percent(double value, int decimals);
    static std::string Percent(float value, int decimals);

    // "X<n>" / "x<n>": hexadecimal of the value's bits, at least `digits` digits.
    static std::string Hex(std::uint64_t value, int digits, bool upperCase);

    // A custom numeric format: '0' a digit always shown, '#' a digit shown when significant, '.'
    // the decimal point, ',' between integer placeholders groups by thousands, '%' multiplies by 100,
    // "'...'", "\"...\"" and '\\' literals, ';' sections for positive, negative and zero values.
    // Anything else is copied. "#0.#0" of 3.5 gives "3.50", "00" of 5 gives "05".
    static std::string Custom(double value, std::string_view pattern);
    static std::string Custom(float value, std::string_view pattern);

    // A date as a standard ("d", "D", "f", "F", "g", "G", "M", "O", "s", "t", "T", "u", "Y") or custom
    // ("dd/MM/yyyy HH:mm", "MMM d", "hh:mm tt") format of the invariant culture. The default text
    // of a date is "G" ("03/07/2018 14:05:09").
    static std::string Date(DateTime value, std::string_view pattern);

    // "O": yyyy-MM-ddTHH:mm:ss.fffffff, then "Z" for UTC, the local offset ("+02:00") for local
    // time, and nothing for an unspecified kind.
    static std::string RoundTrip(DateTime value);
};

}  // namespace Platform
