#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A lasting pulling area on the aimed point: for Duration seconds, every CheckCollisionInterval
// seconds (neither scaled by attack speed) it catches the enemies within DamageRadius, stops them, and
// drags them towards its centre by (centre - position) x frame time x PullVelocity each frame. Only
// AttackRange and DamageRadius of the damage settings are read. LoopGfxId plays on it.
class BossMageAoEContinuousStunAttackDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
    int LoopGfxId = 0;
    float PullVelocity = 0.0f;
    float Duration = 0.0f;
    float CheckCollisionInterval = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
