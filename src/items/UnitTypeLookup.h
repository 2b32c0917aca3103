#pragma once

#include "items/UnitType.h"

namespace Corvane::Units {

// Finds the entry of a unit-type keyed table that fits a unit by the wildcard rules. The wildcard
// match is no equality (it is not transitive), so it never serves as a table's key comparison:
// the table keeps exact keys and the lookup tries each key of the unit's expansion in turn, most
// specific first. `find(key)` returns a pointer to the value stored under exactly that key, or null.
class UnitTypeLookup {
public:
    template <class Find>
    static auto FindByExpansion(const UnitType& type, Find&& find) -> decltype(find(type)) {
        for (const UnitType& key : UnitType::GetUnitTypeArray(type)) {
            if (auto found = find(key)) return found;
        }
        return nullptr;
    }
};

}  // namespace Corvane::Units
