#pragma once

#include <cstdint>

#include "net/records/vip_offers/LuckyCharmRefillMode.h"
#include "net/records/vip_offers/VipConfig.h"
#include "platform/time/DateTime.h"

namespace POCO {
struct PlayerModel;
struct BossModel;
}  // namespace POCO

namespace Corvane::VIP {

// The VIP rules that take every input as an argument: a player's level and tier from the VIP points,
// when the once-a-day reward is due, what a lucky-charm refill gives and what spent rubies or donated
// equipment earn in points. No state and no clock: callers pass the server-corrected time and the
// programme. Amounts from configured rates are worked in single precision and rounded up.
class VIPUtil {
public:
    using VipConfig = POCO::VIP::VipConfig;
    using VipTierConfig = POCO::VIP::VipTierConfig;

    // The level of the last tier, walking the tiers in order, whose required points the points
    // reach; 0 without tiers or below the first.
    static int GetPlayerVipLevel(const VipConfig& config, int vipPoints);
    // The first tier of the level, or none.
    static const VipTierConfig* GetVipConfigByLevel(const VipConfig& config, int vipLevel);
    static const VipTierConfig* GetVipTierConfig(const VipConfig& config, int vipPoints);
    static const POCO::VIP::VipRecurrentRewardBundle* GetVipRecurrentRewardBundleByVipPoints(const VipConfig& config,
                                                                                             int vipPoints);
    static const POCO::VIP::VipPermanentRewardBundle* GetVipPermanentRewardBundleByVipPoints(const VipConfig& config,
                                                                                             int vipPoints);

    // The reward belongs to the calendar day: due whenever the two dates differ, either way.
    static bool ShouldGiveRecurrentReward(Platform::DateTime lastTimeGiven, Platform::DateTime now);
    // 0 when due; else whole seconds, rounded up, to the next midnight.
    static int GetSecondsTillNextRecurrentReward(Platform::DateTime lastTimeGiven, Platform::DateTime now);
    // Stamps the time and adds the currencies to the current and the lifetime totals.
    static void GiveVipRecurrentReward(POCO::PlayerModel& player, int hardCurrency, int softCurrency,
                                       Platform::DateTime time);
    static void UpdateBossLuckyCharm(POCO::PlayerModel& player, POCO::BossModel& boss, int amount);

    // Cap minus current, below 0 for a boss over its cap: the callers refill only a boss below it.
    // A difference past the int range saturates.
    static int GetLuckyCharmToFullRefill(int currentLuckyCharm, int cap);
    // HardCurrency: the full refill; Ad: the cap times the multiplier, rounded up, at most the cap
    // (the caller clamps the boss's sum to the cap).
    static int GetLuckyCharmToRefill(POCO::VIP::LuckyCharmRefillMode mode, int bossLuckyCharm, int cap,
                                     float refillMultiplier);
    // The ratio is taken at most as 1; the share, rounded up, is cut to cap minus current when the
    // two together pass the cap.
    static int GetLuckyCharmRefillByRatio(int currentLuckyCharm, int cap, float ratio);

    static int ConvertHardCurrencyToVipPointWithBonus(int hardCurrency, const VipConfig& config);
    static int GetVipPointsWithBonus(int vipPoints) { return vipPoints; }
    // The value-times-quantity product is taken in 64 bits, so a large donation cannot wrap to a
    // negative one.
    static int ConvertDonatedEquipmentToVipPointsWithBonus(int equipmentValue, int donatedQuantity, float ratio);
};

}  // namespace Corvane::VIP
