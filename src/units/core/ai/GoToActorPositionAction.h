#pragma once

#include "units/core/ai/ActionType.h"

namespace Corvane::Gameplay::Unit::AI {

// Walks to where the actor a find-actor step of the script found (by that step's id) stands.
struct GoToActorPositionAction {
    static constexpr ActionType Type = ActionType::GoToActorPosition;
    int ID = 0;
    int FindActor = 0;
};

}  // namespace Corvane::Gameplay::Unit::AI
