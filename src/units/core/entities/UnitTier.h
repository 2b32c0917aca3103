/*
 * Numbers each tier one above its name, so T0 is 1, leaving 0 for Undefined.
 */
#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit {

enum class UnitTier : std::int32_t { Undefined = 0, T0 = 1, T1 = 2, T2 = 3, T3 = 4, T4 = 5, T5 = 6 };

}  // namespace Corvane::Gameplay::Unit
