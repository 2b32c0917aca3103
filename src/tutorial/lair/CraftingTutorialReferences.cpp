/*
 * Sends each reference of the crafting component through a clone map, so that a copied lair screen
 * can point at its own parts.
 */
#include "tutorial/lair/CraftingTutorialReferences.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Panel.h"

namespace Corvane::Tutorials {

void CraftingTutorialReferences::RemapReferences(const Platform::CloneMap& map) {
    BossButton = map.Map(BossButton);
    RecipesList = map.Map(RecipesList);
    RecipesListPanel = map.Map(RecipesListPanel);
    RecipesFilterListPanel = map.Map(RecipesFilterListPanel);
    RecipeSetBonuses = map.Map(RecipeSetBonuses);
    RecipeItemStats = map.Map(RecipeItemStats);
    RecipeCraftButton = map.Map(RecipeCraftButton);
    // Bound by reference so that the stored slots themselves change; a plain copy would leave the
    // list as it was.
    for (auto& slot : CraftMineralSlots) slot = map.Map(slot);
    CraftMineralList = map.Map(CraftMineralList);
    CraftMineralListPanel = map.Map(CraftMineralListPanel);
    CraftItemStats = map.Map(CraftItemStats);
    DroppedLevels = map.Map(DroppedLevels);
}

}  // namespace Corvane::Tutorials
