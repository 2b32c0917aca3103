#pragma once

#include <string>
#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/lair/MineralIntroductionTutorialReferences.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::GUI::WorldMap {
class MapPanel;
class Node;
}
namespace Corvane::UI {
class CVUIState;
}

namespace Corvane::Tutorials {

// The mineral introduction: from the lair to the world map, a level's node, the quest loot of the
// level's details and its play button, with the time spent on each step reported. It records nothing.
class MineralIntroductionTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view VersionId = "MineralIntroduction_v1";
    static constexpr std::string_view MissingReferences =
        "Mineral Introduction Tutorial References were not found! They should already be on the scene!";
    static constexpr int RaisedPanelDepth = 9200;

    int MapButtonTutorialStepIndex = 2;
    int WailingCavernsTutorialStepIndex = 3;
    int QuestLootStepIndex = 4;
    int PlayButtonTutorialStepIndex = 6;

    // The template's play button.
    void PlayButtonPressed();

    // The key a step's report goes under: "Step", the step left plus one in two digits, "Completed".
    static std::string StepKey(int stepLeft);

    void SubstateSwitching(UI::CVUIPanelType currentSubstate, UI::CVUIPanelType nextSubstate);
    void MapSwitchedIn(UI::CVUIPanelType previousSubstate, UI::CVUIPanelType nextSubstate);
    void NodeSelected(GUI::WorldMap::Node* node);

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    Platform::Task ListenToNodesLater(float seconds);
    void Raise(bool raised);
    void StopListening();

    Platform::ObjectRef<MineralIntroductionTutorialReferences> _references;
    Platform::ObjectRef<UI::CVUIState> _switchingState;
    bool _listeningToSwitch = false;
    bool _listeningToMapSwitch = false;
    Platform::ObjectRef<GUI::WorldMap::MapPanel> _nodesMap;
    bool _listeningToNodes = false;
    int _originalPanelDepth = 0;
    bool _raised = false;
};

}  // namespace Corvane::Tutorials
