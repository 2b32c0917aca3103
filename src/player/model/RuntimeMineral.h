#pragma once

#include "items/minerals/MineralAsset.h"

namespace Corvane::Players {

// A mineral the player holds: its definition (none when the catalogue lacks the id) and quantity.
struct RuntimeMineral {
    const Minerals::MineralAsset* MineralReference = nullptr;
    int MineralQuantity = 0;
};

}  // namespace Corvane::Players
