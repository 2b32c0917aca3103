#pragma once

#include <vector>

#include "level/flow/loot/LootTableItem.h"

namespace Corvane::Level {

// The equipment rows of one authored loot table.
struct LootTable {
    std::vector<LootTableItem> Items;
};

inline void from_json(const nlohmann::json& j, LootTable& a) {
    Platform::Json::RequireObject(j, "LootTable");
    Platform::Json::Read(j, "Items", a.Items);
}

}  // namespace Corvane::Level
