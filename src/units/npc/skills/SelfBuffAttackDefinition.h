#pragma once

#include <vector>

#include "units/core/effects/AttributeEffect.h"
#include "units/core/skills/ISkillDefinition.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/BasicSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

class SelfBuffAttackDefinition final : public Skills::ISkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    BasicSkillDefinitionWrapper Basic;
    // The share of maximum health at or below which the buff may be chosen.
    float HealthThreshold = 0.0f;
    float Range = 0.0f;
    float MinimumRange = 0.0f;
    std::vector<AttributeEffect> AttributeEffects;

    float GetCooldown() const override { return Basic.Cooldown; }
    int GetDefaultPriority() const override { return Basic.DefaultPriority; }
    bool GetIsBasicAttack() const override { return Basic.IsBasicAttack; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return Basic.PositionChooserType; }
    void Release() override { Cast.Release(); }
};

}  // namespace Corvane::Gameplay::Unit::Npc
