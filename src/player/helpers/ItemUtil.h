#pragma once

#include <functional>
#include <vector>

#include "items/catalogues/EquipmentConfig.h"

namespace Corvane::Players {

// Item helpers of the player layer.
class ItemUtil {
public:
    // next(n): a uniform whole number from 0 to n - 1, from the caller's generator.
    using Next = std::function<int(int n)>;

    // A random alloy for an equipment: one mineral of its tier per slot, at most slots - 1 of them
    // enhancers. A tier without a mineral that may still be drawn ends the alloy early (logged),
    // instead of drawing for ever.
    static std::vector<int> GetRandomAlloy(const Units::Items::EquipmentConfig& equipment, const Next& next);
    // Trinkets have the ids 100000 to 199999.
    static constexpr bool IsTrinket(int itemId) { return itemId >= 100000 && itemId <= 199999; }
    // Item skins have the ids above 299999.
    static constexpr bool IsItemSkin(int itemId) { return itemId > 299999; }
};

}  // namespace Corvane::Players
