#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit::BossSkills {

// What sits in a Hammer Time hole.
enum class HammerTimeMoleType : std::int32_t { NONE = 0, VOUCHER = 1, TIME_PLUS = 2, TIME_MINUS = 3 };

}  // namespace Corvane::Gameplay::Unit::BossSkills
