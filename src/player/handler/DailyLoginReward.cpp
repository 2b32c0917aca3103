/*
 * Turns an authored login day into a RewardInfo and reads such a day from JSON. The stored
 * currencies are the plain authored amounts; the bonuses come in through ValuesUtil whenever a
 * getter runs, so a reward made by GetReward keeps the amounts of that moment.
 */
#include "player/handler/DailyLoginReward.h"

#include <nlohmann/json.hpp>

#include "items/formulas/ValuesUtil.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::LoginRewards {

int DailyLoginReward::SoftCurrency() const {
    return Units::Items::ValuesUtil::GetSoftCurrencyWithBonus(_softCurrency, true);
}

int DailyLoginReward::HardCurrency() const { return Units::Items::ValuesUtil::GetHardCurrencyWithBonus(_hardCurrency); }

std::shared_ptr<POCO::RewardInfo> DailyLoginReward::GetReward(int rewardIndex) const {
    auto reward = std::make_shared<POCO::RewardInfo>();
    reward->SoftCurrency = SoftCurrency();
    reward->HardCurrency = HardCurrency();
    // An index outside ItemIds, -1 included, adds no item and leaves the currencies alone in the
    // reward. With ItemIds {10, 20}, index 1 gives item 20 and index 2 gives none.
    if (rewardIndex != -1 && rewardIndex >= 0 && static_cast<std::size_t>(rewardIndex) < ItemIds.size()) {
        auto item = std::make_shared<POCO::Item>();
        item->Id = ItemIds[static_cast<std::size_t>(rewardIndex)];
        item->Upgrade = 0;
        // Alloys may be shorter than ItemIds; an item past its end gets an empty mineral list.
        item->Minerals.emplace(static_cast<std::size_t>(rewardIndex) < Alloys.size()
                                   ? Alloys[static_cast<std::size_t>(rewardIndex)]
                                   : std::vector<int>{});
        reward->Items.emplace(std::vector{std::move(item)});
    }
    return reward;
}

void from_json(const nlohmann::json& j, DailyLoginReward& reward) {
    Platform::Json::RequireObject(j, "DailyLoginReward");
    Platform::Json::Read(j, "SoftCurrency", reward._softCurrency);
    Platform::Json::Read(j, "HardCurrency", reward._hardCurrency);
    Platform::Json::Read(j, "ItemIds", reward.ItemIds);
    Platform::Json::Read(j, "Alloys", reward.Alloys);
    Platform::Json::Read(j, "Boosters", reward.Boosters);
    Platform::Json::Read(j, "BoostersQuantities", reward.BoostersQuantities);
    Platform::Json::Read(j, "Potions", reward.Potions);
    Platform::Json::Read(j, "PotionQuantities", reward.PotionQuantities);
}

}  // namespace Corvane::LoginRewards
