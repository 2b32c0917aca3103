#pragma once

#include "core/collections/Action.h"
#include "units/npc/movement/NpcFollower.h"

namespace Corvane::Gameplay::Unit::Npc {

// What a skill that walks its unit into place keeps: the unit's movement, the skill's reach-target
// handler and the follower that asks the skill where to stand. Made once in the skill's Setup.
struct MovementSkillDataWrapper {
    Components::MovementComponent* MovementComponent = nullptr;
    Callbacks::Action<> OnReachTargetCompleted;
    NpcFollower Follower;
};

}  // namespace Corvane::Gameplay::Unit::Npc
