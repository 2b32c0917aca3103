#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/config/RewardInfoByUnitTypeDictionary.h"
#include "items/UnitType.h"
#include "net/records/rewards/RewardInfo.h"

namespace Corvane::Configuration {

// What the player service's local mock hands out while an interface tutorial runs: a raid then
// answers at once with the reward authored for the current boss's unit type. The other fields are
// carried by the asset's format and read by nothing.
class TutorialRewardsAsset {
public:
    std::int32_t InventoryGold = 9;
    std::int32_t CraftMineralId = 1;
    std::int32_t CraftMineralQuantity = 2;
    std::shared_ptr<POCO::RewardInfo> RaidBaseRewardsInfo;
    RewardInfoByUnitTypeDictionary RaidRewardInfos;
    std::int32_t ShopBoosterBought = 0;
    std::int32_t PrecompiledMessageId = 0;

    // A copy of the raid reward authored for exactly this unit type (the caller may change it), or
    // null when there is none.
    std::shared_ptr<POCO::RewardInfo> RaidRewardFor(const Units::UnitType& type) const;
};

// The raid rewards are {"keys": [unit types], "values": [rewards]}; a reward holds any of
// "SoftCurrency", "HardCurrency", "Experience", "Minerals" ([{"Id", "Quantity"}]) and "BoosterReward"
// (chests: [{"BoosterId", "Minerals"}]). Lists of unequal length or a field of the wrong kind refuse
// the whole document; of a repeated unit type the first entry answers.
void from_json(const nlohmann::json& j, TutorialRewardsAsset& asset);

}  // namespace Corvane::Configuration
