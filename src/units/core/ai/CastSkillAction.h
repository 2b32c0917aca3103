/*
 * A CastSkill step of a script: its own id and the skill's id.
 */
#pragma once

#include "units/core/ai/ActionType.h"

namespace Corvane::Gameplay::Unit::AI {

struct CastSkillAction {
    static constexpr ActionType Type = ActionType::CastSkill;
    int ID = 0;
    int SkillID = 0;
};

}  // namespace Corvane::Gameplay::Unit::AI
