#pragma once

#include <string>

#include "net/records/quests_stats/DailyQuestRequirement.h"
#include "net/records/quests_stats/DailyQuestType.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::DailyQuests {

// A daily quest as authored: what it counts, what it takes, how it shows and what it pays.
class DailyQuestAsset {
public:
    int Id{};
    // What the quest counts.
    POCO::DailyQuestType Type = POCO::DailyQuestType::CraftItem;
    // The feature that must be unlocked; the configuration also knows 7 (guild raids).
    POCO::DailyQuestRequirement Requirement = POCO::DailyQuestRequirement::Craft;
    // The progress that makes the quest collectable.
    int TargetQuantity{};
    // Text keys of the row, and its icon in the bundle "sprites/dailyquest".
    std::string Title{};
    std::string Description{};
    std::string SpriteName{};
    int HardCurrencyReward{};
    int VipPointsReward{};
    // Factors of the gold and experience that the player's level pays.
    float SoftCurrencyMultiplier{};
    float XpMultiplier{};
    // Event-shop tickets.
    int TicketReward{};
};

inline void from_json(const nlohmann::json& j, DailyQuestAsset& a) {
    Platform::Json::RequireObject(j, "DailyQuestAsset");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Type", a.Type);
    Platform::Json::Read(j, "Requirement", a.Requirement);
    Platform::Json::Read(j, "TargetQuantity", a.TargetQuantity);
    Platform::Json::Read(j, "Title", a.Title);
    Platform::Json::Read(j, "Description", a.Description);
    Platform::Json::Read(j, "SpriteName", a.SpriteName);
    Platform::Json::Read(j, "HardCurrencyReward", a.HardCurrencyReward);
    Platform::Json::Read(j, "VipPointsReward", a.VipPointsReward);
    Platform::Json::Read(j, "SoftCurrencyMultiplier", a.SoftCurrencyMultiplier);
    Platform::Json::Read(j, "XpMultiplier", a.XpMultiplier);
    Platform::Json::Read(j, "TicketReward", a.TicketReward);
}

}  // namespace Corvane::DailyQuests
