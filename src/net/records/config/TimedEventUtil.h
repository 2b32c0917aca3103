#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "net/records/config/EventModel.h"
#include "net/records/config/TimedEventConfig.h"
#include "net/records/config/TimedEventTableItem.h"
#include "platform/time/DateTime.h"

namespace POCO::Misc {

// The timed events the client works out from its event configuration: a sequence of (kind, days)
// entries repeating without end from a reference date, laid out once as one row per day.
class TimedEventUtil {
public:
    using DayTable = std::vector<TimedEventTableItem>;

    // One row per day of each entry, in order; an entry of 0 days or less gives none.
    static DayTable BuildDayTable(const std::vector<TimedEventConfig>& sequence);
    // Whole days from the reference date to the moment, rounded down, so that the day before the
    // reference is -1 and not 0 (times compare by clock reading).
    static std::int64_t DayNumber(Platform::DateTime reference, Platform::DateTime moment);
    // The row of a day number, the table repeating in both directions; none for an empty table.
    static const TimedEventTableItem* RowOfDay(const DayTable& table, std::int64_t day);
    // The event of the moment's day: a copy of the first configured event of the day's kind, its
    // start at midnight of the entry's first day and its end at midnight after its last day; none
    // when the table is empty or no configured event has that kind.
    static std::optional<EventModel> EventOfDay(const std::vector<TimedEventConfig>& sequence, const DayTable& table,
                                                const std::vector<EventModel>& events, Platform::DateTime reference,
                                                Platform::DateTime moment);
    // A gain raised by the sum of the bonuses that apply to it: gain x (1 + sum) in single
    // precision, rounded up, as the server computes it; a sum of 0 or less leaves the gain as it is.
    static std::int32_t ApplyBonus(std::int32_t gain, float bonusSum);
};

}  // namespace POCO::Misc
