#pragma once

#include "level/LevelSeams.h"

namespace Corvane::Gameplay::Level {

// What the core framework uses of the level flow's level manager: the boosters dropped so far in
// the running level and whether the loot power-up was chosen for it. The level flow implements it
// and sets Current while a level runs.
class ILevelManager {
public:
    virtual ~ILevelManager() = default;
    virtual int CollectedBoosters() const = 0;
    virtual void SetCollectedBoosters(int count) = 0;
    virtual bool HasLootPowerUp() const = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::LevelManager> Current{};
};

}  // namespace Corvane::Gameplay::Level
