#pragma once

#include "level/flow/loot/BaseLootTable.h"

namespace Corvane::Level {

// A loot table row of a piece of equipment.
struct LootTableItem : BaseLootTable {
    int EquipmentId = 0;
};

inline void from_json(const nlohmann::json& j, LootTableItem& a) {
    Platform::Json::RequireObject(j, "LootTableItem");
    ReadBaseLootTable(j, a);
    Platform::Json::Read(j, "EquipmentId", a.EquipmentId);
}

}  // namespace Corvane::Level
