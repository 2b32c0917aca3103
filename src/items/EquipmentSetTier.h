/*
 * Wraps an equipment tier as a key whose comparison knows a wildcard, and offers that comparison
 * both on the key and through a separate comparer type.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "items/EquipmentTier.h"

namespace Corvane::Units::Items {

// A one-field key of equipment tiers; AnyTier matches every tier but None.
class EquipmentSetTier {
public:
    EquipmentTier Tier = EquipmentTier::None;

    bool Compare(const EquipmentSetTier& other) const {
        // The wildcard is tested on both sides, so the order of the operands does not matter:
        // AnyTier against Three is true either way, and AnyTier against None is false. Two AnyTier
        // keys match, since neither is None.
        if (Tier == EquipmentTier::AnyTier) return other.Tier != EquipmentTier::None;
        if (other.Tier == EquipmentTier::AnyTier) return Tier != EquipmentTier::None;
        return Tier == other.Tier;
    }
    bool Equals(const EquipmentSetTier& other) const { return Compare(other); }
    std::string ToString() const { return Corvane::Utils::EnumCache<EquipmentTier>::String(Tier); }
};

class EquipmentSetTierComparer {
public:
    bool Equals(const EquipmentSetTier& x, const EquipmentSetTier& y) const { return x.Compare(y); }
    std::size_t GetHashCode(const EquipmentSetTier& obj) const { return std::hash<std::string>{}(obj.ToString()); }
};

}  // namespace Corvane::Units::Items
