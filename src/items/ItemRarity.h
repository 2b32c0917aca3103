/*
 * Defines the item quality levels and their JSON form: a value is written as its integer and read
 * back through the shared ReadEnumValue helper.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <array>

#include "core/collections/EnumCache.h"
#include "core/collections/EnumJson.h"

namespace Corvane::Units::Items {

// The quality of an item; it picks the colour of its name.
enum class ItemRarity : int {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mythical = 5,
    Heirloom = 6,
    Arcane = 7,
};

// The size is fixed at 8, so a new enumerator needs a row here and a larger size; a ninth row
// alone does not compile.
constexpr std::array<Corvane::Utils::EnumMember<ItemRarity>, 8> EnumMembers(ItemRarity) {
    return {{{ItemRarity::Common, "Common"},
             {ItemRarity::Uncommon, "Uncommon"},
             {ItemRarity::Rare, "Rare"},
             {ItemRarity::Epic, "Epic"},
             {ItemRarity::Legendary, "Legendary"},
             {ItemRarity::Mythical, "Mythical"},
             {ItemRarity::Heirloom, "Heirloom"},
             {ItemRarity::Arcane, "Arcane"}}};
}

inline void from_json(const nlohmann::json& j, ItemRarity& value) { value = Corvane::Utils::ReadEnumValue<ItemRarity>(j, "ItemRarity"); }
inline void to_json(nlohmann::json& j, ItemRarity value) { j = static_cast<int>(value); }

}  // namespace Corvane::Units::Items
