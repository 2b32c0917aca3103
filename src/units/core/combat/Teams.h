#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit {

// A unit has exactly one team; a mask may hold several.
enum class Teams : std::int32_t {
    None = 0,
    PlayerTeam = 2,
    HeroesTeam = 4,
    GlobalEnemiesTeam = 8,
    GenericTeam1 = 16,
    GenericTeam2 = 32,
    GenericTeam3 = 64,
    GenericTeam4 = 128,
};

constexpr Teams operator|(Teams a, Teams b) {
    return static_cast<Teams>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr Teams operator&(Teams a, Teams b) {
    return static_cast<Teams>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

}  // namespace Corvane::Gameplay::Unit
