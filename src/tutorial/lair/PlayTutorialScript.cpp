/*
 * Drives the world-map tutorial from the lair's map button to the start of the selected level.
 * Awake collects the scene's references and appends their objects to the steps; ShowStep then
 * starts what the shown step needs: a watch on the map button, a search for the location's node,
 * or a change of the quest panel's render queue. The watches report through the script's own
 * handlers, which pass the event back to the watch. FinishTutorial and OnDestroy both end the
 * listening first.
 */
#include "tutorial/lair/PlayTutorialScript.h"

#include <string>

#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Panel.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/map/worldmap/MapPanel.h"
#include "tutorial/engine/TutorialFinishRecord.h"
#include "tutorial/engine/TutorialStepReport.h"
#include "tutorial/lair/LairSwitchingState.h"
#include "tutorial/lair/PlayTutorialReferences.h"

namespace Corvane::Tutorials {

namespace {

using UI::CVUIPanelType;

// Adds to the queue instead of setting it, so a lift and its opposite cancel out whatever the
// panel started with: 3000 becomes 13000 and then 3000 again.
void LiftQuestPanel(PlayTutorialReferences* references, int by) {
    if (references == nullptr) return;
    if (Platform::UI::Panel* panel = references->QuestDescriptionPanel.Get()) panel->StartingRenderQueue += by;
}

}  // namespace

void PlayTutorialScript::Awake() {
    InterfaceTutorialScript::Awake();
    PlayTutorialReferences* references = Platform::Object::FindObjectOfType<PlayTutorialReferences>();
    if (references == nullptr) {
        // Without references no object is appended and no start is reported; the later methods
        // therefore test for them before use.
        Platform::Debug::LogError(std::string(MissingReferences));
        return;
    }
    _references = references;
    Append(MapButtonTutorialStepIndex, references->MapButton.Get());
    Append(QuestDescriptionStepIndex, references->QuestDescriptionHolder.Get());
    Append(QuestLootStepIndex, references->QuestLootHolder.Get());
    Append(PlayButtonTutorialStepIndex, references->PlayButton.Get());
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    TutorialStepReport::Started(VersionId);
}

void PlayTutorialScript::ShowStep(int index, float cooldown) {
    // A _tutorialStep of -1 leaves the time set in Awake standing for the first step; later shows
    // restart the step's clock.
    if (_tutorialStep != -1) _tutorialStepTime = Platform::Time::time();
    InterfaceTutorialScript::ShowStep(index, cooldown);
    // The base call may have finished the tutorial, and then nothing may start listening again.
    if (Finished()) return;
    PlayTutorialReferences* references = _references.Get();
    if (index == MapButtonTutorialStepIndex) {
        StopListening();
        // The watch hands the switch to the two hooks, and they must pass it back through
        // SwitchingOut and SwitchedIn.
        _mapButton.Listen(*this, "PlayTutorialScript", index, LairSwitchingState::Of(references != nullptr ? references->MapButton.Get() : nullptr),
                          true, {}, {}, WorldMapButtonWatch::Completion::AtTheSwitch,
                          {WorldMapButtonWatch::SwitchHook(this, &PlayTutorialScript::MapButtonPressed),
                           WorldMapButtonWatch::SwitchHook(this, &PlayTutorialScript::MapPanelInitialized)});
    } else if (index == HowlingWoodsTutorialStepIndex) {
        StartCoroutine(LiftTheNode(index));
    } else if (index == QuestDescriptionStepIndex) {
        LiftQuestPanel(references, QuestPanelLift);
    } else if (index == QuestLootStepIndex) {
        LiftQuestPanel(references, -QuestPanelLift);
    }
}

Platform::Task PlayTutorialScript::LiftTheNode(int step) {
    // The map screen wakes, and makes its nodes, as it opens, which may be after this step began: both
    // are looked for again each frame until they are there (the step's next show stops the search).
    bool lifted = false;
    for (;;) {
        auto* map = GUI::WorldMap::MapPanel::Instance();
        if (map != nullptr) _nodes.Listen(*this, *map, WorldMapNodeWatch::AnyStep, {}, WorldMapNodeWatch::Handler(this, &PlayTutorialScript::HowlingWoodsSelected));
        PlayTutorialReferences* references = _references.Get();
        // Map and node may turn up in different frames, so the flag keeps a node found first from
        // being lifted again while the map is awaited.
        if (!lifted && references != nullptr) {
            if (Platform::GameObject* node = references->HowlingWoodsButton()) {
                LiftIntoStep(step, node);
                lifted = true;
            }
        }
        // Without references there is no node to lift, so listening to the map is enough to end
        // the search.
        if (_nodes.Listening() && (lifted || references == nullptr)) co_return;
        co_yield nullptr;
    }
}

void PlayTutorialScript::MapButtonPressed(CVUIPanelType currentSubstate, CVUIPanelType nextSubstate) {
    _mapButton.SwitchingOut(currentSubstate, nextSubstate);
}

void PlayTutorialScript::MapPanelInitialized(CVUIPanelType previousSubstate, CVUIPanelType nextSubstate) {
    _mapButton.SwitchedIn(previousSubstate, nextSubstate);
    if (nextSubstate != CVUIPanelType::LairWorldMap) return;
    if (Platform::GameObject* next = NextButton.Get()) next->SetActive(true);
}

void PlayTutorialScript::HowlingWoodsSelected(GUI::WorldMap::Node* node) { _nodes.NodeSelected(node); }

void PlayTutorialScript::StopListening() {
    _mapButton.Stop();
    _nodes.Stop();
}

void PlayTutorialScript::OnDestroy() {
    StopListening();
    // Gone between the quest steps: the real panel keeps its own render queue.
    if (GetCurrentStep() >= QuestDescriptionStepIndex && GetCurrentStep() < QuestLootStepIndex && QuestDescriptionStepIndex >= 0) {
        // With the quest step at 4 and the loot step at 6, being destroyed at 4 or 5 takes the
        // lift back; at 6 ShowStep has already done so.
        LiftQuestPanel(_references.Get(), -QuestPanelLift);
    }
    InterfaceTutorialScript::OnDestroy();
}

void PlayTutorialScript::FinishTutorial() {
    // Ended before the record is sent, so a map switch or node selection during the wait for the
    // answer no longer reaches the script.
    StopListening();
    TutorialStepReport::Finished(VersionId);
    TutorialFinishRecord::Send(
        *this, TutorialFinishRecord::For::Player, "PlayTutorialScript: no player to record the world-map tutorial for",
        [](Assets::Scripts::Service::PlayerService& service, const std::string& player, std::int32_t, TutorialFinishRecord::Done done) {
            service.FinishWorldMapTutorial(player, std::move(done));
        },
        &Players::Player::FinishedWorldMapTutorial,
        // With the answer, and the script still there, the level starts from the map's play button.
        [](InterfaceTutorialScript& script) {
            if (auto* map = GUI::WorldMap::MapPanel::Instance()) map->PlayButton();
            script.FinishCurrentTutorial();
        });
}

}  // namespace Corvane::Tutorials
