#include "net/records/base/SerializedDateTime.h"

#include <stdexcept>

namespace POCO {

std::optional<Platform::DateTime> SerializedDateTime::ToDateTime() const {
    const auto kind = static_cast<std::int32_t>(Kind);
    if (Day == 0 && Month == 0 && Year == 0 && kind == 0 && Hour == 0 && Minutes == 0 && Seconds == 0) {
        return std::nullopt;
    }
    if (kind < 0 || kind > 2) {
        throw std::out_of_range("date-time kind " + std::to_string(kind) + " is not 0, 1 or 2");
    }
    return Platform::DateTime(Year, Month, Day, Hour, Minutes, Seconds, Kind);
}

SerializedDateTime SerializedDateTime::FromDateTime(const Platform::DateTime& value) {
    SerializedDateTime record;
    record.Kind = value.Kind();
    record.Day = value.Day();
    record.Year = value.Year();
    record.Month = value.Month();
    record.Hour = value.Hour();
    record.Minutes = value.Minute();
    record.Seconds = value.Second();
    return record;
}

}  // namespace POCO
