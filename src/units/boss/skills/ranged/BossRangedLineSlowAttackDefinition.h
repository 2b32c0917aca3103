#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"
#include "units/core/effects/SlowEffect.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Archer's shot along its facing that slows: the slow put on each unit hurt and not killed.
class BossRangedLineSlowAttackDefinition final : public BossSkillDefinition {
public:
    int LineProjectileId = 0;
    BasicBossSkillDamageSettings DamageSettings;
    Unit::SlowEffect SlowEffect;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
