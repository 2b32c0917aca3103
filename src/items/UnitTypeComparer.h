#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "items/UnitType.h"

namespace Corvane::Units {

// Exact equality of unit types for hashed containers, hashed on the key's text form.
class UnitTypeComparer {
public:
    bool Equals(const UnitType& x, const UnitType& y) const { return x == y; }
    std::size_t GetHashCode(const UnitType& obj) const { return std::hash<std::string>{}(obj.ToString()); }

    // The hasher and equality of std::unordered_map<UnitType, V, UnitTypeComparer, UnitTypeComparer>.
    std::size_t operator()(const UnitType& obj) const { return GetHashCode(obj); }
    bool operator()(const UnitType& x, const UnitType& y) const { return Equals(x, y); }
};

}  // namespace Corvane::Units
