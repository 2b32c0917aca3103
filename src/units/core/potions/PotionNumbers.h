#pragma once

namespace Corvane::Gameplay::Unit::Potions {

// What the potion manager reads of a potion's configuration asset.
struct PotionNumbers {
    float Cooldown = 0.0f;
    // A fraction of the boss's maximum health, used when HealAbsolute is 0 or less.
    float HealPerncentage = 0.0f;
    float HealAbsolute = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::Potions
