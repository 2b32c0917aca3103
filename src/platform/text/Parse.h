#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/time/DateTime.h"

namespace Platform {

// Invariant-culture parsing. Nothing here throws: bad text gives an empty optional.
class Parse {
public:
    // Surrounding white space and a leading sign are allowed; no other extra character.
    static std::optional<int> TryParseInt(std::string_view text);
    static std::optional<std::int64_t> TryParseLong(std::string_view text);

    // Digits with ',' group separators before the point, an optional fraction and exponent, or
    // "Infinity"/"NaN" in any case. A value beyond the type's range reads as an infinity and a
    // tiny one as zero, rounded correctly for the type.
    static std::optional<float> TryParseFloat(std::string_view text);
    static std::optional<double> TryParseDouble(std::string_view text);

    // Reads back what Format::RoundTrip writes (one to seven fraction digits are accepted). "Z" gives
    // a UTC value, an offset gives the same instant as local time, no suffix an unspecified one.
    static std::optional<DateTime> TryParseRoundTripDate(std::string_view text);
    // The general date forms of the invariant culture, surrounding white space allowed: a date
    // "MM/dd/yyyy" or "yyyy-MM-dd", optionally followed by a time "HH:mm" or "HH:mm:ss" (after a space,
    // or a "T" for the second form), and what TryParseRoundTripDate reads. An unspecified kind, but
    // for the round-trip form's suffix; a date or time that does not exist gives none.
    static std::optional<DateTime> TryParseGeneralDate(std::string_view text);
};

}  // namespace Platform
