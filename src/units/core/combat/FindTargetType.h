/*
 * Names four ways to pick a target, as fixed 32-bit values.
 */
#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit {

enum class FindTargetType : std::int32_t { NEAREST = 0, IN_RANGE = 1, CUSTOM = 2, SELF = 3 };

}  // namespace Corvane::Gameplay::Unit
