#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit::Encounters {

// The short game a level plays instead of a fight (the level configuration's Minigame).
enum class MinigameType : std::int32_t {
    NONE = 0,
    EXPLOSION_BARRELS = 1,
    SMASH_TIME = 2,
    SPELL_MEMORIZING = 3,
};

}  // namespace Corvane::Gameplay::Unit::Encounters
