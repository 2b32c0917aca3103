/*
 * Lays an event sequence out as one row per day, then finds a moment's event by turning it into a
 * day number, wrapping that onto a row and following the row's Index back to the sequence. The
 * table must come from the same sequence that is later passed to EventOfDay, since its rows hold
 * positions in that sequence and not the event kind.
 */
#include "net/records/config/TimedEventUtil.h"

#include "platform/math/Mathf.h"
#include "platform/time/TimeSpan.h"

namespace POCO::Misc {

TimedEventUtil::DayTable TimedEventUtil::BuildDayTable(const std::vector<TimedEventConfig>& sequence) {
    DayTable table;
    for (std::size_t index = 0; index < sequence.size(); ++index) {
        const std::int32_t duration = sequence[index].Duration;
        for (std::int32_t d = 0; d < duration; ++d) {
            TimedEventTableItem row;
            row.Index = static_cast<std::int32_t>(index);
            row.StartDateOffset = d;
            // A 3-day entry gives the offset pairs (0, 3), (1, 2) and (2, 1): days since its first
            // midnight, and days until the midnight after its last day.
            row.EndDateOffset = duration - d;
            table.push_back(row);
        }
    }
    return table;
}

std::int64_t TimedEventUtil::DayNumber(Platform::DateTime reference, Platform::DateTime moment) {
    const std::int64_t ticks = moment.Ticks() - reference.Ticks();
    const std::int64_t perDay = Platform::TimeSpan::TicksPerDay;
    std::int64_t days = ticks / perDay;
    // Division truncates toward zero, so one tick before the reference gives 0 and must be lowered
    // to -1; exact multiples are already right.
    if (ticks % perDay != 0 && ticks < 0) {
        --days;
    }
    return days;
}

const TimedEventTableItem* TimedEventUtil::RowOfDay(const DayTable& table, std::int64_t day) {
    if (table.empty()) {
        return nullptr;
    }
    const auto n = static_cast<std::int64_t>(table.size());
    // The remainder keeps the sign of day, so n is added: with 5 rows, day -1 gives -1, then 4,
    // the last row.
    const std::int64_t row = ((day % n) + n) % n;
    return &table[static_cast<std::size_t>(row)];
}

std::optional<EventModel> TimedEventUtil::EventOfDay(const std::vector<TimedEventConfig>& sequence,
                                                     const DayTable& table, const std::vector<EventModel>& events,
                                                     Platform::DateTime reference, Platform::DateTime moment) {
    const TimedEventTableItem* row = RowOfDay(table, DayNumber(reference, moment));
    if (row == nullptr || row->Index < 0 || static_cast<std::size_t>(row->Index) >= sequence.size()) {
        return std::nullopt;
    }
    const TimedEventType kind = sequence[static_cast<std::size_t>(row->Index)].EventType;
    for (const EventModel& configured : events) {
        if (configured.EventType == kind) {
            EventModel event = configured;
            const Platform::DateTime day = moment.Date();
            // On the second day of a 3-day entry, the offsets 1 and 2 give yesterday's midnight
            // and the midnight two days ahead.
            event.StartDateTime = day.AddDays(-row->StartDateOffset);
            event.EndDateTime = day.AddDays(row->EndDateOffset);
            return event;
        }
    }
    return std::nullopt;
}

std::int32_t TimedEventUtil::ApplyBonus(std::int32_t gain, float bonusSum) {
    // The negated test also catches a NaN sum, which a plain "<= 0" would let through.
    if (!(bonusSum > 0.0f)) {
        return gain;
    }
    const float product = static_cast<float>(gain) * (1.0f + bonusSum);
    // A gain of 10 with a sum of 0.25 gives 12.5, which becomes 13.
    return Platform::Mathf::CeilToInt(product);
}

}  // namespace POCO::Misc
