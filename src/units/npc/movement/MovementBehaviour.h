#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit::Npc {

// How a unit's movement carries it.
enum class MovementBehaviour : std::int32_t { RootMotion = 0, Translate = 1, Stationary = 2, Ball = 3 };

}  // namespace Corvane::Gameplay::Unit::Npc
