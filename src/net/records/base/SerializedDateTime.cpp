/*
 * Converts between the date record's separate fields and a platform date-time. The DateTime
 * constructor judges the calendar fields, and its failure is rethrown with the received values in
 * the text.
 */
#include "net/records/base/SerializedDateTime.h"

#include <stdexcept>
#include <string>

namespace POCO {

Platform::DateTime SerializedDateTime::ToDateTime() const {
    const auto kind = static_cast<std::int32_t>(Kind);
    // A lambda, so the text is built only on the two failing paths.
    const auto fields = [&] {
        return "date record " + std::to_string(Year) + "-" + std::to_string(Month) + "-" + std::to_string(Day) + " " +
               std::to_string(Hour) + ":" + std::to_string(Minutes) + ":" + std::to_string(Seconds) + " kind " +
               std::to_string(kind);
    };
    // An enumeration member keeps unknown numbers when read, so a Kind of 3 can get this far.
    if (kind < 0 || kind > 2) throw std::out_of_range(fields() + ": the kind is not 0, 1 or 2");
    try {
        return Platform::DateTime(Year, Month, Day, Hour, Minutes, Seconds, Kind);
    } catch (const std::out_of_range&) {
        throw std::out_of_range(fields() + ": the fields form no date and time");
    }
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
