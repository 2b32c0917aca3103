#pragma once

#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/ranged/BossRangedSelfBuffAttackDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A trinket that, when cast, at once starts its cooldown and puts its attribute effects on the boss.
// It never becomes the caster's current skill, so it leaves a skill the boss is casting running.
class TrinketBossBuffComponent final : public BossSkillComponentOf<BossRangedSelfBuffAttackDefinition> {
public:
    TrinketBossBuffComponent() : BossSkillComponentOf(BossSkillComponentIds::TrinketBossBuffComponent) {}
    TrinketBossBuffComponent(const TrinketBossBuffComponent& other) : BossSkillComponentOf(other) {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
