#pragma once

#include <string>
#include <vector>

#include "net/records/pvp/PrestigeChestConfig.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// The prestige rewards: entry p is what going from prestige p to p + 1 grants.
class PrestigeRewardsAsset {
public:
    std::vector<POCO::Multiplayer::PrestigeChestConfig> Rewards;

    // The reward of the next prestige for a player at `prestige`; none below 0 or past the last entry.
    const POCO::Multiplayer::PrestigeChestConfig* RewardFor(int prestige) const {
        if (prestige < 0 || static_cast<std::size_t>(prestige) >= Rewards.size()) return nullptr;
        return &Rewards[static_cast<std::size_t>(prestige)];
    }
};

namespace PrestigeRewardsJson {
// A list field of a reward; absent or null is none, anything but a list (or an element of the wrong
// type) fails the asset.
template <class Element, class Stored>
Wire::List<Stored> ListOf(const nlohmann::json& entry, const char* key) {
    const auto found = entry.find(key);
    if (found == entry.end() || found->is_null()) return std::nullopt;
    if (!found->is_array()) throw nlohmann::json::type_error::create(302, std::string("PrestigeChestConfig: ") + key + " must be a JSON list", &*found);
    std::vector<Stored> values;
    for (const auto& value : *found) values.push_back(value.get<Element>());
    return values;
}
}  // namespace PrestigeRewardsJson

inline void from_json(const nlohmann::json& j, PrestigeRewardsAsset& a) {
    Platform::Json::RequireObject(j, "PrestigeRewardsAsset");
    const auto rewards = j.find("Rewards");
    if (rewards == j.end()) return;
    if (!rewards->is_array()) throw nlohmann::json::type_error::create(302, std::string("PrestigeRewardsAsset: Rewards must be a JSON list"), &*rewards);
    for (const auto& entry : *rewards) {
        Platform::Json::RequireObject(entry, "PrestigeChestConfig");
        POCO::Multiplayer::PrestigeChestConfig reward;
        Platform::Json::Read(entry, "Prestige", reward.Prestige);
        Platform::Json::Read(entry, "HardCurrency", reward.HardCurrency);
        Platform::Json::Read(entry, "Formations", reward.Formations);
        reward.ActiveSkills = PrestigeRewardsJson::ListOf<std::string, Wire::Text>(entry, "ActiveSkills");
        reward.PassiveSkills = PrestigeRewardsJson::ListOf<std::int32_t, std::int32_t>(entry, "PassiveSkills");
        a.Rewards.push_back(std::move(reward));
    }
}

}  // namespace Corvane::Multiplayer
