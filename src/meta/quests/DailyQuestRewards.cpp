/*
 * Works out a quest's payout in two stages: level formulas give base gold and experience, then
 * ValuesUtil applies bonuses to those and to the authored amounts. Compute runs both stages and
 * keeps no state between calls. The ticket check stands apart and decides visibility, not the
 * amount.
 */
#include "meta/quests/DailyQuestRewards.h"

#include <cmath>

#include "items/formulas/ValuesUtil.h"
#include "meta/shop/ShopEventConfigAsset.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "platform/math/Mathf.h"

namespace Corvane::DailyQuests {

using Units::Items::ValuesUtil;

int DailyQuestRewards::BaseSoftCurrency(float level, float multiplier) {
    // Level 10 at multiplier 1.5 gives (54 + 15) x 1.5 = 103.5, floored to 103.
    const float product = ((level - 1.0f) * 6.0f + 15.0f) * multiplier;
    return Platform::Mathf::FloorToInt(product);
}

int DailyQuestRewards::BaseExperience(float level, float experienceToNextLevel, float multiplier) {
    const float l = level < 1.0f ? 1.0f : level;
    const float squared = l * l;
    const double exponent = static_cast<double>(1.05f);
    // The level term is about L to the power -1.1, so the base shrinks as levels rise: level 10
    // with 1000 needed and multiplier 1 gives 79.4, floored to 79.
    const double value = static_cast<double>(l) / std::pow(static_cast<double>(squared), exponent) *
                         static_cast<double>(experienceToNextLevel) * static_cast<double>(multiplier);
    return Platform::Mathf::FloatToInt<int>(std::floor(value));
}

std::optional<bool> DailyQuestRewards::TicketLineShown(int tickets, const ShopEvent::ShopEventConfigAsset* shop) {
    // Tested before the ticket count, so an empty shop gives no answer even at zero tickets.
    if (shop == nullptr || shop->ShopEventItems.empty()) return std::nullopt;
    if (tickets < 1) return false;
    for (const ShopEvent::ShopEventItem& item : shop->ShopEventItems) {
        if (Players::PlaythroughClientUtil::IsPlaythroughAvailable(item.PlaythroughIndex)) return true;
    }
    return false;
}

DailyQuestRewards DailyQuestRewards::Compute(const DailyQuestAsset& quest, float level, float experienceToNextLevel) {
    DailyQuestRewards rewards;
    rewards.HardCurrency = ValuesUtil::GetHardCurrencyWithBonus(quest.HardCurrencyReward);
    rewards.VipPoints = ValuesUtil::GetVipPointsWithBonus(quest.VipPointsReward);
    rewards.Tickets = ValuesUtil::GetTicketsWithBonus(quest.TicketReward);
    rewards.SoftCurrency = ValuesUtil::GetSoftCurrencyWithBonus(BaseSoftCurrency(level, quest.SoftCurrencyMultiplier), true);
    rewards.Experience =
        ValuesUtil::GetExperienceWithBonus(BaseExperience(level, experienceToNextLevel, quest.XpMultiplier), false);
    return rewards;
}

}  // namespace Corvane::DailyQuests
