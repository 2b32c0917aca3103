#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"
#include "units/core/skills/CameraEffectsSettings.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A lobbed, exploding shot: ProjectileId flies its own flight time onto a ground point, and its
// landing hurts the enemies within DamageRadius by Damage and plays the explosion camera effects.
// AttackRange is the reach of the approach (and of the aim, for the aimed skill). The basic attack
// and the aimed skill share these fields.
class BossMageArcExplosiveDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
    int ProjectileId = 0;
    Skills::CameraEffectsSettings ExplosionCameraEffects;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
