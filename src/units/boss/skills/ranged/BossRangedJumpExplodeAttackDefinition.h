#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"
#include "units/core/skills/CameraEffectsSettings.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Archer's leap: the reach of its aim (AttackRange), the landing blast (Damage, DamageRadius)
// and the camera effects of the blast, played whoever controls the boss.
class BossRangedJumpExplodeAttackDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
    Skills::CameraEffectsSettings DamageCameraEffects;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
