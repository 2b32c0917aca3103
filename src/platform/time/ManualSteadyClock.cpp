/*
 * Sums hand-given steps; a NaN step fails the comparison and changes nothing.
 */
#include "platform/time/ManualSteadyClock.h"

namespace Platform {

void ManualSteadyClock::Advance(double seconds) {
    if (seconds > 0.0) seconds_ += seconds;
}

}  // namespace Platform
