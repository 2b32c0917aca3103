#pragma once

#include "items/bosses/BossInformation.h"
#include "net/records/config/BoostType.h"
#include "platform/time/DateTime.h"

namespace POCO::VIP {
struct VipTierConfig;
}

namespace Corvane::Players {

// Boss rules that depend on the player or the server clock as well as on the boss. Stateless.
class BossUtil {
public:
    // The timed boosts of a boss: each kind runs while the server clock is not later than its stored end.
    static bool HasBoostActive(const Units::Items::BossInformation& boss, POCO::Boss::BoostType type);
    // The end of the kind's boost; the zero date for a type with neither bit.
    static Platform::DateTime GetBoostEndDate(const Units::Items::BossInformation& boss, POCO::Boss::BoostType type);
    // A bought boost: each kind the type names runs `durationHours` longer, counted from the later of
    // the server clock and the running end.
    static void AddBoostToPlayer(Units::Items::BossInformation& boss, POCO::Boss::BoostType type, int durationHours);
    // The most lucky charms a boss of that level may hold: the level's base (the player-and-boss
    // configuration's curve) plus the VIP tier's cap. No tier adds nothing.
    static int CalculateMaxLuckyCharm(int bossLevel, const POCO::VIP::VipTierConfig* playerTier);
};

}  // namespace Corvane::Players
