#include "platform/time/LocalTimeZone.h"

#include <stdexcept>

namespace Platform {
namespace {
TimeSpan& Offset() {
    static TimeSpan offset;
    return offset;
}
}  // namespace

void LocalTimeZone::SetUtcOffset(TimeSpan offset) {
    const TimeSpan limit(14, 0, 0);
    if (offset > limit || offset < -limit || offset.Ticks() % TimeSpan::TicksPerMinute != 0) {
        throw std::out_of_range("LocalTimeZone: offset must be whole minutes within 14 hours");
    }
    Offset() = offset;
}

TimeSpan LocalTimeZone::UtcOffset() { return Offset(); }

void LocalTimeZone::Release() { Offset() = TimeSpan::Zero; }

}  // namespace Platform
