/*
 * Holds the shared clock in a function-local static, created on first use; Set replaces a null
 * argument with a system clock, so Current has one to return.
 */
#include "platform/time/Clock.h"

#include <utility>

#include "platform/time/SystemClock.h"

namespace Platform {
namespace {
std::shared_ptr<IClock>& Installed() {
    static std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
    return clock;
}
}  // namespace

void Clock::Set(std::shared_ptr<IClock> clock) {
    Installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

IClock& Clock::Current() { return *Installed(); }

void Clock::Release() { Installed() = std::make_shared<SystemClock>(); }

}  // namespace Platform
