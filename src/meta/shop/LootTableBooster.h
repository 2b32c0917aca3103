#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Booster {

// One row of a level's booster loot table: a level booster and its weight in the draw.
struct LootTableBooster {
    int Chance = 0;
    int Quantity = 0;
    int LevelBoosterId = 0;
};

inline void from_json(const nlohmann::json& j, LootTableBooster& a) {
    Platform::Json::RequireObject(j, "LootTableBooster");
    Platform::Json::Read(j, "Chance", a.Chance);
    Platform::Json::Read(j, "Quantity", a.Quantity);
    Platform::Json::Read(j, "LevelBoosterId", a.LevelBoosterId);
}

}  // namespace Corvane::Booster
