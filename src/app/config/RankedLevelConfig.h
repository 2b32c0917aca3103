#pragma once

#include <memory>
#include <vector>

#include "level/flow/LocationAsset.h"
#include "net/records/levels/LevelRankingReward.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Configuration {

// One ranked level: the location whose first level is ranked, and the rewards of its ranking
// positions (position 0 serves every position without its own).
class RankedLevelConfig {
public:
    std::shared_ptr<Level::LocationAsset> Location;
    std::vector<std::shared_ptr<POCO::Ranking::LevelRankingReward>> RankedRewards;

    // The ranked level's id: the first level of the location; 0 without one.
    int RankedLevelId() const {
        return Location != nullptr && !Location->Levels.empty() ? Location->Levels.front().Id : 0;
    }
};

// A reward is authored by its currencies; the item, fragment and chest lists come only from the
// server.
inline void from_json(const nlohmann::json& j, RankedLevelConfig& a) {
    Platform::Json::RequireObject(j, "RankedLevelConfig");
    if (auto location = j.find("Location"); location != j.end() && !location->is_null()) {
        a.Location = std::make_shared<Level::LocationAsset>(location->get<Level::LocationAsset>());
    }
    a.RankedRewards.clear();
    auto rewards = j.find("RankedRewards");
    if (rewards == j.end() || rewards->is_null()) return;
    if (!rewards->is_array()) throw nlohmann::json::type_error::create(302, "RankedRewards is not an array", &*rewards);
    for (const nlohmann::json& entry : *rewards) {
        Platform::Json::RequireObject(entry, "LevelRankingReward");
        auto reward = std::make_shared<POCO::Ranking::LevelRankingReward>();
        Platform::Json::Read(entry, "LevelId", reward->LevelId);
        Platform::Json::Read(entry, "Position", reward->Position);
        reward->Reward = std::make_shared<POCO::RewardInfo>();
        if (auto info = entry.find("Reward"); info != entry.end() && !info->is_null()) {
            Platform::Json::RequireObject(*info, "RewardInfo");
            Platform::Json::Read(*info, "SoftCurrency", reward->Reward->SoftCurrency);
            Platform::Json::Read(*info, "HardCurrency", reward->Reward->HardCurrency);
            Platform::Json::Read(*info, "DonationTicket", reward->Reward->DonationTicket);
            Platform::Json::Read(*info, "Experience", reward->Reward->Experience);
            Platform::Json::Read(*info, "VipPoints", reward->Reward->VipPoints);
            Platform::Json::Read(*info, "Vouchers", reward->Reward->Vouchers);
            Platform::Json::Read(*info, "GuildSkillPoints", reward->Reward->GuildSkillPoints);
        }
        a.RankedRewards.push_back(std::move(reward));
    }
}

}  // namespace Corvane::Configuration
