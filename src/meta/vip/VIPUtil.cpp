/*
 * Answers the VIP questions from the arguments alone, and the two methods that change anything
 * write only to the player or boss they are handed. Tier lookups form one chain: points give a
 * level, the level gives a tier, the tier gives its reward bundle, with null passed along when a
 * link is missing. Running totals are added in 64 bits and held to the int range.
 */
#include "meta/vip/VIPUtil.h"

#include <algorithm>
#include <limits>

#include "net/records/config/BossModel.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/vip_offers/VipTiers.h"
#include "platform/math/Mathf.h"
#include "platform/time/TimeSpan.h"

namespace Corvane::VIP {

namespace {

// Widening one operand first keeps the addition from overflowing int, which is undefined for
// signed values: 2147483000 + 1000 gives 2147483647, not a negative total.
int SaturatingAdd(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int VIPUtil::GetPlayerVipLevel(const VipConfig& config, int vipPoints) {
    return POCO::VIP::VipTiers::LevelOfPoints(config, vipPoints);
}

const VIPUtil::VipTierConfig* VIPUtil::GetVipConfigByLevel(const VipConfig& config, int vipLevel) {
    return POCO::VIP::VipTiers::TierOf(config, vipLevel);
}

const VIPUtil::VipTierConfig* VIPUtil::GetVipTierConfig(const VipConfig& config, int vipPoints) {
    // Going through the level means that, if two tiers share one, the first of them is returned
    // even when the points reach the second.
    return GetVipConfigByLevel(config, GetPlayerVipLevel(config, vipPoints));
}

const POCO::VIP::VipRecurrentRewardBundle* VIPUtil::GetVipRecurrentRewardBundleByVipPoints(const VipConfig& config,
                                                                                           int vipPoints) {
    const VipTierConfig* tier = GetVipTierConfig(config, vipPoints);
    // The pointer is borrowed from the tier, so it is good only while the configuration keeps that
    // tier and its bundle.
    return tier != nullptr ? tier->RecurrentRewards.get() : nullptr;
}

const POCO::VIP::VipPermanentRewardBundle* VIPUtil::GetVipPermanentRewardBundleByVipPoints(const VipConfig& config,
                                                                                           int vipPoints) {
    const VipTierConfig* tier = GetVipTierConfig(config, vipPoints);
    return tier != nullptr ? tier->PermanentRewards.get() : nullptr;
}

bool VIPUtil::ShouldGiveRecurrentReward(Platform::DateTime lastTimeGiven, Platform::DateTime now) {
    // Elapsed time plays no part: a reward given at 23:59 is due again at 00:01, two minutes
    // later, while one given at 00:01 is not due at 23:59 that day.
    return lastTimeGiven.Date() != now.Date();
}

int VIPUtil::GetSecondsTillNextRecurrentReward(Platform::DateTime lastTimeGiven, Platform::DateTime now) {
    if (ShouldGiveRecurrentReward(lastTimeGiven, now)) return 0;
    // In whole ticks, so that the rounding up is exact at any time of the day.
    const std::int64_t dayTicks = Platform::TimeSpan::TicksPerDay;
    // At least one tick is left before midnight, so the result runs from 1 to 86400 and 0 is kept
    // for "due now". With 1.5 seconds left it is 2, so a countdown does not reach zero early.
    const std::int64_t left = dayTicks - now.TimeOfDay().Ticks();
    const std::int64_t perSecond = Platform::TimeSpan::TicksPerSecond;
    return static_cast<int>((left + perSecond - 1) / perSecond);
}

void VIPUtil::GiveVipRecurrentReward(POCO::PlayerModel& player, int hardCurrency, int softCurrency,
                                     Platform::DateTime time) {
    // Nothing here asks whether the reward is due, so callers check first: a second call on the
    // same day adds the amounts again. The stamp is what makes ShouldGiveRecurrentReward answer
    // false for the rest of that day.
    POCO::VIP::VipTiers::StateOf(player.VipData).LastTimeRecurrentRewardsGiven = time;
    player.HardCurrency = SaturatingAdd(player.HardCurrency, hardCurrency);
    player.HardCurrencyLifetime = SaturatingAdd(player.HardCurrencyLifetime, hardCurrency);
    player.SoftCurrency = SaturatingAdd(player.SoftCurrency, softCurrency);
    player.SoftCurrencyLifetime = SaturatingAdd(player.SoftCurrencyLifetime, softCurrency);
}

void VIPUtil::UpdateBossLuckyCharm(POCO::PlayerModel&, POCO::BossModel& boss, int amount) {
    // Only the int range limits the sum; the tier's cap is not applied here.
    boss.LuckyCharm = SaturatingAdd(boss.LuckyCharm, amount);
}

int VIPUtil::GetLuckyCharmToFullRefill(int currentLuckyCharm, int cap) {
    const std::int64_t missing = static_cast<std::int64_t>(cap) - currentLuckyCharm;
    return static_cast<int>(std::clamp<std::int64_t>(missing, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int VIPUtil::GetLuckyCharmToRefill(POCO::VIP::LuckyCharmRefillMode mode, int bossLuckyCharm, int cap,
                                   float refillMultiplier) {
    if (mode == POCO::VIP::LuckyCharmRefillMode::HardCurrency) return GetLuckyCharmToFullRefill(bossLuckyCharm, cap);
    // The boss's current charm does not count in this mode: with a cap of 50, a multiplier of 0.25
    // gives 12.5, so 13, and one of 1.5 gives 75, cut to 50.
    const int share = Platform::Mathf::CeilToInt(static_cast<float>(cap) * refillMultiplier);
    return std::min(share, cap);
}

int VIPUtil::GetLuckyCharmRefillByRatio(int currentLuckyCharm, int cap, float ratio) {
    const float taken = std::min(ratio, 1.0f);
    const int share = Platform::Mathf::CeilToInt(static_cast<float>(cap) * taken);
    // With a cap of 100 and a ratio of 0.25 the share is 25: a boss at 70 gets all of it, one at
    // 80 gets 20.
    if (static_cast<std::int64_t>(currentLuckyCharm) + share > cap) return GetLuckyCharmToFullRefill(currentLuckyCharm, cap);
    return share;
}

int VIPUtil::ConvertHardCurrencyToVipPointWithBonus(int hardCurrency, const VipConfig& config) {
    return Platform::Mathf::CeilToInt(static_cast<float>(hardCurrency) * config.HardCurrencyToVipPointsRate);
}

int VIPUtil::ConvertDonatedEquipmentToVipPointsWithBonus(int equipmentValue, int donatedQuantity, float ratio) {
    // The ratio is applied to the whole donation, so rounding up happens once: three pieces worth
    // 5 at 0.5 give 7.5, so 8, where rounding each piece would give 9.
    const std::int64_t product = static_cast<std::int64_t>(equipmentValue) * donatedQuantity;
    return Platform::Mathf::CeilToInt(static_cast<float>(product) * ratio);
}

}  // namespace Corvane::VIP
