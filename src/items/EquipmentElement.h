/*
 * Gives the elements of an item fixed numbers and names, and carries them to and from JSON, where
 * writing uses the number. The name table and the JSON functions are picked by the enum type
 * alone, so they stay in its namespace.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <array>

#include "core/collections/EnumCache.h"
#include "core/collections/EnumJson.h"

namespace Corvane::Units::Items {

// The element of an item, given by its alloy's rune.
enum class EquipmentElement : int {
    Regular = 0,
    Fire = 1,
    Poison = 2,
    Water = 3,
    Shadow = 4,
};

// The unnamed parameter only selects the overload. A new element needs a row here and a larger
// array size; a size raised without a row would leave an entry with value 0 and no name.
constexpr std::array<Corvane::Utils::EnumMember<EquipmentElement>, 5> EnumMembers(EquipmentElement) {
    return {{{EquipmentElement::Regular, "Regular"},
             {EquipmentElement::Fire, "Fire"},
             {EquipmentElement::Poison, "Poison"},
             {EquipmentElement::Water, "Water"},
             {EquipmentElement::Shadow, "Shadow"}}};
}

inline void from_json(const nlohmann::json& j, EquipmentElement& value) { value = Corvane::Utils::ReadEnumValue<EquipmentElement>(j, "EquipmentElement"); }
inline void to_json(nlohmann::json& j, EquipmentElement value) { j = static_cast<int>(value); }

}  // namespace Corvane::Units::Items
