#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Configuration {

// One row of the player-and-boss configuration's experience table (row p is level p + 1): the
// experience of the level and the accumulated experience [Min, Max) that reads as the level. The
// server's game configuration sends rows of the same three numbers.
struct ExperienceLevel {
    int LevelExperience{};
    int MinAccumulatedExperience{};
    int MaxAccumulatedExperience{};
};

inline void from_json(const nlohmann::json& j, ExperienceLevel& row) {
    Platform::Json::RequireObject(j, "ExperienceLevel");
    Platform::Json::Read(j, "LevelExperience", row.LevelExperience);
    Platform::Json::Read(j, "MinAccumulatedExperience", row.MinAccumulatedExperience);
    Platform::Json::Read(j, "MaxAccumulatedExperience", row.MaxAccumulatedExperience);
}

}  // namespace Corvane::Configuration
