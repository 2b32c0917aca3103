#pragma once

#include "core/collections/Action.h"
#include "units/core/movement/TargetFollowerHelper.h"

namespace Corvane::Gameplay::Unit::Npc {

// What a skill that walks its unit into place keeps: the unit's movement, the skill's reach-target
// handler and the follower that asks the skill where to stand. Filled once in the skill's Setup; the
// follower leaves the follower manager when it goes away.
struct MovementSkillDataWrapper {
    Components::MovementComponent* MovementComponent = nullptr;
    Callbacks::Action<> OnReachTargetCompleted;
    Movement::TargetFollowerHelper Follower;
};

}  // namespace Corvane::Gameplay::Unit::Npc
