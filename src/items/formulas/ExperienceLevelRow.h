#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Units::Items {

// One row of the experience table of the player-and-boss configuration: the experience of the level
// and the accumulated experience range [Min, Max) that reads as the level.
struct ExperienceLevelRow {
    int LevelExperience{};
    int MinAccumulatedExperience{};
    int MaxAccumulatedExperience{};
};

inline void from_json(const nlohmann::json& j, ExperienceLevelRow& row) {
    Platform::Json::RequireObject(j, "ExperienceLevel");
    Platform::Json::Read(j, "LevelExperience", row.LevelExperience);
    Platform::Json::Read(j, "MinAccumulatedExperience", row.MinAccumulatedExperience);
    Platform::Json::Read(j, "MaxAccumulatedExperience", row.MaxAccumulatedExperience);
}

}  // namespace Corvane::Units::Items
