#pragma once

#include <cstdint>

#include "net/records/base/Record.h"
#include "net/records/config/TimedEventType.h"

namespace POCO::Misc {

// One entry of the event sequence: a kind for a number of whole days. Configuration only.
struct TimedEventConfig {
    POCO::Misc::TimedEventType EventType{};
    std::int32_t Duration = 0;

    static constexpr auto WireKeys = Wire::Keys<TimedEventConfig>(
        Wire::Key<0>(&TimedEventConfig::EventType, "EventType"),
        Wire::Key<1>(&TimedEventConfig::Duration, "Duration"));
};

}  // namespace POCO::Misc
