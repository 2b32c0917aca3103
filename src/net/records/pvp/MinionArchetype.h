#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO::Multiplayer {

// The battle role of a minion, a formation cell or a skill; ANY is no particular role.
enum class MinionArchetype : std::int32_t {
    ANY = -1,
    TANK = 0,
    ARCHER = 1,
    MELEE = 2,
    MAGE = 3,
    HEALER = 4,
};

using MinionArchetypeFormatter = Wire::Formatter<MinionArchetype>;

}  // namespace POCO::Multiplayer
