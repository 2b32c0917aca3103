#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO::Misc {

// The kind of a timed event; None (-1) is no event.
enum class TimedEventType : std::int32_t {
    None = -1,
    DoubleLoot = 0,
    SpecialShop = 1,
    SoftCurrency = 2,
    Xp = 3,
};

using TimedEventTypeFormatter = Wire::Formatter<TimedEventType>;

}  // namespace POCO::Misc
