#pragma once

#include "items/bosses/BossInformation.h"
#include "net/records/config/BoostType.h"
#include "platform/time/DateTime.h"

namespace Corvane::Players {

// The timed boosts of a boss: each kind runs while the server clock is not later than its stored end.
class BossUtil {
public:
    static bool HasBoostActive(const Units::Items::BossInformation& boss, POCO::Boss::BoostType type);
    // The end of the kind's boost; the zero date for a type with neither bit.
    static Platform::DateTime GetBoostEndDate(const Units::Items::BossInformation& boss, POCO::Boss::BoostType type);
};

}  // namespace Corvane::Players
