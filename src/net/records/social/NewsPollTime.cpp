/*
 * Chooses the time for the next news request from the ticks in an answer, or keeps the previous
 * one.
 */
#include "net/records/social/NewsPollTime.h"

namespace POCO {

Platform::DateTime NewsPollTime::After(const Platform::DateTime& previous, const Misc::ReturnPackage& answer) {
    // Tested before the construction below, because ticks above MaxTicks fit no DateTime; MaxTicks
    // itself is still accepted.
    if (answer.ServerTime <= 0 || answer.ServerTime > Platform::DateTime::MaxTicks) {
        return previous;
    }
    return Platform::DateTime(answer.ServerTime, Platform::DateTimeKind::Utc);
}

}  // namespace POCO
