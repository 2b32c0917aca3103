#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit::AI {

// The role an actor's metadata gives it, for conditions that look for a tank or a healer.
enum class ActorArchetype : std::int32_t { Tank = 0, Healer = 1 };

}  // namespace Corvane::Gameplay::Unit::AI
