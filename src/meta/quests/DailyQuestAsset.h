#pragma once

#include "net/records/quests_stats/DailyQuestType.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::DailyQuests {

// A daily quest.
class DailyQuestAsset {
public:
    int Id{};
    // What the quest counts.
    POCO::DailyQuestType Type = POCO::DailyQuestType::CraftItem;
};

inline void from_json(const nlohmann::json& j, DailyQuestAsset& a) {
    Platform::Json::RequireObject(j, "DailyQuestAsset");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Type", a.Type);
}

}  // namespace Corvane::DailyQuests
