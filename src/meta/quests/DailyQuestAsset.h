#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::DailyQuests {

// A daily quest.
class DailyQuestAsset {
public:
    int Id{};};

inline void from_json(const nlohmann::json& j, DailyQuestAsset& a) {
    Platform::Json::RequireObject(j, "DailyQuestAsset");
    Platform::Json::Read(j, "Id", a.Id);
}

}  // namespace Corvane::DailyQuests
