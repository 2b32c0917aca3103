#pragma once

#include <limits>
#include <optional>

#include "core/collections/Callback.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"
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
    // The running fight's potion, how many may still be drunk and when the last one was; gone with
    // its context.
    struct Stock final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::Potions;
        std::optional<PotionNumbers> PotionAsset;
        int CurrentQuantity = 0;
        float LastConsumeTime = std::numeric_limits<float>::lowest();
    };
    static Stock& S();
    static std::optional<PotionNumbers>& PotionAsset() { return S().PotionAsset; }
    static int& CurrentQuantity() { return S().CurrentQuantity; }
    static float& LastConsumeTime() { return S().LastConsumeTime; }

    static void Setup();
    static void Release();
    static bool GetCanConsumePotion();
    // Ignored when no potion may be drunk or the boss is at full health.
    static void ConsumePotion();
};

}  // namespace Corvane::Gameplay::Unit::Potions
