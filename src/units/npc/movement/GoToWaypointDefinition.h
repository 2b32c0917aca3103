/*
 * A skill definition whose single setting is the cooldown. The other answers are fixed: priority
 * 0, not a basic attack, and any position will do for the cast.
 */
#pragma once

#include "units/core/skills/ISkillDefinition.h"
#include "units/core/skills/SkillCastPositionChooserType.h"

namespace Corvane::Gameplay::Unit::Npc {

// The pause between two legs of a waypoint loop.
class GoToWaypointDefinition : public Skills::ISkillDefinition {
public:
    float Cooldown = 0.0f;

    float GetCooldown() const override { return Cooldown; }
    int GetDefaultPriority() const override { return 0; }
    bool GetIsBasicAttack() const override { return false; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return Skills::SkillCastPositionChooserType::AnyPosition; }
};

}  // namespace Corvane::Gameplay::Unit::Npc
