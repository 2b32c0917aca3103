#pragma once

namespace Corvane::Players {

// The level rules of the player helpers that the core framework asks. Implemented by the player
// subsystem, which sets Current once the player is loaded.
class ILevelUtil {
public:
    virtual ~ILevelUtil() = default;
    // The current level's booster drop limit (0 without a level), doubled during a double-loot event
    // and again with the loot power-up.
    virtual int GetMaxBoosterDrop() const = 0;

    static inline ILevelUtil* Current = nullptr;
};

}  // namespace Corvane::Players
