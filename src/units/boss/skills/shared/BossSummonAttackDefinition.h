#pragma once

#include <vector>

#include "units/boss/skills/BossSkillDefinition.h"
#include "units/boss/skills/BossSummonSpawnConfig.h"
#include "units/core/combat/AttributePercentageWrapper.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The shared summon: what to call up and how far from the boss, the effect played where each unit
// will appear (0: none), how many units a cast brings, whether they take the boss's size, how long
// they live and the boss attributes they take a share of.
class BossSummonAttackDefinition final : public BossSkillDefinition {
public:
    BossSummonSpawnConfig SpawnPoint;
    int SpawnGfxId = 0;
    bool ScaleSize = false;
    int QuantityToSpawn = 1;
    float SummonedLifeTime = 0.0f;
    std::vector<AttributePercentageWrapper> AttributesToScale;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
