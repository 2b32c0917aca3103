#pragma once

#include <cstdint>

#include "platform/time/DateTime.h"

namespace POCO::Boss {

// The rules of a boss's timed boosts (the end times of TemporaryBoostModel). Times are compared by
// their clock reading alone; `now` is the server clock as the last answer corrected it.
class BoostUtil {
public:
    // A boost runs up to and including its end.
    static bool IsActive(Platform::DateTime end, Platform::DateTime now);
    // The end after buying `hours` more: from now when the boost has ended, else from its old end.
    static Platform::DateTime Extend(Platform::DateTime end, Platform::DateTime now, std::int32_t hours);
};

}  // namespace POCO::Boss
