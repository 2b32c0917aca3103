/*
 * Defines the unit races, including the wildcard AnyPlayableRace, with names and an integer JSON
 * form.
 */
#pragma once

#include <array>

#include "core/collections/EnumCache.h"
#include "core/collections/EnumJson.h"

namespace Corvane::Units {

enum class UnitRace : int { None = 0, AnyPlayableRace = 1, Dragon = 3, Skeleton = 4, Squid = 5, NPC = 6, Special = 7 };

// The values skip 2, so a row's index is not its value: Dragon is 3 but stands at index 2.
constexpr std::array<Corvane::Utils::EnumMember<UnitRace>, 7> EnumMembers(UnitRace) {
    return {{{UnitRace::None, "None"},
             {UnitRace::AnyPlayableRace, "AnyPlayableRace"},
             {UnitRace::Dragon, "Dragon"},
             {UnitRace::Skeleton, "Skeleton"},
             {UnitRace::Squid, "Squid"},
             {UnitRace::NPC, "NPC"},
             {UnitRace::Special, "Special"}}};
}

inline void from_json(const nlohmann::json& j, UnitRace& value) { value = Corvane::Utils::ReadEnumValue<UnitRace>(j, "UnitRace"); }
inline void to_json(nlohmann::json& j, UnitRace value) { j = static_cast<int>(value); }

}  // namespace Corvane::Units
