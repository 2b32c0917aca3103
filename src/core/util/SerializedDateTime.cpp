/*
 * Converts between the platform's DateTime, a record of separate calendar fields and JSON. The
 * range rules sit in TryToDateTime alone; ToDateTime, IsValid and from_json go through it, so they
 * agree on which dates exist. FromDateTime and to_json copy the fields without checking them. The
 * record has no field finer than a second, so a smaller part of a time is not kept.
 */
#include "core/util/SerializedDateTime.h"

#include "platform/assets/AssetJson.h"
#include "platform/text/Format.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Corvane::Util {

SerializedDateTime SerializedDateTime::FromDateTime(Platform::DateTime value) {
    SerializedDateTime d;
    d.Second = value.Second();
    d.Minute = value.Minute();
    d.Hour = value.Hour();
    d.Day = value.Day();
    d.Month = value.Month();
    d.Year = value.Year();
    d.Kind = value.Kind();
    return d;
}

std::optional<Platform::DateTime> SerializedDateTime::TryToDateTime() const {
    // Year and month are checked first because DaysInMonth needs a real month to look up. For
    // 2023-02-29 the month passes, then 29 > 28 days gives nullopt.
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12) return std::nullopt;
    if (Day < 1 || Day > Platform::DateTime::DaysInMonth(Year, Month)) return std::nullopt;
    if (Hour < 0 || Hour > 23 || Minute < 0 || Minute > 59 || Second < 0 || Second > 59) return std::nullopt;
    return Platform::DateTime(Year, Month, Day, Hour, Minute, Second, Kind);
}

Platform::DateTime SerializedDateTime::ToDateTime() const {
    auto value = TryToDateTime();
    if (!value) throw std::out_of_range("SerializedDateTime " + ToString() + " is not a valid date and time");
    return *value;
}

std::string SerializedDateTime::ToString() const {
    return std::to_string(Year) + "-" + Platform::Format::Padded(Month, 2) + "-" + Platform::Format::Padded(Day, 2);
}

void from_json(const nlohmann::json& j, SerializedDateTime& value) {
    Platform::Json::RequireObject(j, "SerializedDateTime");
    Platform::Json::Read(j, "Second", value.Second);
    Platform::Json::Read(j, "Minute", value.Minute);
    Platform::Json::Read(j, "Hour", value.Hour);
    Platform::Json::Read(j, "Day", value.Day);
    Platform::Json::Read(j, "Month", value.Month);
    Platform::Json::Read(j, "Year", value.Year);
    // Kind goes through an int so that its range is checked before the cast; to_json writes the
    // same number.
    int kind = static_cast<int>(value.Kind);
    Platform::Json::Read(j, "Kind", kind);
    if (kind < 0 || kind > 2) throw std::out_of_range("SerializedDateTime Kind " + std::to_string(kind) + " is unknown");
    value.Kind = static_cast<Platform::DateTimeKind>(kind);
    // The check waits until all fields are read, as the valid days depend on month and year. On a
    // throw, value already holds the fields read so far.
    if (!value.IsValid()) throw std::out_of_range("SerializedDateTime " + value.ToString() + " is not a valid date and time");
}

void to_json(nlohmann::json& j, const SerializedDateTime& value) {
    j = nlohmann::json{{"Second", value.Second}, {"Minute", value.Minute}, {"Hour", value.Hour},
                       {"Day", value.Day},       {"Month", value.Month},   {"Year", value.Year},
                       {"Kind", static_cast<int>(value.Kind)}};
}

}  // namespace Corvane::Util
