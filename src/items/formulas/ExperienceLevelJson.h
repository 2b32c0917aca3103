#pragma once

#include "net/records/config/ExperienceLevel.h"
#include "platform/assets/AssetJson.h"

namespace POCO::Experience {

// The experience table row is also stored in the player-and-boss configuration asset.
inline void from_json(const nlohmann::json& j, ExperienceLevel& row) {
    Platform::Json::RequireObject(j, "ExperienceLevel");
    Platform::Json::Read(j, "LevelExperience", row.LevelExperience);
    Platform::Json::Read(j, "MinAccumulatedExperience", row.MinAccumulatedExperience);
    Platform::Json::Read(j, "MaxAccumulatedExperience", row.MaxAccumulatedExperience);
}

}  // namespace POCO::Experience
