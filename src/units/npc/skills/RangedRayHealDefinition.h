#pragma once

#include "units/core/skills/ISkillDefinition.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/BasicSkillDefinitionWrapper.h"
#include "units/npc/skills/HealingRaySkillDefinitionWrapper.h"
#include "units/npc/skills/TicksSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

class RangedRayHealDefinition final : public Skills::ISkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    HealingRaySkillDefinitionWrapper Healing;
    TicksSkillDefinitionWrapper Ticks;
    BasicSkillDefinitionWrapper Basic;

    float GetCooldown() const override { return Basic.Cooldown; }
    int GetDefaultPriority() const override { return Basic.DefaultPriority; }
    bool GetIsBasicAttack() const override { return Basic.IsBasicAttack; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return Basic.PositionChooserType; }
    void Release() override {
        Cast.Release();
        Healing.Release();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
