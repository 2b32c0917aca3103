#pragma once

#include <vector>

#include "player/helpers/BoosterEquipmentList.h"

namespace Corvane::Players {

// The equipment sets a booster can give, in the order the shop's preview shows them.
struct BoosterEquipmentSets {
    std::vector<BoosterEquipmentList> Sets;
};

}  // namespace Corvane::Players
