#pragma once

#include "items/minerals/MineralFragmentAsset.h"

namespace Corvane::Players {

// A mineral fragment the player holds: its definition (none when the catalogue lacks the id) and
// quantity.
struct RuntimeMineralFragment {
    const Minerals::MineralFragmentAsset* MineralFragmentReference = nullptr;
    int Quantity = 0;
};

}  // namespace Corvane::Players
