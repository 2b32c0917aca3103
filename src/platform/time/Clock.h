#pragma once

#include <memory>

#include "platform/time/IClock.h"

namespace Platform {

// The clock behind DateTime::UtcNow/Now. The system clock until another is set; Release restores it.
class Clock {
public:
    static void Set(std::shared_ptr<IClock> clock);
    static IClock& Current();
    static void Release();
};

}  // namespace Platform
