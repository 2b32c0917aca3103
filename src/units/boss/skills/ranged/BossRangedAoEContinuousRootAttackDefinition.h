#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"
#include "units/core/effects/RootEffect.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Archer's rooting ground: its reach (AttackRange) and radius (DamageRadius), the effect that
// shows it, the root (whose duration each tick sets to the area's time left), and the area's
// lifetime and tick interval at attack speed 1 (seconds).
class BossRangedAoEContinuousRootAttackDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
    int LoopGfxId = 0;
    RootEffect Root;
    float Duration = 0.0f;
    float DamageInterval = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
