/*
 * Joins the shared basic skill settings with two distances. The interface answers come from
 * BasicDefition, while the distances are read directly when VehicleSkillComponent chooses where to
 * stand.
 */
#pragma once

#include "units/core/skills/ISkillDefinition.h"
#include "units/npc/skills/BasicSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

// The distance band from the nearest enemy that a vehicle drives to.
class VehicleSkillDefinition : public Skills::ISkillDefinition {
public:
    BasicSkillDefinitionWrapper BasicDefition;
    // Passed ahead of MinDistance in the position search; both are floats, so a swap would compile
    // unnoticed.
    float MaxDistance = 0.0f;
    float MinDistance = 0.0f;

    float GetCooldown() const override { return BasicDefition.Cooldown; }
    int GetDefaultPriority() const override { return BasicDefition.DefaultPriority; }
    bool GetIsBasicAttack() const override { return BasicDefition.IsBasicAttack; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return BasicDefition.PositionChooserType; }
};

}  // namespace Corvane::Gameplay::Unit::Npc
