/*
 * Defines the equipment tiers with their names and converts them to and from JSON numbers,
 * refusing a number outside the enum.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <stdexcept>
#include <string>

#include "core/collections/EnumCache.h"

namespace Corvane::Units::Items {

// The number is one above the tier's name, because AnyTier takes 1: tier Three is stored as 4.
enum class EquipmentTier : int { None = 0, AnyTier = 1, One = 2, Two = 3, Three = 4, Four = 5, Five = 6, Six = 7 };

constexpr std::array<Corvane::Utils::EnumMember<EquipmentTier>, 8> EnumMembers(EquipmentTier) {
    return {{{EquipmentTier::None, "None"},
             {EquipmentTier::AnyTier, "AnyTier"},
             {EquipmentTier::One, "One"},
             {EquipmentTier::Two, "Two"},
             {EquipmentTier::Three, "Three"},
             {EquipmentTier::Four, "Four"},
             {EquipmentTier::Five, "Five"},
             {EquipmentTier::Six, "Six"}}};
}

inline void from_json(const nlohmann::json& j, EquipmentTier& value) {
    const int raw = j.get<int>();
    // Checked before the cast, so on a throw the target keeps its old value. The bound 7 is Six; a
    // new tier must raise it too, or its number is rejected.
    if (raw < 0 || raw > 7) throw std::out_of_range("unknown EquipmentTier " + std::to_string(raw));
    value = static_cast<EquipmentTier>(raw);
}
inline void to_json(nlohmann::json& j, EquipmentTier value) { j = static_cast<int>(value); }

}  // namespace Corvane::Units::Items
