/*
 * Reads std::chrono::steady_clock as fractional seconds; only differences between readings carry
 * meaning.
 */
#include "platform/time/SteadyClock.h"

#include <chrono>

namespace Platform {

double SteadyClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace Platform
