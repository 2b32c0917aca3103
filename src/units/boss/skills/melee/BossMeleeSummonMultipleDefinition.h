#pragma once

#include <vector>

#include "units/boss/skills/BossSummonSpawnConfig.h"
#include "units/core/combat/AttributePercentageWrapper.h"
#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Warrior's summons: a spawn configuration per boss race, the boss attributes the summons take a
// share of, whether they take the boss's size, and how long they live.
class BossMeleeSummonMultipleDefinition final : public BossSkillDefinition {
public:
    std::vector<SpawnPointByBossRace> SpawnPoints;
    std::vector<AttributePercentageWrapper> AttributesToScale;
    bool ScaleSize = false;
    float SummonedLifeTime = 0.0f;

    void Release() override {
        BossSkillDefinition::Release();
        SpawnPoints.clear();
    }
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
