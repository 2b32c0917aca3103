/*
 * Describes one timed event as a plain record whose five fields are keyed 0 to 4 for its
 * formatter.
 */
#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"
#include "net/records/config/TimedEventType.h"
#include "platform/time/DateTime.h"

namespace POCO {

// One timed event with its bonus (a fraction of the normal gain).
struct EventModel : ::POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    // Nothing in the record checks that the start comes before the end.
    Platform::DateTime StartDateTime;
    Platform::DateTime EndDateTime;
    POCO::Misc::TimedEventType EventType{};
    // With 0.25 the bonus is a quarter of the normal gain; the default adds none.
    float Multiplier = 0.0f;

    static constexpr auto WireKeys = Wire::Keys<EventModel>(
        Wire::Key<0>(&EventModel::Id, "Id"),
        Wire::Key<1>(&EventModel::StartDateTime, "StartDateTime"),
        Wire::Key<2>(&EventModel::EndDateTime, "EndDateTime"),
        Wire::Key<3>(&EventModel::EventType, "EventType"),
        Wire::Key<4>(&EventModel::Multiplier, "Multiplier"));
};

using EventModelFormatter = Wire::Formatter<EventModel>;

}  // namespace POCO
