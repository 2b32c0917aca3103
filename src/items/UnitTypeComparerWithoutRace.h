#pragma once

#include <cstddef>

#include "items/UnitType.h"

namespace Corvane::Units {

// Equality of unit types that ignores the race, for hashed containers: types that differ only in race
// are one key.
class UnitTypeComparerWithoutRace {
public:
    bool operator()(const UnitType& x, const UnitType& y) const {
        return x.Controller == y.Controller && x.Class == y.Class && x.Spec == y.Spec && x.Special == y.Special;
    }
    bool Equals(const UnitType& x, const UnitType& y) const { return (*this)(x, y); }
    std::size_t GetHashCode(const UnitType&) const { return 0; }
};

}  // namespace Corvane::Units
