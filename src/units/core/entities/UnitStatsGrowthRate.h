/*
 * Names three growth speeds; a zeroed value reads as Slow, whereas UnitComponent starts at Normal.
 */
#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit {

enum class UnitStatsGrowthRate : std::int32_t { Slow = 0, Normal = 1, Fast = 2 };

}  // namespace Corvane::Gameplay::Unit
