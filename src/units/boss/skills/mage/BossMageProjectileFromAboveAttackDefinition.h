#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"
#include "units/core/skills/CameraEffectsSettings.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Mage's rain: lobbed shots onto random points within AttackRange of the boss, one about every
// ProjectileInterval seconds for Duration seconds after the apply event (both divided by the attack
// speed); each landing hurts the enemies within DamageRadius and plays the explosion camera effects.
class BossMageProjectileFromAboveAttackDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
    Skills::CameraEffectsSettings ExplosionCameraEffects;
    int ProjectileId = 0;
    float Duration = 0.0f;
    float ProjectileInterval = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
