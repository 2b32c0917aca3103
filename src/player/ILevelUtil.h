#pragma once

namespace Corvane::Players {

// The level rules of the player helpers that the core framework asks. The game's level kill loot
// answers them; the composition root installs it in Current.
class ILevelUtil {
public:
    virtual ~ILevelUtil() = default;
    // The current level's booster drop limit (0 without a level), doubled during a double-loot event
    // and again with the loot power-up.
    virtual int GetMaxBoosterDrop() const = 0;

    static inline ILevelUtil* Current = nullptr;
};

}  // namespace Corvane::Players
