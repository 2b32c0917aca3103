#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit::Movement {

// How a unit moves: carried by its walk animation, pushed by code along its forward direction, not
// at all, or by its own ball controller.
enum class MovementBehaviour : std::int32_t { RootMotion = 0, Translate = 1, Stationary = 2, Ball = 3 };

}  // namespace Corvane::Gameplay::Unit::Movement
