#pragma once

#include "platform/time/DateTime.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace Corvane::Util {

// A calendar date and time stored field by field in configuration assets (event, news and shop
// event dates). The server's date record is a different type.
struct SerializedDateTime {
    int Second = 0;
    int Minute = 0;
    int Hour = 0;
    int Day = 1;
    int Month = 1;
    int Year = 1;
    Platform::DateTimeKind Kind = Platform::DateTimeKind::Unspecified;

    static SerializedDateTime FromDateTime(Platform::DateTime value);

    // Throws std::out_of_range when the fields do not form a date; assets are checked on load.
    Platform::DateTime ToDateTime() const;
    std::optional<Platform::DateTime> TryToDateTime() const;
    bool IsValid() const { return TryToDateTime().has_value(); }

    // "2018-03-07": the year unpadded, month and day on two digits.
    std::string ToString() const;
};

// A date that does not exist is an error of the asset that holds it.
void from_json(const nlohmann::json& j, SerializedDateTime& value);
void to_json(nlohmann::json& j, const SerializedDateTime& value);

}  // namespace Corvane::Util
