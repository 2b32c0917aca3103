#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "items/catalogues/EquipmentConfig.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Players {

// One equipment set the shop shows for a booster: pieces dressed together, or a single weapon.
struct BoosterEquipmentList {
    std::vector<Units::Items::EquipmentConfig> List;
};

// {"List": [equipment, ...]}; a missing list stays empty.
inline void from_json(const nlohmann::json& j, BoosterEquipmentList& l) {
    Platform::Json::RequireObject(j, "BoosterEquipmentList");
    Platform::Json::Read(j, "List", l.List);
}

}  // namespace Corvane::Players
