#pragma once

#include <string>
#include <vector>

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"
#include "units/boss/skills/ranged/ModelByBossRace.h"
#include "units/core/skills/SkillAnimation.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Archer's standing volley: flight length before spread (AttackRange; the AI approaches to 70 %
// of it), hit circle, the projectile, the loop animation played while firing, the weapon model per
// race, the effect on the weapon, the firing time from the apply event and the time between shots
// (seconds at attack speed 1).
class BossRangedStationaryMultipleLineProjectileAttackDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
    int ProjectileId = 0;
    std::string LoopAnimationName;
    Skills::SkillAnimation LoopAnimation;
    std::vector<ModelByBossRace> Prefabs;
    int LoopGfxId = 0;
    float Duration = 0.0f;
    float ShotInterval = 0.0f;

    void Release() override {
        BossSkillDefinition::Release();
        LoopAnimation.Events.reset();
    }
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
