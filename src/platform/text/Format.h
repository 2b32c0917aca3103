#pragma once

#include <cstdint>
#include <string>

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

    // The default ToString(): shortest text that parses back to the same value; scientific
    // ("1E+15", "1.5E-05") outside the range a plain layout reads well in.
    static std::string General(double value);
    static std::string General(float value);

    // "O": yyyy-MM-ddTHH:mm:ss.fffffff, then "Z" for UTC, the local offset ("+02:00") for local
    // time, and nothing for an unspecified kind.
    static std::string RoundTrip(DateTime value);
};

}  // namespace Platform
