#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit {

// The parts of a unit a stop ends.
struct StopOption {
    static constexpr std::int32_t Movement = 1;
    static constexpr std::int32_t Animation = 2;
    static constexpr std::int32_t Skill = 4;
    static constexpr std::int32_t All = 2147483647;
};

}  // namespace Corvane::Gameplay::Unit
