#include "tutorial/lair/MineralIntroductionTutorialScript.h"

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
using SwitchEvent = Corvane::Gameplay::Callbacks::Action<CVUIPanelType, CVUIPanelType>;
using NodeEvent = Corvane::Gameplay::Callbacks::Action<GUI::WorldMap::Node*>;
using MineralScript = MineralIntroductionTutorialScript;

const std::string MineralEventName = std::string("Tutorial - ") + std::string(MineralIntroductionTutorialScript::VersionId);

}  // namespace

std::string MineralIntroductionTutorialScript::StepKey(int stepLeft) { return "Step" + Platform::Format::Padded(stepLeft + 1, 2) + "Completed"; }

void MineralIntroductionTutorialScript::Awake() {
    InterfaceTutorialScript::Awake();
    MineralIntroductionTutorialReferences* references = Platform::Object::FindObjectOfType<MineralIntroductionTutorialReferences>();
    if (references == nullptr) {
        Platform::Debug::LogError(std::string(MissingReferences));
        return;
    }
    _references = references;
    const auto append = [this](int step, Platform::GameObject* object) {
        if (object != nullptr && step >= 0 && static_cast<std::size_t>(step) < Items.size()) Items[static_cast<std::size_t>(step)].ObjectsToReparent.emplace_back(object);
    };
    append(MapButtonTutorialStepIndex, references->MapButton.Get());
    append(QuestLootStepIndex, references->QuestLootHolder.Get());
    append(PlayButtonTutorialStepIndex, references->PlayButton.Get());
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    CVAnalytics::CustomEvent("Tutorial - General", "Started", VersionId, CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent(MineralEventName, "Started", 1.0f, CVAnalyticsEventType::Design, true);
}

void MineralIntroductionTutorialScript::ShowStep(int index, float cooldown) {
    if (_tutorialStep != -1) {
        // The time the step just left was shown, by ranges of 20 s.
        const float shown = Platform::Time::time() - _tutorialStepTime;
        CVAnalytics::CustomEvent(MineralEventName, StepKey(_tutorialStep), Utils::TimeUtil::GetTimeRangeString(shown, 20, 6), CVAnalyticsEventType::Design, true);
        _tutorialStepTime = Platform::Time::time();
    }
    InterfaceTutorialScript::ShowStep(index, cooldown);
    if (Finished()) return;
    MineralIntroductionTutorialReferences* references = _references.Get();
    if (index == MapButtonTutorialStepIndex) {
        StopListening();
        UI::CVUIState* state = LairSwitchingState::Of(references != nullptr ? references->MapButton.Get() : nullptr);
        if (state == nullptr) {
            Platform::Debug::LogError("MineralIntroductionTutorialScript: the map button switches no state; the step cannot be completed");
        } else {
            _switchingState = state;
            state->OnSwitchingOutSubstateStart.Register(SwitchEvent(this, &MineralScript::SubstateSwitching));
            state->OnSwitchingInSubstateFinish.Register(SwitchEvent(this, &MineralScript::MapSwitchedIn));
            _listeningToSwitch = _listeningToMapSwitch = true;
        }
    } else if (index == WailingCavernsTutorialStepIndex) {
        StartCoroutine(ListenToNodesLater(Items[static_cast<std::size_t>(index)].InitialDelay));
    } else if (index == QuestLootStepIndex) {
        Raise(true);
    } else if (index == PlayButtonTutorialStepIndex) {
        Raise(false);
    }
}

void MineralIntroductionTutorialScript::SubstateSwitching(CVUIPanelType, CVUIPanelType nextSubstate) {
    // A switch elsewhere keeps the step listening.
    if (GetCurrentStep() != MapButtonTutorialStepIndex || nextSubstate != CVUIPanelType::LairWorldMap) return;
    if (UI::CVUIState* state = _switchingState.Get()) state->OnSwitchingOutSubstateStart.Unregister(SwitchEvent(this, &MineralScript::SubstateSwitching));
    _listeningToSwitch = false;
    CompleteStep(0.2f);
}

void MineralIntroductionTutorialScript::MapSwitchedIn(CVUIPanelType, CVUIPanelType nextSubstate) {
    if (nextSubstate != CVUIPanelType::LairWorldMap) return;
    if (UI::CVUIState* state = _switchingState.Get()) state->OnSwitchingInSubstateFinish.Unregister(SwitchEvent(this, &MineralScript::MapSwitchedIn));
    _listeningToMapSwitch = false;
    if (auto* mapPanel = GUI::WorldMap::MapPanel::Instance()) {
        if (GUI::WorldMap::MapController* controller = mapPanel->CurrentMapController.Get()) controller->IsActive = false;
    }
}

Platform::Task MineralIntroductionTutorialScript::ListenToNodesLater(float seconds) {
    if (seconds > 0.0f) co_yield Platform::WaitForSeconds{seconds};
    // The map may still be opening: looked for each frame.
    while (GUI::WorldMap::MapPanel::Instance() == nullptr) co_yield nullptr;
    GUI::WorldMap::MapPanel* mapPanel = GUI::WorldMap::MapPanel::Instance();
    if (_listeningToNodes) co_return;
    mapPanel->OnNodeSelected.Register(NodeEvent(this, &MineralScript::NodeSelected));
    _nodesMap = mapPanel;
    _listeningToNodes = true;
}

void MineralIntroductionTutorialScript::NodeSelected(GUI::WorldMap::Node*) {
    if (auto* mapPanel = _nodesMap.Get(); mapPanel != nullptr && _listeningToNodes) mapPanel->OnNodeSelected.Unregister(NodeEvent(this, &MineralScript::NodeSelected));
    _listeningToNodes = false;
    _nodesMap.Reset();
    CompleteStep(0.2f);
}

void MineralIntroductionTutorialScript::PlayButtonPressed() {
    if (GetCurrentStep() != PlayButtonTutorialStepIndex) return;
    NextStep(0.2f);
}

void MineralIntroductionTutorialScript::Raise(bool raised) {
    MineralIntroductionTutorialReferences* references = _references.Get();
    Platform::UI::Panel* panel = references != nullptr ? references->QuestLootPanel.Get() : nullptr;
    if (panel == nullptr) return;
    if (raised && !_raised) {
        _originalPanelDepth = panel->Depth;
        panel->Depth = RaisedPanelDepth;
        panel->StartingRenderQueue = RaisedPanelDepth;
        _raised = true;
    } else if (!raised && _raised) {
        panel->Depth = _originalPanelDepth;
        panel->StartingRenderQueue = _originalPanelDepth;
        _raised = false;
    }
}

void MineralIntroductionTutorialScript::StopListening() {
    if (UI::CVUIState* state = _switchingState.Get()) {
        if (_listeningToSwitch) state->OnSwitchingOutSubstateStart.Unregister(SwitchEvent(this, &MineralScript::SubstateSwitching));
        if (_listeningToMapSwitch) state->OnSwitchingInSubstateFinish.Unregister(SwitchEvent(this, &MineralScript::MapSwitchedIn));
    }
    _listeningToSwitch = _listeningToMapSwitch = false;
    _switchingState.Reset();
    if (auto* mapPanel = _nodesMap.Get(); mapPanel != nullptr && _listeningToNodes) mapPanel->OnNodeSelected.Unregister(NodeEvent(this, &MineralScript::NodeSelected));
    _listeningToNodes = false;
    _nodesMap.Reset();
}

void MineralIntroductionTutorialScript::OnDestroy() {
    StopListening();
    Raise(false);
    InterfaceTutorialScript::OnDestroy();
}

void MineralIntroductionTutorialScript::FinishTutorial() {
    StopListening();
    Raise(false);
    const float total = Platform::Time::time() - _tutorialTotalTime;
    CVAnalytics::CustomEvent(MineralEventName, "Completed", Utils::TimeUtil::GetTimeRangeString(total, 60, 20), CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent("Tutorial - General", "Completed", VersionId, CVAnalyticsEventType::Design, true);
    FinishCurrentTutorial();
}

}  // namespace Corvane::Tutorials
