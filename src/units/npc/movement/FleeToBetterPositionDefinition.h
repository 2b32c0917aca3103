#pragma once

#include <vector>

#include "units/core/skills/Behaviour.h"
#include "units/core/skills/ISkillDefinition.h"
#include "units/core/skills/SkillCastPositionChooserType.h"

namespace Corvane::Gameplay::Unit::Npc {

// Where a hurt unit runs: to the first ally within RangeToLook whose AI role is one of GoCloserTo.
class FleeToBetterPositionDefinition : public Skills::ISkillDefinition {
public:
    std::vector<Skills::Behaviour> GoCloserTo;
    Skills::SkillCastPositionChooserType PositionChooser = Skills::SkillCastPositionChooserType::AnyPosition;
    float MinimumRange = 0.0f;
    float RangeToLook = 0.0f;

    float GetCooldown() const override { return 0.0f; }
    int GetDefaultPriority() const override { return 0; }
    bool GetIsBasicAttack() const override { return false; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return PositionChooser; }
};

}  // namespace Corvane::Gameplay::Unit::Npc
