#pragma once

#include "units/core/ai/ActionType.h"
#include "units/core/ai/FindActorConditions.h"

namespace Corvane::Gameplay::Unit::AI {

// Looks for an actor that meets the conditions; `ActorFound` holds the id of the one found.
struct FindActorAction {
    static constexpr ActionType Type = ActionType::FindActor;
    int ID = 0;
    FindActorConditions Conditions;
    int ActorFound = 0;
};

}  // namespace Corvane::Gameplay::Unit::AI
