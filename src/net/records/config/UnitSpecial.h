/*
 * Numbers the special variants for the wire; UnitType.cpp repeats the names by hand, and a value
 * without an entry there prints as its digits.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO {

// A unit's special variant. The gaps (13, 17, 21) and the out-of-order 110 are the server's numbering.
enum class UnitSpecial : std::int32_t {
    None = 0,
    Roger = 1,
    Naralex = 2,
    CptWallace = 3,
    CommandingShout = 4,
    EvilBoss = 5,
    Elite = 6,
    MiniBoss = 7,
    Watchtower = 8,
    ArcherInsideKeep = 9,
    Standing = 10,
    // Three digits do not fit the two-digit pieces of UnitTypeText, so its Format returns none for
    // a unit type with this special.
    PriestBuffKillTutorial = 110,
    ArcherNoSpecial = 11,
    Riverbare = 12,
    RiverbareArmyOfTheDead = 14,
    MirrorImage = 15,
    Warbanner = 16,
    HealingTotem = 18,
    MinionBasic = 19,
    RiverbareMagePrison = 20,
    Gate = 22,
    Guard = 23,
    Vulcano = 24,
    Egyptian = 25,
    Ogre = 26,
    Velociraptor = 27,
    Turret = 28,
    Pirate = 29,
    MageSpecial = 30,
    PirateMinionMelee = 31,
    PriestSpecial = 32,
    DamageTotem = 33,
    PirateMinionRanged = 34,
};

using UnitSpecialFormatter = Wire::Formatter<UnitSpecial>;

}  // namespace POCO
