#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Achievements {

// One achievement of the list.
class AchievementInfo {
public:
    int Id{};};

inline void from_json(const nlohmann::json& j, AchievementInfo& a) {
    Platform::Json::RequireObject(j, "AchievementInfo");
    Platform::Json::Read(j, "Id", a.Id);
}

}  // namespace Corvane::Achievements
