#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit {

// The kinds of level that change how units are scaled and hit.
enum class LevelDifficulty : std::int32_t { Normal = 0, Heroic = 1, Berserk = 2, GuildRaid = 3 };

}  // namespace Corvane::Gameplay::Unit
