/*
 * Drives the play-again tutorial from the map button to a map node, the quest description and the
 * play button. Awake adds the placed objects to their steps, and ShowStep starts the watch, task
 * or panel change that the new step needs. The node step runs two independent tasks, one lifting
 * the node once it exists and one listening for a selection after a delay. Switch and selection
 * events pass through this class's handlers back into the watches that raised them.
 */
#include "tutorial/lair/PlayAgainTutorialScript.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Panel.h"
#include "screens/map/worldmap/MapPanel.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/engine/TutorialStepReport.h"
#include "tutorial/lair/LairSwitchingState.h"

namespace Corvane::Tutorials {

namespace {

const std::string PlayAgainEventName = TutorialStepReport::EventName(PlayAgainTutorialScript::VersionId);

}  // namespace

void PlayAgainTutorialScript::Awake() {
    InterfaceTutorialScript::Awake();
    auto* references = Platform::Object::FindObjectOfType<PlayAgainTutorialReferences>();
    if (references == nullptr) {
        Platform::Debug::LogError(std::string(MissingReferences));
        return;
    }
    _references = references;
    Append(MapButtonTutorialStepIndex, references->MapButton.Get());
    // This reference can still be empty here, as LinkMapNode fills it only when a map is made;
    // LiftTheNodeOnceMade covers that case.
    Append(WailingCavernsTutorialStepIndex, references->WailingCavernsButton.Get());
    Append(QuestDescriptionStepIndex, references->QuestDescriptionHolder.Get());
    Append(PlayButtonTutorialStepIndex, references->PlayButton.Get());
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    TutorialStepReport::Started(VersionId);
}

void PlayAgainTutorialScript::ShowStep(int index, float cooldown) {
    // Called ahead of the base, while _tutorialStep and its start time still belong to the step
    // being left.
    TutorialStepReport::StepLeft(PlayAgainEventName, _tutorialStep, _tutorialStepTime);
    InterfaceTutorialScript::ShowStep(index, cooldown);
    if (Finished()) return;
    PlayAgainTutorialReferences* references = _references.Get();
    if (index == MapButtonTutorialStepIndex) {
        StopListening();
        _mapButton.Listen(*this, "PlayAgainTutorialScript", index, LairSwitchingState::Of(references != nullptr ? references->MapButton.Get() : nullptr),
                          true, {}, {}, WorldMapButtonWatch::Completion::AtTheSwitch,
                          {WorldMapButtonWatch::SwitchHook(this, &PlayAgainTutorialScript::MapButtonPressed),
                           WorldMapButtonWatch::SwitchHook(this, &PlayAgainTutorialScript::MapPanelInitialized)});
    } else if (index == WailingCavernsTutorialStepIndex) {
        // Both tasks start after the base's ShowStep, because that call stops the tasks of the
        // step before.
        StartCoroutine(LiftTheNodeOnceMade(index));
        StartCoroutine(ListenToNodesLater());
    } else if (index == QuestDescriptionStepIndex) {
        _questPanel.Raise(references != nullptr ? references->QuestDescriptionPanel.Get() : nullptr, QuestPanelDepth);
    } else if (index == QuestDescriptionStepIndex + 1 && QuestDescriptionStepIndex >= 0) {
        _questPanel.Restore();
    }
}

Platform::Task PlayAgainTutorialScript::ListenToNodesLater() {
    // The node completes its step only from a second after the step began.
    co_yield Platform::WaitForSeconds{NodeListenDelaySeconds};
    if (auto* map = GUI::WorldMap::MapPanel::Instance()) {
        _nodes.Listen(*this, *map, WorldMapNodeWatch::AnyStep, {}, WorldMapNodeWatch::Handler(this, &PlayAgainTutorialScript::NodeSelected));
    }
}

void PlayAgainTutorialScript::MapButtonPressed(UI::CVUIPanelType currentSubstate, UI::CVUIPanelType nextSubstate) {
    // Listen was given this method as a switch hook, so the watch learns of the switch through
    // this call; removing it would cut the watch off from its own event.
    _mapButton.SwitchingOut(currentSubstate, nextSubstate);
}

void PlayAgainTutorialScript::MapPanelInitialized(UI::CVUIPanelType previousSubstate, UI::CVUIPanelType nextSubstate) {
    _mapButton.SwitchedIn(previousSubstate, nextSubstate);
}

void PlayAgainTutorialScript::NodeSelected(GUI::WorldMap::Node* node) { _nodes.NodeSelected(node); }

Platform::Task PlayAgainTutorialScript::LiftTheNodeOnceMade(int step) {
    // The world map makes its map as it first opens, which may be after the creation and after this
    // step began: the node joins the step's lift once the map has made it.
    while (_tutorialStep == step && !Finished()) {
        PlayAgainTutorialReferences* references = _references.Get();
        // Without the placed references no node can ever arrive, so the task ends instead of
        // polling.
        if (references == nullptr) co_return;
        if (Platform::GameObject* node = references->WailingCavernsButton.Get()) {
            LiftIntoStep(step, node);
            co_return;
        }
        co_yield nullptr;
    }
}

void PlayAgainTutorialScript::StopListening() {
    _mapButton.Stop();
    _nodes.Stop();
}

void PlayAgainTutorialScript::OnDestroy() {
    StopListening();
    // Gone on the quest step: the real panel keeps its own depth.
    _questPanel.Restore();
    InterfaceTutorialScript::OnDestroy();
}

void PlayAgainTutorialScript::FinishTutorial() {
    StopListening();
    TutorialStepReport::Finished(VersionId, _tutorialTotalTime);
    // Recorded before FinishCurrentTutorial, which comes last, after the listeners are stopped and
    // the total time is reported.
    TutorialManager::RecordPlayAgainPlayed();
    FinishCurrentTutorial();
}

}  // namespace Corvane::Tutorials
