#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit {

// Which family of entity a unit is: the damage and healing rules treat bosses and
// player-against-player units apart.
enum class EntityKind : std::int32_t { Unit = 0, Boss = 1, MultiplayerUnit = 2 };

}  // namespace Corvane::Gameplay::Unit
