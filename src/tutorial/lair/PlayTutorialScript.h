#pragma once

#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/engine/WorldMapButtonWatch.h"
#include "tutorial/engine/WorldMapNodeWatch.h"
#include "tutorial/lair/PlayTutorialReferences.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::GUI::WorldMap {
class Node;
}

namespace Corvane::Tutorials {


// The world-map tutorial, the first a new player meets in the lair: it opens the map, selects the
// first location's node, reads its quest and loot, and plays it. Its finish records the tutorial and
// presses the map's play button, so the selected level starts through the map's usual road.
class PlayTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view VersionId = "PlayGame_v1";
    static constexpr std::string_view MissingReferences = "Play Tutorial References were not found! They should already be on the scene!";
    // The quest description draws over the dim from its step until the loot step.
    static constexpr int QuestPanelLift = 10000;

    int MapButtonTutorialStepIndex = -1;
    int HowlingWoodsTutorialStepIndex = -1;
    int QuestDescriptionStepIndex = -1;
    int QuestLootStepIndex = -1;
    int PlayButtonTutorialStepIndex = -1;

    // The map button's state: the switch to the map completes the map step; once the map is in it is
    // held still and the step's own next button shows.
    void MapPanelInitialized(UI::CVUIPanelType previousSubstate, UI::CVUIPanelType nextSubstate);
    void MapButtonPressed(UI::CVUIPanelType currentSubstate, UI::CVUIPanelType nextSubstate);
    // The map's selection: any node completes the node step.
    void HowlingWoodsSelected(GUI::WorldMap::Node* node);
    void PlayButtonPressed() { NextStep(0.2f); }

    PlayTutorialReferences* References() const { return _references.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    Platform::Task LiftTheNode(int step);
    void StopListening();

    Platform::ObjectRef<PlayTutorialReferences> _references;
    WorldMapButtonWatch _mapButton;
    WorldMapNodeWatch _nodes;
};

}  // namespace Corvane::Tutorials
