#pragma once

#include "units/core/rules/ILevelDifficultySource.h"

namespace Corvane::Game {

// The difficulty of the level being played, read from the level manager's current level each time
// it is asked: its kind follows from its id (Heroic, Berserk and guild-raid ids scale units; every
// other kind, and no level, counts as normal) and its spawner level is the level's own, 1 at least.
class CurrentLevelDifficulty final : public Gameplay::Unit::ILevelDifficultySource {
public:
    Gameplay::Unit::LevelDifficulty CurrentDifficulty() const override;
    int SpawnerLevel() const override;
};

}  // namespace Corvane::Game
