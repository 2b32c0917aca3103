#pragma once

#include <cstdint>

namespace POCO::Multiplayer {

// The kind of a player-against-player inventory item.
enum class ClassType : std::int32_t { MINION = 0, FORMATION = 1, ARCHETYPE = 2, UPGRADE = 3 };

}  // namespace POCO::Multiplayer
