#pragma once

#include <vector>

#include "units/core/ai/CastSkillAction.h"
#include "units/core/ai/FindActorAction.h"
#include "units/core/ai/FindTargetAction.h"
#include "units/core/ai/GoToActorPositionAction.h"

namespace Corvane::Gameplay::Unit::AI {

// A script of steps: `ActionsOrder` lists the steps' ids in the order they run, each step kept in the
// array of its kind.
struct ActionScript {
    int ScriptID = 0;
    int CurrentActionID = 0;
    std::vector<int> ActionsOrder;
    std::vector<FindActorAction> FindActorActions;
    std::vector<AI::FindTargetAction> FindTargetAction;
    std::vector<GoToActorPositionAction> GoToActorPosition;
    std::vector<CastSkillAction> CastSkillActions;
};

}  // namespace Corvane::Gameplay::Unit::AI
