#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A blast on the aimed point (moved onto the walkable ground): ExplosionGfxId plays there and every
// enemy within DamageRadius takes Damage once. AttackRange is the reach of the aim and the approach.
class BossMageAreaDamageDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
    int ExplosionGfxId = 0;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
