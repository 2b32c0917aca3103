#pragma once

#include "level/flow/loot/BaseLootTable.h"

namespace Corvane::Booster {

// One row of a level's booster loot table: a level booster and its weight in the draw.
struct LootTableBooster : Level::BaseLootTable {
    int LevelBoosterId = 0;
};

inline void from_json(const nlohmann::json& j, LootTableBooster& a) {
    Platform::Json::RequireObject(j, "LootTableBooster");
    Level::ReadBaseLootTable(j, a);
    Platform::Json::Read(j, "LevelBoosterId", a.LevelBoosterId);
}

}  // namespace Corvane::Booster
