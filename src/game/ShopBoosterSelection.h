#pragma once

namespace Corvane::Game {

// A schematic's booster chosen in the crafting screen: the shop opens on its boosters tab with that
// booster selected, from the nearest state above the current one that holds the shop, as the other
// screens that lead to a shop tab open it.
class ShopBoosterSelection {
public:
    static void Select(int boosterId);
};

}  // namespace Corvane::Game
