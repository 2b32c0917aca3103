/*
 * Defines the team roles; a zero-initialised value means Tank.
 */
#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit::Skills {

enum class Behaviour : std::int32_t { Tank = 0, Healer = 1, MeleeDPS = 2, RangedSupport = 3 };

}  // namespace Corvane::Gameplay::Unit::Skills
