#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"
#include "units/core/effects/DoTEffect.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Archer's shot along its facing whose survivors keep bleeding: the damage over time put on each
// unit hurt and not killed.
class BossRangedLineDotAttackDefinition final : public BossSkillDefinition {
public:
    int LineProjectileId = 0;
    BasicBossSkillDamageSettings DamageSettings;
    Unit::DoTEffect DoTEffect;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
