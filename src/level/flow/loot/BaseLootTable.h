#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Level {

// One authored row of a loot table: its weight in the draw and how many it gives. Its kinds name what.
struct BaseLootTable {
    int Chance = 0;
    int Quantity = 0;
};

inline void ReadBaseLootTable(const nlohmann::json& j, BaseLootTable& a) {
    Platform::Json::Read(j, "Chance", a.Chance);
    Platform::Json::Read(j, "Quantity", a.Quantity);
}

}  // namespace Corvane::Level
