#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit::AI {

// The kinds of step an action script is made of; each action record names its own as a constant.
enum class ActionType : std::int32_t { FindActor = 0, FindTarget = 1, GoToActorPosition = 2, CastSkill = 3 };

}  // namespace Corvane::Gameplay::Unit::AI
