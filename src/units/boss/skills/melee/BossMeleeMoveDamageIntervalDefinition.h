#pragma once

#include <vector>

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"
#include "units/core/effects/AttributeEffect.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Warrior's spin: the attribute effects the boss takes when it starts, how long it lasts and the
// seconds between hits (both at attack speed 1), and the hit around the boss.
class BossMeleeMoveDamageIntervalDefinition final : public BossSkillDefinition {
public:
    std::vector<AttributeEffect> AttributeEffects;
    float Duration = 0.0f;
    float DamageInterval = 0.0f;
    BasicBossSkillDamageSettings DamageSettings;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
