/*
 * Numbers and names the places an equipment piece can fill, with a name table and JSON conversion
 * found through the enum type. Writing stores the bare number, so renumbering a member changes the
 * meaning of data already written.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <array>

#include "core/collections/EnumCache.h"
#include "core/collections/EnumJson.h"

namespace Corvane::Units::Items {

// The slot an equipment piece fills; 1 to 5 and 11 have a model, 6 to 10 are trinket slots.
enum class EquipmentSlot : int {
    // The default of a zeroed slot. The set look-up by unit type in ItemCollectionAsset leaves out
    // pieces with this slot.
    None = 0,
    Head = 1,
    Chest = 2,
    Hands = 3,
    Legs = 4,
    Shoulders = 5,
    Ring01 = 6,
    Ring02 = 7,
    Ring03 = 8,
    Ring04 = 9,
    AnyFinger = 10,
    Weapon = 11,
};

// Each row pairs a value with its spelling as text, and the size 12 must grow with the enum, since
// surplus rows do not compile.
constexpr std::array<Corvane::Utils::EnumMember<EquipmentSlot>, 12> EnumMembers(EquipmentSlot) {
    return {{{EquipmentSlot::None, "None"},
             {EquipmentSlot::Head, "Head"},
             {EquipmentSlot::Chest, "Chest"},
             {EquipmentSlot::Hands, "Hands"},
             {EquipmentSlot::Legs, "Legs"},
             {EquipmentSlot::Shoulders, "Shoulders"},
             {EquipmentSlot::Ring01, "Ring01"},
             {EquipmentSlot::Ring02, "Ring02"},
             {EquipmentSlot::Ring03, "Ring03"},
             {EquipmentSlot::Ring04, "Ring04"},
             {EquipmentSlot::AnyFinger, "AnyFinger"},
             {EquipmentSlot::Weapon, "Weapon"}}};
}

inline void from_json(const nlohmann::json& j, EquipmentSlot& value) { value = Corvane::Utils::ReadEnumValue<EquipmentSlot>(j, "EquipmentSlot"); }
inline void to_json(nlohmann::json& j, EquipmentSlot value) { j = static_cast<int>(value); }

}  // namespace Corvane::Units::Items
