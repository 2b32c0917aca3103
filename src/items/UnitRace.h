#pragma once

#include <array>

#include "core/collections/EnumCache.h"

namespace Corvane::Units {

enum class UnitRace : int { None = 0, AnyPlayableRace = 1, Dragon = 3, Skeleton = 4, Squid = 5, NPC = 6, Special = 7 };

constexpr std::array<Corvane::Utils::EnumMember<UnitRace>, 7> EnumMembers(UnitRace) {
    return {{{UnitRace::None, "None"},
             {UnitRace::AnyPlayableRace, "AnyPlayableRace"},
             {UnitRace::Dragon, "Dragon"},
             {UnitRace::Skeleton, "Skeleton"},
             {UnitRace::Squid, "Squid"},
             {UnitRace::NPC, "NPC"},
             {UnitRace::Special, "Special"}}};
}

}  // namespace Corvane::Units
