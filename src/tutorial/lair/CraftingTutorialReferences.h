#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
namespace UI {
class Panel;
}
}  // namespace Platform

namespace Corvane::Tutorials {

// The crafting screens' parts the crafting tutorial lifts or raises above its dim, placed on the lair
// screen beforehand: the tutorial's template only finds them there.
class CraftingTutorialReferences : public Platform::Component {
public:
    using Objects = std::vector<Platform::ObjectRef<Platform::GameObject>>;

    // The lair button that switches to the crafting screen.
    Platform::ObjectRef<Platform::GameObject> BossButton;
    Platform::ObjectRef<Platform::GameObject> RecipesList;
    Platform::ObjectRef<Platform::UI::Panel> RecipesListPanel;
    Platform::ObjectRef<Platform::UI::Panel> RecipesFilterListPanel;
    Platform::ObjectRef<Platform::GameObject> RecipeSetBonuses;
    Platform::ObjectRef<Platform::GameObject> RecipeItemStats;
    Platform::ObjectRef<Platform::GameObject> RecipeCraftButton;
    Objects CraftMineralSlots;
    Platform::ObjectRef<Platform::GameObject> CraftMineralList;
    Platform::ObjectRef<Platform::UI::Panel> CraftMineralListPanel;
    Platform::ObjectRef<Platform::GameObject> CraftItemStats;
    Platform::ObjectRef<Platform::GameObject> DroppedLevels;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Tutorials
