#pragma once

namespace POCO::VIP {
struct VipTierConfig;
}

namespace Corvane::Players {

// Boss rules that depend on the player as well as on the boss. Stateless.
class BossUtil {
public:
    // The most lucky charms a boss of that level may hold: the level's base (the player-and-boss
    // configuration's curve) plus the VIP tier's cap. No tier adds nothing.
    static int CalculateMaxLuckyCharm(int bossLevel, const POCO::VIP::VipTierConfig* playerTier);
};

}  // namespace Corvane::Players
