#include "player/helpers/BossUtil.h"

#include "items/formulas/ValuesUtil.h"
#include "net/records/vip_offers/VipTierConfig.h"

namespace Corvane::Players {

int BossUtil::CalculateMaxLuckyCharm(int bossLevel, const POCO::VIP::VipTierConfig* playerTier) {
    // The level curve is the one the lucky-charm ticks already use; only the tier's share is added here.
    const int base = Units::Items::ValuesUtil::CalculateMaxEnergy(bossLevel);
    return base + (playerTier != nullptr ? playerTier->LuckyCharmCap : 0);
}

}  // namespace Corvane::Players
