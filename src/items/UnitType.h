#pragma once

#include <string>
#include <vector>

#include "core/collections/EnumCache.h"
#include "core/pools/PoolKey.h"
#include "items/UnitClassNew.h"
#include "items/UnitController.h"
#include "items/UnitRace.h"
#include "items/UnitSpec.h"
#include "items/UnitSpecial.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Units {

// What kind of unit something is or is meant for; a new key has every field None. Race, class and
// specialisation may hold a wildcard (AnyPlayableRace, AnyClass, AnySpec). Two comparisons exist: exact
// equality (Equals, operator==), which lists and serialisable dictionaries use, and the wildcard
// match (Compare), which decides whether an item, a set or a pool fits a unit.
class UnitType {
public:
    UnitController Controller = UnitController::None;
    UnitRace Race = UnitRace::None;
    UnitClassNew Class = UnitClassNew::None;
    UnitSpec Spec = UnitSpec::None;
    UnitSpecial Special = UnitSpecial::None;

    // Exact equality of the five fields; false for no key.
    bool Equals(const UnitType* other) const { return other != nullptr && *this == *other; }
    bool Equals(const UnitType& other) const { return *this == other; }
    friend bool operator==(const UnitType&, const UnitType&) = default;

    // The wildcard match of every field; the specialisation by the specialisation rule.
    bool Compare(const UnitType& other) const;
    // The wildcard match without looking at the specialisation.
    bool CompareIgnoringSpec(const UnitType& other) const;

    // A field-by-field copy; callers change the copy, never a stored key.
    UnitType CopyObject() const { return *this; }

    // "Controller-Race-Class-Spec-Special" of the enumeration names.
    std::string ToString() const {
        using Corvane::Utils::EnumCache;
        return EnumCache<UnitController>::String(Controller) + "-" + EnumCache<UnitRace>::String(Race) + "-" +
               EnumCache<UnitClassNew>::String(Class) + "-" + EnumCache<UnitSpec>::String(Spec) + "-" +
               EnumCache<UnitSpecial>::String(Special);
    }

    // Every key `type` can be matched against, its wildcard fields expanded, most specific first.
    static std::vector<UnitType> GetUnitTypeArray(const UnitType& type);

    static bool RaceMatches(UnitRace a, UnitRace b);
    static bool ClassMatches(UnitClassNew a, UnitClassNew b);
    static bool SpecMatches(UnitSpec a, UnitSpec b);
};

// Stored inline in configuration assets as an object of the five fields.
inline void from_json(const nlohmann::json& j, UnitType& type) {
    Platform::Json::RequireObject(j, "UnitType");
    Platform::Json::Read(j, "Controller", type.Controller);
    Platform::Json::Read(j, "Race", type.Race);
    Platform::Json::Read(j, "Class", type.Class);
    Platform::Json::Read(j, "Spec", type.Spec);
    Platform::Json::Read(j, "Special", type.Special);
}

inline void to_json(nlohmann::json& j, const UnitType& type) {
    j = nlohmann::json{{"Controller", type.Controller},
                       {"Race", type.Race},
                       {"Class", type.Class},
                       {"Spec", type.Spec},
                       {"Special", type.Special}};
}

// The pool handler's key of a unit type: one pool for the types that differ only in race (as
// UnitTypeComparerWithoutRace compares them), named in full in messages.
inline Gameplay::Pool::PoolKey PoolKeyOf(const UnitType& type) {
    auto number = [](auto value) { return std::to_string(static_cast<long long>(value)); };
    return {number(type.Controller) + "-" + number(type.Class) + "-" + number(type.Spec) + "-" + number(type.Special),
            type.ToString()};
}

}  // namespace Corvane::Units
