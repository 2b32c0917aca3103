#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"
#include "units/core/effects/DoTEffect.h"
#include "units/core/effects/RootEffect.h"
#include "units/core/skills/CameraEffectsSettings.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Archer's lobbed shot: its reach (AttackRange) and explosion (DamageRadius), the arc explosive
// template (its flight time is also the landing gauge's), the camera effects of every landing and
// the damage over time and root put on each unit hurt and not killed.
class BossRangedArcExplodeOnLocationDotRootAttackDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
    int ProjectileId = 0;
    Skills::CameraEffectsSettings ExplosionEffects;
    Unit::DoTEffect DoTEffect;
    Unit::RootEffect RootEffect;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
