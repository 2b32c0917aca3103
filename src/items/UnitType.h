#pragma once

#include <string>

#include "core/collections/EnumCache.h"
#include "core/pools/PoolKey.h"
#include "items/UnitClassNew.h"
#include "items/UnitController.h"
#include "items/UnitRace.h"
#include "items/UnitSpec.h"
#include "items/UnitSpecial.h"

namespace Corvane::Units {

// What kind of unit something is or is meant for; a new key has every field None.
class UnitType {
public:
    UnitController Controller = UnitController::None;
    UnitRace Race = UnitRace::None;
    UnitClassNew Class = UnitClassNew::None;
    UnitSpec Spec = UnitSpec::None;
    UnitSpecial Special = UnitSpecial::None;

    // Exact equality of the five fields; false for no key.
    bool Equals(const UnitType* other) const {
        return other != nullptr && Controller == other->Controller && Race == other->Race && Class == other->Class &&
               Spec == other->Spec && Special == other->Special;
    }

    // "Controller-Race-Class-Spec-Special" of the enumeration names.
    std::string ToString() const {
        using Corvane::Utils::EnumCache;
        return EnumCache<UnitController>::String(Controller) + "-" + EnumCache<UnitRace>::String(Race) + "-" +
               EnumCache<UnitClassNew>::String(Class) + "-" + EnumCache<UnitSpec>::String(Spec) + "-" +
               EnumCache<UnitSpecial>::String(Special);
    }
};

// The pool handler's key of a unit type: one pool for the types that differ only in race (as
// UnitTypeComparerWithoutRace compares them), named in full in messages.
inline Gameplay::Pool::PoolKey PoolKeyOf(const UnitType& type) {
    auto number = [](auto value) { return std::to_string(static_cast<long long>(value)); };
    return {number(type.Controller) + "-" + number(type.Class) + "-" + number(type.Spec) + "-" + number(type.Special),
            type.ToString()};
}

}  // namespace Corvane::Units
