#pragma once

#include <cstddef>

namespace Corvane::Level {

// The kinds of state a level's context keeps for the level rules' static names, one list: each
// kind's state names its entry as its `Slot`.
enum class LevelStateSlot : std::size_t {
    SpawnPointTriggers,
    Projectiles,
    DifficultyRamp,
    Loot,
    TriggerStaySpawnPoints,
    ObjectiveSpawnPoints,
    InputHandler,
    BossSkillBarHandler,
    HealthBarController,
    GizmoManager,
    TrackerController,
    UIFollowerController,
    LevelServices,
    TriggeredSpawnPointController,
    InputMarkerHandler,
    CutsceneManager,
    SpawnPointUtil,
    GameplayScene,
    LevelCounters,
    CombatLog,
    HealthBarTemplates,
    InitialTutorialScene,
    BossSpawnEvents,
    Count,
};

}  // namespace Corvane::Level
