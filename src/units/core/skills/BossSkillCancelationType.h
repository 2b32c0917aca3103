#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit::Skills {

// The motives that may interrupt a boss skill at the moment (bits).
struct BossSkillCancelationType {
    static constexpr std::int32_t Nothing = 0;
    static constexpr std::int32_t BetterSkillToCast = 2;
    static constexpr std::int32_t PlayerInput = 4;
    static constexpr std::int32_t ManualCancel = 8;
    static constexpr std::int32_t Anything = 14;
};

}  // namespace Corvane::Gameplay::Unit::Skills
