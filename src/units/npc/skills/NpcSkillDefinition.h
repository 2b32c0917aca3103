#pragma once

#include "units/core/skills/ISkillDefinition.h"
#include "units/npc/skills/BasicSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

// The definition of an attack-like NPC skill: its four queries answered from its Basic wrapper.
class NpcSkillDefinition : public Skills::ISkillDefinition {
public:
    BasicSkillDefinitionWrapper Basic;

    float GetCooldown() const override { return Basic.Cooldown; }
    int GetDefaultPriority() const override { return Basic.DefaultPriority; }
    bool GetIsBasicAttack() const override { return Basic.IsBasicAttack; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return Basic.PositionChooserType; }
};

}  // namespace Corvane::Gameplay::Unit::Npc
