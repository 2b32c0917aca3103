#pragma once

#include <string_view>

#include "items/EquipmentSlot.h"
#include "items/UnitSpec.h"
#include "platform/engine/ObjectRef.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/lair/ClassSkillsTutorialReferences.h"
#include "tutorial/lair/CraftingTutorialReferences.h"
#include "tutorial/lair/LairClosingSteps.h"
#include "tutorial/lair/PlayTutorialReferences.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::GUI::WorldMap {
class MapPanel;
class Node;
}
namespace Corvane::Lair::Items {
class CraftPanel;
class SchematicsPanel;
}
namespace Corvane::Units::Items {
class EquipmentSetAsset;
}
namespace Corvane::UI {
class CVUIState;
class UIButtonEnhanced;
}
namespace Platform::UI {
class Panel;
}

namespace Corvane::Tutorials {

// The crafting tutorial: from the lair to the recipes, the filter and the recipes left explained, a
// recipe whose fragments the tutorial gave picked, its set popup explained, two minerals given and
// put into the alloy, the piece crafted, then back to the world map and into a level. The finish is
// recorded before the craft, and both go to the server; the rest runs on the mock copy.
class CraftingTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view VersionId = "Crafting_v1";
    static constexpr std::string_view MissingReferences = "Crafting Tutorial References were not found! They should already be on the scene!";
    static constexpr std::string_view DeadMinesNodeName = "Map-Node-DeadMines";
    static constexpr int GivenMineralId = 1;
    static constexpr int GivenMinerals = 2;
    static constexpr int RaisedPanelDepth = 9200;
    // Seconds the node step looks for its node once the map is in, before it goes on without it.
    static constexpr float NodeLookSeconds = 1.0f;

    int CraftButtonStep = 1;
    int RecipeLoadingStep = 2;
    int RecipesFilterListPanelStep = 4;
    int RecipesRemainingStep = 5;
    int RecipesSelectItemStep = 6;
    int RecipesItemSetScreenStep = 7;
    int RecipesItemSetMenu = 8;
    int RecipeChapterListStep = 9;
    int RecipeItemStatsStep = 10;
    int RecipeCraftButtonStep = 11;
    int CraftMineralSlotsStep = 13;
    int CraftMineralListStep = 14;
    int CraftGiveMinerals = 14;
    int CraftDragMineralsStep = 15;
    int CraftItemStatsStep = 16;
    int BackButtonStep = 19;
    int PlayMapButtonStep = 20;
    int SelectWaillingCavernsStep = 21;
    int PlayButton = 22;

    Platform::ObjectRef<Platform::GameObject> GenericArrowTransform;

    // The template's craft button: records the tutorial, then, answered, crafts. The first press only.
    void CraftButtonPressed();
    // The recipe granted at the start, and how many of its fragments; 0 before.
    int GrantedRecipe() const { return _grantedRecipe; }
    int GrantedFragments() const { return _grantedFragments; }
    bool MineralsGiven() const { return _mineralsGiven; }

    void SchematicsLoaded();
    void SetSelected(const Units::Items::EquipmentSetAsset* set, Units::Items::EquipmentSlot slot, Units::UnitSpec specialisation);
    void SlotsFilled();

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    // The arrow points from under the lair's buttons: it goes with the template, not with them.
    void OnDisable() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    void GrantTheRecipe();
    void GiveTheMinerals();
    void ListenForSwitch(UI::CVUIState* state, UI::CVUIPanelType expected);
    void Raise(Platform::UI::Panel* panel);
    void Restore();
    Platform::Task WaitForSchematics();
    Platform::Task WaitForSetPopup(int step);
    Platform::Task WaitForCraftPanel();
    void BackButtonShown();
    void StopListening();
    void StopListeningToScreens();

    Platform::ObjectRef<CraftingTutorialReferences> _references;
    Platform::ObjectRef<ClassSkillsTutorialReferences> _classSkillsReferences;
    Platform::ObjectRef<PlayTutorialReferences> _mapReferences;
    LairClosingSteps _closing{"CraftingTutorialScript"};
    Platform::ObjectRef<Lair::Items::SchematicsPanel> _schematics;
    bool _listeningToLoading = false;
    bool _listeningToSets = false;
    Platform::ObjectRef<Lair::Items::CraftPanel> _craft;
    bool _listeningToSlots = false;
    Platform::ObjectRef<Platform::UI::Panel> _raisedPanel;
    int _originalPanelDepth = 0;
    int _grantedRecipe = 0;
    int _grantedFragments = 0;
    bool _mineralsGiven = false;
    bool _craftPressed = false;
};

}  // namespace Corvane::Tutorials
