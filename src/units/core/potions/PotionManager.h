#pragma once

#include <limits>
#include <optional>

#include "core/collections/Callback.h"
#include "units/core/potions/PotionNumbers.h"

namespace Corvane::Gameplay::Unit::Potions {

// The player boss's healing potions in a single-player level: how many may still be drunk (the
// player's stock of the equipped potion, at most the per-level limit), the cooldown between two, and
// the heal. The level sets it up and releases it; the potion button asks it every frame. The
// player's stock itself is not changed here.
class PotionManager {
public:
    // Raised after each potion, the last registered first.
    static inline Callback<> OnPotionConsumed{1};
    static inline std::optional<PotionNumbers> PotionAsset;
    static inline int CurrentQuantity = 0;
    static inline float LastConsumeTime = std::numeric_limits<float>::lowest();

    static void Setup();
    static void Release();
    static bool GetCanConsumePotion();
    // Ignored when no potion may be drunk or the boss is at full health.
    static void ConsumePotion();
};

}  // namespace Corvane::Gameplay::Unit::Potions
