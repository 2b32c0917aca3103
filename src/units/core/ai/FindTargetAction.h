#pragma once

#include "units/core/ai/ActionType.h"

namespace Corvane::Gameplay::Unit::AI {

// Takes the actor a find-actor step of the script found (by that step's id) as the target.
struct FindTargetAction {
    static constexpr ActionType Type = ActionType::FindTarget;
    int ID = 0;
    int FindActor = 0;
};

}  // namespace Corvane::Gameplay::Unit::AI
