/*
 * Numbers the unit classes for the wire; UnitType.cpp repeats the list by hand, so a class added
 * only here prints as its number.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO {

// A unit's class.
enum class UnitClassNew : std::int32_t {
    None = 0,
    AnyClass = 1,
    Warrior = 2,
    Archer = 3,
    Mage = 4,
    Warlock = 5,
    Druid = 6,
    Priest = 7,
    Rogue = 8,
    Paladin = 9,
    Shaman = 10,
    Samurai = 11,
};

using UnitClassNewFormatter = Wire::Formatter<UnitClassNew>;

}  // namespace POCO
