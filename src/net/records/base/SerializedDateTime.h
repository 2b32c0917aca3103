#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"
#include "platform/time/DateTime.h"

namespace POCO {

// A calendar date and time of day in separate fields, read in the time that Kind names. It is an
// answer record, so it travels as 905 elements with an envelope even where it is only a member.
struct SerializedDateTime : Misc::ReturnPackage {
    std::int32_t Day = 0;
    std::int32_t Month = 0;
    std::int32_t Year = 0;
    Platform::DateTimeKind Kind = Platform::DateTimeKind::Unspecified;
    std::int32_t Hour = 0;
    std::int32_t Minutes = 0;
    std::int32_t Seconds = 0;

    // The date-time of the fields with Kind attached, no zone conversion. Fields that form no date
    // (all zero among them, what an empty array reads as) or a Kind outside 0 to 2 throw
    // std::out_of_range, naming the fields; the record itself is left as it came.
    Platform::DateTime ToDateTime() const;
    // The value's own fields and kind, as they are; fractions of a second are dropped and the
    // envelope stays empty.
    static SerializedDateTime FromDateTime(const Platform::DateTime& value);

    static constexpr auto WireKeys = Wire::Keys<SerializedDateTime>(
        Wire::Key<0>(&SerializedDateTime::Day, "Day"),
        Wire::Key<1>(&SerializedDateTime::Month, "Month"),
        Wire::Key<2>(&SerializedDateTime::Year, "Year"),
        Wire::Key<3>(&SerializedDateTime::Kind, "Kind"),
        Wire::Key<4>(&SerializedDateTime::Hour, "Hour"),
        Wire::Key<5>(&SerializedDateTime::Minutes, "Minutes"),
        Wire::Key<6>(&SerializedDateTime::Seconds, "Seconds"));
};

using SerializedDateTimeFormatter = Wire::Formatter<SerializedDateTime>;

}  // namespace POCO
