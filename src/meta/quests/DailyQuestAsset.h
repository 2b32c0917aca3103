#pragma once

#include "net/records/quests_stats/DailyQuestRequirement.h"
#include "net/records/quests_stats/DailyQuestType.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::DailyQuests {

// A daily quest.
class DailyQuestAsset {
public:
    int Id{};
    // What the quest counts.
    POCO::DailyQuestType Type = POCO::DailyQuestType::CraftItem;
    // The feature that must be unlocked; the configuration also knows 7 (guild raids).
    POCO::DailyQuestRequirement Requirement = POCO::DailyQuestRequirement::Craft;
    // The progress that makes the quest collectable.
    int TargetQuantity{};
};

inline void from_json(const nlohmann::json& j, DailyQuestAsset& a) {
    Platform::Json::RequireObject(j, "DailyQuestAsset");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Type", a.Type);
    Platform::Json::Read(j, "Requirement", a.Requirement);
    Platform::Json::Read(j, "TargetQuantity", a.TargetQuantity);
}

}  // namespace Corvane::DailyQuests
