#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO {

// A unit's race; no race has the number 2.
enum class UnitRace : std::int32_t {
    None = 0,
    AnyPlayableRace = 1,
    Dragon = 3,
    Skeleton = 4,
    Squid = 5,
    NPC = 6,
    Special = 7,
};

using UnitRaceFormatter = Wire::Formatter<UnitRace>;

}  // namespace POCO
