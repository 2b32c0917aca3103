/*
 * Defines the unit classes, including the wildcard AnyClass, with their names and their JSON form
 * as integers. UnitType matches and expands these values.
 */
#pragma once

#include <array>

#include "core/collections/EnumCache.h"
#include "core/collections/EnumJson.h"

namespace Corvane::Units {

enum class UnitClassNew : int {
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
    Catapult = 110,
    Ballista = 210,
};

// Rows are found by value, not by position: Catapult is 110 but stands at index 12.
constexpr std::array<Corvane::Utils::EnumMember<UnitClassNew>, 14> EnumMembers(UnitClassNew) {
    return {{{UnitClassNew::None, "None"},
             {UnitClassNew::AnyClass, "AnyClass"},
             {UnitClassNew::Warrior, "Warrior"},
             {UnitClassNew::Archer, "Archer"},
             {UnitClassNew::Mage, "Mage"},
             {UnitClassNew::Warlock, "Warlock"},
             {UnitClassNew::Druid, "Druid"},
             {UnitClassNew::Priest, "Priest"},
             {UnitClassNew::Rogue, "Rogue"},
             {UnitClassNew::Paladin, "Paladin"},
             {UnitClassNew::Shaman, "Shaman"},
             {UnitClassNew::Samurai, "Samurai"},
             {UnitClassNew::Catapult, "Catapult"},
             {UnitClassNew::Ballista, "Ballista"}}};
}

inline void from_json(const nlohmann::json& j, UnitClassNew& value) { value = Corvane::Utils::ReadEnumValue<UnitClassNew>(j, "UnitClassNew"); }
inline void to_json(nlohmann::json& j, UnitClassNew value) { j = static_cast<int>(value); }

}  // namespace Corvane::Units
