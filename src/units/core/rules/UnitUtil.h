#pragma once

#include <array>
#include <cstdint>

#include "units/core/rules/UnitGroup.h"

namespace Corvane::Gameplay::Unit {

// Operations on every registered unit at once, and the unit groups.
class UnitUtil {
public:
    // The race codes of the playable bosses: Dragon, Skeleton, Squid.
    static constexpr std::array<int, 3> AllBossRaces = {3, 4, 5};
    static constexpr std::array<int, 8> BasicHeroes = {10, 20, 30, 40, 60, 70, 80, 90};
    static constexpr std::array<int, 3> Healers = {40, 80, 90};

    // Every registered unit, in the register's order: its controller stops it with the options (StopOption
    // bits), then it is paused. Bosses are paused apart.
    static void StopAndPauseAllUnits(std::int32_t stopOption);
    static void UnpauseAllUnits();
    static bool IsUnitOnGroup(int specific, UnitGroup group);
};

}  // namespace Corvane::Gameplay::Unit
