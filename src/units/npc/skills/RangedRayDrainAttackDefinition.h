#pragma once

#include "units/core/skills/ISkillDefinition.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/BasicSkillDefinitionWrapper.h"
#include "units/npc/skills/OffensiveRaySkillDefinitionWrapper.h"
#include "units/npc/skills/TicksSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

class RangedRayDrainAttackDefinition final : public Skills::ISkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    OffensiveRaySkillDefinitionWrapper Attack;
    TicksSkillDefinitionWrapper Ticks;
    BasicSkillDefinitionWrapper Basic;
    // The share of each tick's damage dealt that heals the caster: 0.5 heals half of it.
    float DrainPercentage = 0.0f;

    float GetCooldown() const override { return Basic.Cooldown; }
    int GetDefaultPriority() const override { return Basic.DefaultPriority; }
    bool GetIsBasicAttack() const override { return Basic.IsBasicAttack; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return Basic.PositionChooserType; }
    void Release() override {
        Cast.Release();
        Attack.Release();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
