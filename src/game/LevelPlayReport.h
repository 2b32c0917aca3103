#pragma once

#include "core/collections/Callback.h"

namespace Corvane::Gameplay::Unit::Components {
class IUnitComponent;
}

namespace Corvane::Game {

// What a level played in the game shows to those who watch it from outside (the runner, tests): the
// level's start and end, the enemies that came in and fell, the rewards summed and the game time the
// level took. The level scene's host feeds it; it holds plain numbers only.
struct LevelPlaySnapshot {
    int LevelId = -1;
    bool Started = false;
    bool Ended = false;
    bool Victory = false;
    // Enemies of the player's team registered in the level that can take damage, and those of them
    // that died.
    int UnitsSpawned = 0;
    int UnitsKilled = 0;
    // Game seconds from the level's start to its end (or to now while it runs).
    double SimulatedSeconds = 0.0;
    int Gold = 0;
    int Rubies = 0;
    int Experience = 0;
};

class LevelPlayReport {
public:
    // A level's set-up is complete (LevelId known, nothing counted yet), it has started, it has ended.
    static inline Callback<int> OnLevelSetUp{1};
    static inline Callback<int> OnLevelStarted{1};
    static inline Callback<bool> OnLevelEnded{1};

    static LevelPlaySnapshot Current();

    // Fed by the level scene's host.
    static void LevelSetUp(int levelId);
    static void LevelStarted();
    static void LevelEnded(bool victory);
    // Forgets the last level (tests between runs).
    static void Reset();

private:
    static void UnitAdded(Gameplay::Unit::Components::IUnitComponent* unit);
    static void UnitRemoved(Gameplay::Unit::Components::IUnitComponent* unit);

    static inline LevelPlaySnapshot _snapshot{};
    static inline double _startTime = 0.0;
};

}  // namespace Corvane::Game
