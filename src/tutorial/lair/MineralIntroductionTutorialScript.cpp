/*
 * Runs the mineral introduction as a sequence of steps advanced by the world map button, a map
 * node and the play button. Awake finds the placed references and adds their objects to the steps;
 * ShowStep then sets up what the new step waits for. The two watches and the raised panel outlast
 * a single step, so both FinishTutorial and OnDestroy stop the watches and restore the panel.
 */
#include "tutorial/lair/MineralIntroductionTutorialScript.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Panel.h"
#include "screens/map/worldmap/MapPanel.h"
#include "tutorial/engine/TutorialStepReport.h"
#include "tutorial/lair/LairSwitchingState.h"

namespace Corvane::Tutorials {

namespace {

const std::string MineralEventName = TutorialStepReport::EventName(MineralIntroductionTutorialScript::VersionId);

}  // namespace

void MineralIntroductionTutorialScript::Awake() {
    InterfaceTutorialScript::Awake();
    MineralIntroductionTutorialReferences* references = Platform::Object::FindObjectOfType<MineralIntroductionTutorialReferences>();
    if (references == nullptr) {
        Platform::Debug::LogError(std::string(MissingReferences));
        return;
    }
    _references = references;
    Append(MapButtonTutorialStepIndex, references->MapButton.Get());
    Append(QuestLootStepIndex, references->QuestLootHolder.Get());
    Append(PlayButtonTutorialStepIndex, references->PlayButton.Get());
    // Both clocks start together: one times the current step for StepLeft, the other the whole run
    // for Finished.
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    TutorialStepReport::Started(VersionId);
}

void MineralIntroductionTutorialScript::ShowStep(int index, float cooldown) {
    // Reported before the base call, while _tutorialStep still names the step being left.
    TutorialStepReport::StepLeft(MineralEventName, _tutorialStep, _tutorialStepTime);
    InterfaceTutorialScript::ShowStep(index, cooldown);
    if (Finished()) return;
    MineralIntroductionTutorialReferences* references = _references.Get();
    if (index == MapButtonTutorialStepIndex) {
        StopListening();
        _mapButton.Listen(*this, "MineralIntroductionTutorialScript", index,
                          LairSwitchingState::Of(references != nullptr ? references->MapButton.Get() : nullptr), true);
    } else if (index == WailingCavernsTutorialStepIndex) {
        // The wait is the step's own InitialDelay, so index must have an entry in Items.
        StartCoroutine(ListenToNodesLater(Items[static_cast<std::size_t>(index)].InitialDelay));
    } else if (index == QuestLootStepIndex) {
        // With the default indices the panel is raised at step 4, stays raised through step 5,
        // which has no branch here, and is restored at step 6.
        _lootPanel.Raise(references != nullptr ? references->QuestLootPanel.Get() : nullptr, RaisedPanelDepth);
    } else if (index == PlayButtonTutorialStepIndex) {
        _lootPanel.Restore();
    }
}

Platform::Task MineralIntroductionTutorialScript::ListenToNodesLater(float seconds) {
    if (seconds > 0.0f) co_yield Platform::WaitForSeconds{seconds};
    // The map may still be opening: looked for each frame.
    while (GUI::WorldMap::MapPanel::Instance() == nullptr) co_yield nullptr;
    // The loop has just seen an instance and nothing yields in between, so the dereference cannot
    // meet null.
    _nodes.Listen(*this, *GUI::WorldMap::MapPanel::Instance());
}

void MineralIntroductionTutorialScript::PlayButtonPressed() {
    // A press during another step is ignored, so it cannot skip ahead.
    if (GetCurrentStep() != PlayButtonTutorialStepIndex) return;
    NextStep(0.2f);
}

void MineralIntroductionTutorialScript::StopListening() {
    _mapButton.Stop();
    _nodes.Stop();
}

void MineralIntroductionTutorialScript::OnDestroy() {
    StopListening();
    _lootPanel.Restore();
    InterfaceTutorialScript::OnDestroy();
}

void MineralIntroductionTutorialScript::FinishTutorial() {
    StopListening();
    _lootPanel.Restore();
    TutorialStepReport::Finished(VersionId, _tutorialTotalTime);
    FinishCurrentTutorial();
}

}  // namespace Corvane::Tutorials
