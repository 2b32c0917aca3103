#pragma once

#include <limits>

#include "units/core/skills/ISkillDefinition.h"
#include "units/core/skills/SkillCastPositionChooserType.h"

namespace Corvane::Gameplay::Unit::Npc {

// The approach of the follow behaviour; the chooser type is rewritten at each cast from the unit's
// next ready skill.
class FollowTargetBasedOnSkillsDefinition : public Skills::ISkillDefinition {
public:
    float Range = 0.0f;
    float MinimumRange = 0.0f;
    Skills::SkillCastPositionChooserType PositionChooserType = Skills::SkillCastPositionChooserType::AnyPosition;

    float GetCooldown() const override { return 0.0f; }
    int GetDefaultPriority() const override { return std::numeric_limits<int>::min(); }
    bool GetIsBasicAttack() const override { return false; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return PositionChooserType; }
};

}  // namespace Corvane::Gameplay::Unit::Npc
