/*
 * Static decisions about fragments, levels and worn items, worked out from the arguments alone. No
 * state is kept, so the methods can be called in any order. A missing or negative fragment count
 * shows as 0 in Look, but blocks CreateEnabled unless the admin flag is set.
 */
#include "screens/lair/items/SchematicRules.h"

#include <algorithm>

namespace Corvane::Lair::Items {

SchematicRules::SlotLook SchematicRules::Look(const EquipmentConfig& item, std::optional<int> fragments,
                                              bool requestMode) {
    const int held = std::max(fragments.value_or(0), 0);
    SlotLook look;
    // With 10 needed, 4 held gives "4/10" and incomplete, or complete in request mode; 12 held
    // hides the text outside request mode.
    if (held < item.FragmendsNeeded || requestMode) {
        look.CompletionText = std::to_string(held) + "/" + std::to_string(item.FragmendsNeeded);
        look.Complete = requestMode && fragments.has_value();
        return look;
    }
    look.Complete = true;
    return look;
}

bool SchematicRules::CreateEnabled(const EquipmentConfig* chosen, std::optional<int> fragments, bool guildMode,
                                   bool adminCraftWithoutFragments) {
    if (chosen == nullptr) return false;
    if (adminCraftWithoutFragments) return true;
    if (!fragments.has_value() || *fragments < 0) return false;
    return guildMode || *fragments >= chosen->FragmendsNeeded;
}

bool SchematicRules::LevelOpen(const std::vector<int>& dependencies, const std::vector<int>* completedLevels) {
    if (dependencies.empty()) return true;
    if (completedLevels == nullptr) return false;
    return std::find(completedLevels->begin(), completedLevels->end(), dependencies.front()) != completedLevels->end();
}

void SchematicRules::WearLast(std::vector<const EquipmentConfig*>& worn, const EquipmentConfig* weapon) {
    if (weapon == nullptr) return;
    // Pointers are compared: A, W, B with W chosen becomes A, B, W.
    std::erase(worn, weapon);
    worn.push_back(weapon);
}

}  // namespace Corvane::Lair::Items
