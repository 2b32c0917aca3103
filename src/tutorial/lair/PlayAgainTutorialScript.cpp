#include "tutorial/lair/PlayAgainTutorialScript.h"

#include <string>

#include "core/util/TimeUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/text/Format.h"
#include "platform/ui/Panel.h"
#include "player/platform/CVAnalytics.h"
#include "screens/map/worldmap/MapController.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/Node.h"
#include "tutorial/lair/LairSwitchingState.h"
#include "ui/CVUIState.h"

namespace Corvane::Tutorials {

namespace {

using Analytics::CVAnalytics;
using Analytics::CVAnalyticsEventType;
using UI::CVUIPanelType;
using MapButtonEvent = Corvane::Gameplay::Callbacks::Action<CVUIPanelType, CVUIPanelType>;
using NodeEvent = Corvane::Gameplay::Callbacks::Action<GUI::WorldMap::Node*>;

const std::string PlayAgainEventName = std::string("Tutorial - ") + std::string(PlayAgainTutorialScript::VersionId);

std::string StepKey(int endedStep) { return "Step" + Platform::Format::Padded(endedStep + 1, 2) + "Completed"; }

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
    Append(WailingCavernsTutorialStepIndex, references->WailingCavernsButton.Get());
    Append(QuestDescriptionStepIndex, references->QuestDescriptionHolder.Get());
    Append(PlayButtonTutorialStepIndex, references->PlayButton.Get());
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    CVAnalytics::CustomEvent("Tutorial - General", "Started", VersionId, CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent(PlayAgainEventName, "Started", 1.0f, CVAnalyticsEventType::Design, true);
}

void PlayAgainTutorialScript::ShowStep(int index, float cooldown) {
    if (_tutorialStep != -1) {
        const float seconds = Platform::Time::time() - _tutorialStepTime;
        CVAnalytics::CustomEvent(PlayAgainEventName, StepKey(_tutorialStep), Utils::TimeUtil::GetTimeRangeString(seconds, 20, 6),
                                 CVAnalyticsEventType::Design, true);
        _tutorialStepTime = Platform::Time::time();
    }
    InterfaceTutorialScript::ShowStep(index, cooldown);
    if (Finished()) return;
    PlayAgainTutorialReferences* references = _references.Get();
    if (index == MapButtonTutorialStepIndex) {
        UI::CVUIState* state = LairSwitchingState::Of(references != nullptr ? references->MapButton.Get() : nullptr);
        if (state == nullptr) {
            Platform::Debug::LogError("PlayAgainTutorialScript: the map button switches no state; the map step cannot be completed");
            return;
        }
        StopListening();
        _mapButtonState = state;
        state->OnSwitchingOutSubstateStart.Register(MapButtonEvent(this, &PlayAgainTutorialScript::MapButtonPressed));
        state->OnSwitchingInSubstateFinish.Register(MapButtonEvent(this, &PlayAgainTutorialScript::MapPanelInitialized));
        _listeningToMapButton = _listeningToMapPanel = true;
    } else if (index == WailingCavernsTutorialStepIndex) {
        StartCoroutine(ListenToNodesLater());
    } else if (index == QuestDescriptionStepIndex) {
        if (Platform::UI::Panel* panel = references != nullptr ? references->QuestDescriptionPanel.Get() : nullptr) {
            _originalPanelDepth = panel->Depth;
            panel->Depth = QuestPanelDepth;
            panel->StartingRenderQueue = QuestPanelDepth;
            _questPanelRaised = true;
        }
    } else if (index == QuestDescriptionStepIndex + 1 && QuestDescriptionStepIndex >= 0) {
        RestoreQuestPanel();
    }
}

void PlayAgainTutorialScript::RestoreQuestPanel() {
    if (!_questPanelRaised) return;
    _questPanelRaised = false;
    PlayAgainTutorialReferences* references = _references.Get();
    if (Platform::UI::Panel* panel = references != nullptr ? references->QuestDescriptionPanel.Get() : nullptr) {
        panel->Depth = _originalPanelDepth;
        panel->StartingRenderQueue = _originalPanelDepth;
    }
}

Platform::Task PlayAgainTutorialScript::ListenToNodesLater() {
    // The node completes its step only from a second after the step began.
    co_yield Platform::WaitForSeconds{NodeListenDelaySeconds};
    auto* map = GUI::WorldMap::MapPanel::Instance();
    if (map == nullptr || _listeningToNodes) co_return;
    map->OnNodeSelected.Register(NodeEvent(this, &PlayAgainTutorialScript::NodeSelected));
    _listeningToNodes = true;
    _nodesMap = map;
}

void PlayAgainTutorialScript::MapButtonPressed(CVUIPanelType, CVUIPanelType nextSubstate) {
    if (GetCurrentStep() != MapButtonTutorialStepIndex) return;
    if (nextSubstate != CVUIPanelType::LairWorldMap) return;
    if (UI::CVUIState* state = _mapButtonState.Get()) state->OnSwitchingOutSubstateStart.Unregister(MapButtonEvent(this, &PlayAgainTutorialScript::MapButtonPressed));
    _listeningToMapButton = false;
    CompleteStep(0.2f);
}

void PlayAgainTutorialScript::MapPanelInitialized(CVUIPanelType, CVUIPanelType nextSubstate) {
    if (nextSubstate != CVUIPanelType::LairWorldMap) return;
    if (UI::CVUIState* state = _mapButtonState.Get()) state->OnSwitchingInSubstateFinish.Unregister(MapButtonEvent(this, &PlayAgainTutorialScript::MapPanelInitialized));
    _listeningToMapPanel = false;
    if (auto* map = GUI::WorldMap::MapPanel::Instance()) {
        if (GUI::WorldMap::MapController* controller = map->CurrentMapController.Get()) controller->IsActive = false;
    }
}

void PlayAgainTutorialScript::NodeSelected(GUI::WorldMap::Node*) {
    StopListeningToNodes();
    CompleteStep(0.2f);
}

void PlayAgainTutorialScript::StopListening() {
    if (UI::CVUIState* state = _mapButtonState.Get()) {
        if (_listeningToMapButton) state->OnSwitchingOutSubstateStart.Unregister(MapButtonEvent(this, &PlayAgainTutorialScript::MapButtonPressed));
        if (_listeningToMapPanel) state->OnSwitchingInSubstateFinish.Unregister(MapButtonEvent(this, &PlayAgainTutorialScript::MapPanelInitialized));
    }
    _listeningToMapButton = _listeningToMapPanel = false;
    StopListeningToNodes();
}

void PlayAgainTutorialScript::StopListeningToNodes() {
    if (_listeningToNodes) {
        if (auto* map = _nodesMap.Get()) map->OnNodeSelected.Unregister(NodeEvent(this, &PlayAgainTutorialScript::NodeSelected));
    }
    _listeningToNodes = false;
    _nodesMap.Reset();
}

void PlayAgainTutorialScript::OnDestroy() {
    StopListening();
    // Gone on the quest step: the real panel keeps its own depth.
    RestoreQuestPanel();
    InterfaceTutorialScript::OnDestroy();
}

void PlayAgainTutorialScript::FinishTutorial() {
    StopListening();
    const float seconds = Platform::Time::time() - _tutorialTotalTime;
    CVAnalytics::CustomEvent(PlayAgainEventName, "Completed", Utils::TimeUtil::GetTimeRangeString(seconds, 60, 20), CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent("Tutorial - General", "Completed", VersionId, CVAnalyticsEventType::Design, true);
    FinishCurrentTutorial();
}

}  // namespace Corvane::Tutorials
