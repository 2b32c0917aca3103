#pragma once

#include "units/core/rules/LevelDifficulty.h"
#include "units/UnitSeams.h"

namespace Corvane::Gameplay::Unit {

// What the unit rules need of the running level: its kind (from its level type: Heroic 7,
// Berserk 8, GuildRaid 4) and its spawner level. The level flow implements it and installs it as
// Current while a level runs; without one every level counts as normal with spawner level 1.
class ILevelDifficultySource {
public:
    virtual ~ILevelDifficultySource() = default;
    virtual LevelDifficulty CurrentDifficulty() const = 0;
    virtual int SpawnerLevel() const = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::LevelDifficultySource> Current{};
};

}  // namespace Corvane::Gameplay::Unit
