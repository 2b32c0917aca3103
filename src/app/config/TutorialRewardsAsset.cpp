/*
 * Loads the tutorial rewards from JSON and answers which raid reward belongs to a unit type. The
 * raid rewards are two parallel lists in which a key and its reward share an index, so loading
 * checks that the lengths agree before storing them. Rewards are parsed by AuthoredRewardInfo,
 * with this asset's name given as the owner for its error messages.
 */
#include "app/config/TutorialRewardsAsset.h"

#include <string>
#include <utility>
#include <vector>

#include "app/config/AuthoredRewardInfo.h"
#include "net/records/rewards/RewardInfoUtil.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Configuration {

namespace {

using Json = nlohmann::json;

[[noreturn]] void Refuse(const Json& j, const std::string& why) {
    throw Json::type_error::create(302, "TutorialRewardsAsset: " + why, &j);
}

POCO::RewardInfo ReadReward(const Json& j) { return AuthoredRewardInfo::Read(j, "TutorialRewardsAsset"); }

}  // namespace

std::shared_ptr<POCO::RewardInfo> TutorialRewardsAsset::RaidRewardFor(const Units::UnitType& type) const {
    const auto& keys = RaidRewardInfos.Keys();
    const auto& values = RaidRewardInfos.Values();
    // Stops at the end of the shorter list, since keys and values are set separately and an index
    // must be valid in both.
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        // The copy keeps a caller's changes out of the asset, so the next raid gets the authored
        // reward again.
        if (keys[i] == type) return POCO::RewardInfoUtil::Clone(values[i]);
    }
    return nullptr;
}

void from_json(const Json& j, TutorialRewardsAsset& asset) {
    Platform::Json::RequireObject(j, "TutorialRewardsAsset");
    Platform::Json::Read(j, "InventoryGold", asset.InventoryGold);
    Platform::Json::Read(j, "CraftMineralId", asset.CraftMineralId);
    Platform::Json::Read(j, "CraftMineralQuantity", asset.CraftMineralQuantity);
    if (auto it = j.find("RaidBaseRewardsInfo"); it != j.end() && !it->is_null()) {
        asset.RaidBaseRewardsInfo = std::make_shared<POCO::RewardInfo>(ReadReward(*it));
    }
    Platform::Json::Read(j, "ShopBoosterBought", asset.ShopBoosterBought);
    Platform::Json::Read(j, "PrecompiledMessageId", asset.PrecompiledMessageId);

    // Collected in locals and stored at the end, so a refusal leaves the asset's raid rewards as
    // they were, though the fields read above are already overwritten.
    std::vector<Units::UnitType> keys;
    std::vector<POCO::RewardInfo> values;
    if (auto it = j.find("RaidRewardInfos"); it != j.end() && !it->is_null()) {
        Platform::Json::RequireObject(*it, "RaidRewardInfos");
        Platform::Json::Read(*it, "keys", keys);
        // Missing values are not an error by themselves, but two keys without values then fail the
        // length check as 2 against 0.
        if (auto v = it->find("values"); v != it->end() && !v->is_null()) {
            if (!v->is_array()) Refuse(*v, "the raid rewards' \"values\" must be a list");
            for (const Json& entry : *v) values.push_back(ReadReward(entry));
        }
        // A unit type without its reward would leave a tutorial raid waiting for an answer that the
        // file seems to promise; the slip is named at load instead.
        if (keys.size() != values.size()) {
            Refuse(*it, "the raid rewards hold " + std::to_string(keys.size()) + " unit types for " +
                            std::to_string(values.size()) + " rewards");
        }
    }
    // Also runs when the document has no raid rewards, which replaces earlier entries with empty
    // lists.
    asset.RaidRewardInfos.SetKeys(std::move(keys));
    asset.RaidRewardInfos.SetValues(std::move(values));
}

}  // namespace Corvane::Configuration
