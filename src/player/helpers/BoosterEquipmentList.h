#pragma once

#include <vector>

#include "items/catalogues/EquipmentConfig.h"

namespace Corvane::Players {

// One equipment set the shop shows for a booster: pieces dressed together, or a single weapon.
struct BoosterEquipmentList {
    std::vector<Units::Items::EquipmentConfig> List;
};

}  // namespace Corvane::Players
