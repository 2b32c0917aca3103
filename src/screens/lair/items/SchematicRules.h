#pragma once

#include <optional>
#include <string>
#include <vector>

#include "items/catalogues/EquipmentConfig.h"

namespace Corvane::Lair::Items {

// The rules the schematics screens and their set popups share: how a set's item slot shows its
// fragments, when the create button may be pressed, when a drop entry's level may be entered, and
// which items the boss preview wears.
class SchematicRules {
public:
    using EquipmentConfig = Units::Items::EquipmentConfig;

    struct SlotLook {
        // "{0}/{1}" with the fragments held (none counts 0) and those needed; empty when hidden.
        std::string CompletionText;
        bool Complete = false;
    };

    // `fragments` is the player's count of the item, none when the player holds no fragment list
    // entry for it; `requestMode` is the guild's fragment request.
    static SlotLook Look(const EquipmentConfig& item, std::optional<int> fragments, bool requestMode);
    // Crafting mode needs the fragments the item asks for; guild mode only an entry for it. An item
    // of which the player holds nothing can never be created, whatever it needs.
    static bool CreateEnabled(const EquipmentConfig* chosen, std::optional<int> fragments, bool guildMode,
                              bool adminCraftWithoutFragments);
    // The first dependency completed opens the level; none: open. Without a progression nothing is
    // completed.
    static bool LevelOpen(const std::vector<int>& dependencies, const std::vector<int>* completedLevels);
    // A chosen weapon is worn by the preview last, and once however often it is chosen.
    static void WearLast(std::vector<const EquipmentConfig*>& worn, const EquipmentConfig* weapon);
};

}  // namespace Corvane::Lair::Items
