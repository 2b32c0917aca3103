#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO::Multiplayer {

// Archetype ids as the upgrade-box configuration names them (the archetype catalogue's
// numbering, not MinionArchetype's). Never travels.
enum class ArchetypeIds : std::int32_t {
    Any = 0,
    Archer = 1,
    Tank = 2,
    Healer = 3,
    Mage = 4,
    Melee = 5,
};

using ArchetypeIdsFormatter = Wire::Formatter<ArchetypeIds>;

}  // namespace POCO::Multiplayer
