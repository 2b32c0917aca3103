#pragma once

#include <string>
#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/engine/TutorialRaisedPanel.h"
#include "tutorial/engine/TutorialStepReport.h"
#include "tutorial/engine/WorldMapButtonWatch.h"
#include "tutorial/engine/WorldMapNodeWatch.h"
#include "tutorial/lair/MineralIntroductionTutorialReferences.h"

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
    static std::string StepKey(int stepLeft) { return TutorialStepReport::StepKey(stepLeft); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    Platform::Task ListenToNodesLater(float seconds);
    void StopListening();

    Platform::ObjectRef<MineralIntroductionTutorialReferences> _references;
    WorldMapButtonWatch _mapButton;
    WorldMapNodeWatch _nodes;
    TutorialRaisedPanel _lootPanel;
};

}  // namespace Corvane::Tutorials
