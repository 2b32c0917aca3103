/*
 * Implements the two sides of wildcard matching for unit types. The comparison side checks two
 * types field by field, and the expansion side lists the exact keys under which a table may hold
 * an entry for a type. Both rest on the enumerations, so a new race, class or specialisation
 * affects the helpers here as well as the expansion loops.
 */
#include "items/UnitType.h"

#include <array>


namespace Corvane::Units {

namespace {

// Includes the wildcard itself, so AnyPlayableRace matches AnyPlayableRace. None, NPC and Special
// stay outside.
bool IsPlayableRace(UnitRace race) {
    return race == UnitRace::AnyPlayableRace || race == UnitRace::Dragon || race == UnitRace::Skeleton ||
           race == UnitRace::Squid;
}

bool IsWildClass(UnitClassNew value) {
    // A numeric range test from 1 to 10, which therefore depends on the order of the enumerators.
    const int raw = static_cast<int>(value);
    return raw >= static_cast<int>(UnitClassNew::AnyClass) && raw <= static_cast<int>(UnitClassNew::Shaman);
}

bool IsSpecified(UnitSpec specialisation) { return specialisation != UnitSpec::None; }

}  // namespace

// The wildcard may stand on either side, so the result does not depend on argument order. Dragon
// matches AnyPlayableRace, but Dragon and Skeleton do not match.
bool UnitType::RaceMatches(UnitRace a, UnitRace b) {
    if (a == UnitRace::AnyPlayableRace) return IsPlayableRace(b);
    if (b == UnitRace::AnyPlayableRace) return IsPlayableRace(a);
    return a == b;
}

bool UnitType::ClassMatches(UnitClassNew a, UnitClassNew b) {
    if (a == UnitClassNew::AnyClass) return IsWildClass(b);
    if (b == UnitClassNew::AnyClass) return IsWildClass(a);
    return a == b;
}

bool UnitType::SpecMatches(UnitSpec a, UnitSpec b) {
    if (a == UnitSpec::AnySpec) return IsSpecified(b);
    if (b == UnitSpec::AnySpec) return IsSpecified(a);
    return a == b;
}

bool UnitType::CompareIgnoringSpec(const UnitType& other) const {
    // Controller and Special have no wildcard and must be equal.
    return Controller == other.Controller && RaceMatches(Race, other.Race) && ClassMatches(Class, other.Class) &&
           Special == other.Special;
}

bool UnitType::Compare(const UnitType& other) const {
    return CompareIgnoringSpec(other) && SpecMatches(Spec, other.Spec);
}

std::vector<UnitType> UnitType::GetUnitTypeArray(const UnitType& type) {
    std::vector<UnitType> result;
    if (type.Controller == UnitController::None) result.push_back(UnitType{});

    std::vector<UnitRace> races;
    if (type.Race == UnitRace::AnyPlayableRace) {
        for (const auto& member : EnumMembers(UnitRace{})) {
            if (member.Value != UnitRace::None && member.Value != UnitRace::NPC && member.Value != UnitRace::Special) {
                races.push_back(member.Value);
            }
        }
    } else {
        // A playable race is also looked up under the wildcard, after its own key. NPC, Special
        // and None yield just themselves.
        races.push_back(type.Race);
        if (type.Race == UnitRace::Dragon || type.Race == UnitRace::Skeleton || type.Race == UnitRace::Squid) {
            races.push_back(UnitRace::AnyPlayableRace);
        }
    }

    std::vector<UnitClassNew> classes;
    if (type.Class == UnitClassNew::AnyClass) {
        for (const auto& member : EnumMembers(UnitClassNew{})) {
            if (member.Value != UnitClassNew::None) classes.push_back(member.Value);
        }
    } else {
        classes.push_back(type.Class);
        if (type.Class != UnitClassNew::None) classes.push_back(UnitClassNew::AnyClass);
    }

    std::vector<UnitSpec> specialisations;
    if (type.Spec == UnitSpec::AnySpec) {
        for (const auto& member : EnumMembers(UnitSpec{})) {
            if (member.Value != UnitSpec::None) specialisations.push_back(member.Value);
        }
    } else {
        specialisations.push_back(type.Spec);
        if (type.Spec != UnitSpec::None) specialisations.push_back(UnitSpec::AnySpec);
    }

    // The specialisation varies fastest. Dragon, Mage, Spec1 gives 2 x 2 x 2 = 8 keys, from
    // Dragon-Mage-Spec1 and Dragon-Mage-AnySpec down to the key with three wildcards.
    for (UnitRace race : races) {
        for (UnitClassNew unitClass : classes) {
            for (UnitSpec specialisation : specialisations) {
                result.push_back(UnitType{type.Controller, race, unitClass, specialisation, type.Special});
            }
        }
    }
    return result;
}

}  // namespace Corvane::Units
