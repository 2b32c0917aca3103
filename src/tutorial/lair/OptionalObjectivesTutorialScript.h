#pragma once

#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "screens/map/worldmap/Node.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/engine/TutorialRaisedPanel.h"
#include "tutorial/engine/WorldMapButtonWatch.h"
#include "tutorial/engine/WorldMapNodeWatch.h"
#include "tutorial/lair/OptionalObjectivesTutorialReferences.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::Tutorials {

// The optional objectives tutorial: the world map opened, a location's node selected (the campaign's
// eighth level chosen for it), the level's objectives read above the dim, and play; its finish
// records the tutorial and presses the map's play button, so the chosen level starts.
class OptionalObjectivesTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view VersionId = "OptionalObjectives_v1";
    static constexpr std::string_view MissingReferences =
        "Optional Objectives Tutorial References were not found! They should already be on the scene!";
    // The objectives draw at this depth and render queue over the tutorial's dim.
    static constexpr int QuestPanelDepth = 9200;
    // The level a selected node opens on: the campaign's eighth.
    static constexpr int ChosenLevel = 8;

    int MapButtonStepIndex = 1;
    int CursedChapelTutorialStepIndex = 2;
    int QuestDescriptionStepIndex = 3;
    int PlayButtonTutorialStepIndex = 7;

    // The map button's state: the switch to the map completes the map step; once the map is in, its
    // node is looked for each frame until the map has made it.
    void MapButtonPressed(UI::CVUIPanelType currentSubstate, UI::CVUIPanelType nextSubstate);
    void MapPanelInitialized(UI::CVUIPanelType previousSubstate, UI::CVUIPanelType nextSubstate);
    // The map's selection on the node step: whichever node it is, it opens on the chosen level when it
    // offers it.
    void CursedChapelSelected(GUI::WorldMap::Node* node);
    // Bound by the template to the play control of the play step.
    void PlayButtonPressed() { NextStep(0.2f); }

    OptionalObjectivesTutorialReferences* References() const { return _references.Get(); }
    GUI::WorldMap::Node* CursedChapel() const { return _cursedChapelNode.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    Platform::Task FindTheNode();
    void PreChooseTheLevel(GUI::WorldMap::Node* node);
    void StopListening();

    Platform::ObjectRef<OptionalObjectivesTutorialReferences> _references;
    Platform::ObjectRef<GUI::WorldMap::Node> _cursedChapelNode;
    TutorialRaisedPanel _questPanel;

    WorldMapButtonWatch _mapButton;
    bool _findingNode = false;
    WorldMapNodeWatch _nodes;
};

}  // namespace Corvane::Tutorials
