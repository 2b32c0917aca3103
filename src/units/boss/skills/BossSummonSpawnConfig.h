#pragma once

#include <string>

#include "units/core/entities/BossType.h"
#include "units/core/rules/SpawnEntityOption.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// What a summoning boss skill calls up: the unit template, the delay between the cue and the unit's
// appearance, and the spawn options (the skill sets level and side for its boss).
struct BossSummonSpawnConfig {
    std::string ToSpawn;
    float Delay = 0.0f;
    // The largest distance of a summon from the boss (the skills that scatter their summons).
    float SpawnRadius = 0.0f;
    SpawnEntityOption Options;
};

// One spawn configuration per boss race.
struct SpawnPointByBossRace {
    BossSummonSpawnConfig Prefab;
    Bosses::BossRace Race = Bosses::BossRace::Skeleton;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
