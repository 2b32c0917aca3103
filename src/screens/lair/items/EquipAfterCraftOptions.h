#pragma once

namespace Corvane::Lair::Items {

// What the player does with a piece just crafted.
enum class EquipAfterCraftOptions {
    NONE = 0,
    GEAR = 1,
    SKIN = 2,
};

}  // namespace Corvane::Lair::Items
