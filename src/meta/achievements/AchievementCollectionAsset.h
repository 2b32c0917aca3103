/*
 * Holds the achievement catalogue as one vector and fills it from the "Achievements" key of a JSON
 * object, converting each entry through the from_json of AchievementInfo.
 */
#pragma once

#include "meta/achievements/AchievementInfo.h"
#include "platform/assets/AssetJson.h"

#include <string>
#include <vector>

namespace Corvane::Achievements {

// The list of achievements.
class AchievementCollectionAsset {
public:
    std::vector<AchievementInfo> Achievements{};};

inline void from_json(const nlohmann::json& j, AchievementCollectionAsset& a) {
    Platform::Json::RequireObject(j, "AchievementCollectionAsset");
    Platform::Json::Read(j, "Achievements", a.Achievements);
}

}  // namespace Corvane::Achievements
