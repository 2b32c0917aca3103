#pragma once

#include "items/minerals/MineralAsset.h"
#include "screens/map/chests/OpenChestItemProperties.h"

namespace Corvane::GUI::Panels {

// The property view of revealed minerals: the mineral's icon in its rarity frame, the quantity, its
// name and full attributes, and its type (a gem for an enhancer, a rune for a rune, else a mineral).
class OpenChestItemMineralProperties : public OpenChestItemProperties {
public:
    // An unknown mineral shows its quantity and the mineral type.
    void SetupMinerals(const Minerals::MineralAsset* mineral, int earnedQuantity);
};

}  // namespace Corvane::GUI::Panels
