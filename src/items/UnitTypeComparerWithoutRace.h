#pragma once

#include <cstddef>

#include "items/UnitType.h"

namespace Corvane::Units {

// The wildcard match of unit types (race included) in the shape of an equality comparer, with the
// same hash for every key. The match is not transitive (AnySpec matches Spec1 and Spec2, which do not
// match each other), so it serves to compare two given keys, never as the key equality of a table:
// tables keep exact keys and are searched through the expansion (UnitTypeLookup).
class UnitTypeComparerWithoutRace {
public:
    bool Equals(const UnitType& x, const UnitType& y) const { return x.Compare(y); }
    std::size_t GetHashCode(const UnitType&) const { return 0; }
};

}  // namespace Corvane::Units
