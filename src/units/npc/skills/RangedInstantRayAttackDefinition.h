#pragma once

#include "units/core/skills/ISkillDefinition.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/BasicSkillDefinitionWrapper.h"
#include "units/npc/skills/OffensiveRaySkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

class RangedInstantRayAttackDefinition final : public Skills::ISkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    OffensiveRaySkillDefinitionWrapper Attack;
    BasicSkillDefinitionWrapper Basic;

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
