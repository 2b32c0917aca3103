#pragma once

#include "level/flow/loot/BaseLootTable.h"

namespace Corvane::Level {

// A loot table row of a mineral.
struct LootTableMineralItem : BaseLootTable {
    int MineralId = 0;
};

inline void from_json(const nlohmann::json& j, LootTableMineralItem& a) {
    Platform::Json::RequireObject(j, "LootTableMineralItem");
    ReadBaseLootTable(j, a);
    Platform::Json::Read(j, "MineralId", a.MineralId);
}

}  // namespace Corvane::Level
