#pragma once

#include "units/core/skills/ISkillDefinition.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/BasicSkillDefinitionWrapper.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Encounters::SpecialProjectileFromAbove {

// The evil boss's leap: its cast animation (whose OnStartApply and OnEndApply events bound the
// flight) and the area hit where it lands.
class JumpExplodeDefinition final : public Skills::ISkillDefinition {
public:
    Npc::BasicSkillDefinitionWrapper BasicDefinition;
    Npc::AnimationSkillDefinitionWrapper CastDefinition;
    Npc::OffensiveSkillDefinitionWrapper AttackDefinition;

    float GetCooldown() const override { return BasicDefinition.Cooldown; }
    int GetDefaultPriority() const override { return BasicDefinition.DefaultPriority; }
    bool GetIsBasicAttack() const override { return BasicDefinition.IsBasicAttack; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return BasicDefinition.PositionChooserType; }
    void Release() override { CastDefinition.Gfx.Reset(); }
};

}  // namespace Corvane::Gameplay::Unit::Encounters::SpecialProjectileFromAbove
