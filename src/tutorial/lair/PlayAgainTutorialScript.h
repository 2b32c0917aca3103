#pragma once

#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/engine/TutorialRaisedPanel.h"
#include "tutorial/engine/WorldMapButtonWatch.h"
#include "tutorial/engine/WorldMapNodeWatch.h"
#include "tutorial/lair/PlayAgainTutorialReferences.h"
#include "ui/CVUIPanelType.h"


namespace Corvane::Tutorials {

// The play-again tutorial: the world map, the Wailing Caverns' node, its quest, and play again. No
// tutorial kind of the manager loads it and no template of it ships; its finish reports analytics
// only, then hands the script back to the manager that runs it.
class PlayAgainTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view VersionId = "PlayAgainGame_v1";
    static constexpr std::string_view MissingReferences = "Play Again Tutorial References were not found! They should already be on the scene!";
    // The quest description draws over the dim on its step.
    static constexpr int QuestPanelDepth = 9200;
    static constexpr float NodeListenDelaySeconds = 1.0f;

    int MapButtonTutorialStepIndex = -1;
    int WailingCavernsTutorialStepIndex = -1;
    int QuestDescriptionStepIndex = -1;
    int PlayButtonTutorialStepIndex = -1;

    void PlayButtonPressed() { NextStep(0.2f); }
    // The map button's state: the switch to the map completes the map step; the map is held still
    // once in.
    void MapButtonPressed(UI::CVUIPanelType currentSubstate, UI::CVUIPanelType nextSubstate);
    void MapPanelInitialized(UI::CVUIPanelType previousSubstate, UI::CVUIPanelType nextSubstate);
    // The map's selection, heard from a second into the node step: any node completes it.
    void NodeSelected(GUI::WorldMap::Node* node);

    PlayAgainTutorialReferences* References() const { return _references.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    Platform::Task ListenToNodesLater();
    Platform::Task LiftTheNodeOnceMade(int step);
    void StopListening();

    Platform::ObjectRef<PlayAgainTutorialReferences> _references;
    WorldMapButtonWatch _mapButton;
    WorldMapNodeWatch _nodes;
    TutorialRaisedPanel _questPanel;
};

}  // namespace Corvane::Tutorials
