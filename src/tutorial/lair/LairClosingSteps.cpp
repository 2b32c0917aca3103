/*
 * Drives the closing steps of a lair tutorial: going back, opening the world map, choosing a node
 * and pressing play. A step aims the arrow and registers for the event that ends it; the handlers
 * for back, switch and play unregister first and then complete the script's step, while the map
 * button and the nodes are left to their watch objects. _script and _arrow are shared between
 * kinds of step, so the latest one to set them decides which script is completed and which arrow
 * is hidden.
 */
#include "tutorial/lair/LairClosingSteps.h"

#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "screens/map/worldmap/MapController.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/Node.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/engine/TutorialUtil.h"
#include "tutorial/lair/LairSwitchingState.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Tutorials {

namespace {

using Assets::Scripts::Service::PlayerService;
using UI::CVUIPanelType;
using SwitchEvent = Corvane::Gameplay::Callbacks::Action<CVUIPanelType, CVUIPanelType>;
using NodeEvent = Corvane::Gameplay::Callbacks::Action<GUI::WorldMap::Node*>;
using StateEvent = Corvane::Gameplay::Callbacks::Action<CVUIPanelType>;
using Steps = LairClosingSteps;

}  // namespace

// With a null button the arrow stays where it was, but the step still listens, since the entry of
// a state is what completes it.
void LairClosingSteps::BackStep(InterfaceTutorialScript& script, Platform::GameObject* back, const Platform::ObjectRef<Platform::GameObject>& arrow) {
    // Below the button, pointing up at it.
    if (back != nullptr) TutorialUtil::SetGenericArrowToTarget(arrow.Get(), back, {0, -200, 0}, {0, -225, 0}, 180);
    StopStateEntries();
    _script = &script;
    UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
    if (machine == nullptr) {
        Platform::Debug::LogError(_name + ": no state machine to hear the back step by; the step cannot be completed");
        return;
    }
    // The back press is heard as the entry of whatever state it opens.
    machine->OnEnterStateEnd.Register(StateEvent(this, &Steps::StateEntered));
    _machine = machine;
    _listeningToStates = true;
}

// The handler goes before the step completes, so states entered afterwards, such as the map's,
// don't complete later steps as well.
void LairClosingSteps::StateEntered(CVUIPanelType) {
    StopStateEntries();
    Complete();
}

// Flag and reference are cleared even when the machine is gone, so this can be called before a
// listen or twice over.
void LairClosingSteps::StopStateEntries() {
    if (UI::CVUIStateMachine* machine = _machine.Get(); machine != nullptr && _listeningToStates) {
        machine->OnEnterStateEnd.Unregister(StateEvent(this, &Steps::StateEntered));
    }
    _listeningToStates = false;
    _machine.Reset();
}

void LairClosingSteps::MapButtonStep(InterfaceTutorialScript& script, Platform::GameObject* button,
                                     const Platform::ObjectRef<Platform::GameObject>& arrow, bool holdStill,
                                     WorldMapButtonWatch::Completion completion, WorldMapButtonWatch::Hook pressed,
                                     WorldMapButtonWatch::Handlers handlers) {
    if (button != nullptr) TutorialUtil::SetGenericArrowToTarget(arrow.Get(), button, {0, 200, 0}, {0, 225, 0}, 0);
    // A screen's switch still heard from an earlier step would complete a later one.
    StopSwitches();
    _script = &script;
    // The state to watch is derived from the button itself; a null button, or one that drives no
    // state, passes null on to the watch.
    _mapButton.Listen(script, _name.c_str(), script.GetCurrentStep(), LairSwitchingState::Of(button), holdStill, pressed, {}, completion, handlers);
}

Platform::Task LairClosingSteps::NodeStep(InterfaceTutorialScript& script, int step, std::string_view node,
                                         Platform::ObjectRef<Platform::GameObject> arrow, NodeArrow at, bool holdStill, float giveUpSeconds,
                                         WorldMapNodeWatch::Handler selected) {
    float lookedFor = 0.0f;
    for (;;) {
        auto* mapPanel = GUI::WorldMap::MapPanel::Instance();
        // The lookup by name is held back until the map is in, so nothing is aimed at or lifted
        // while the screen is still switching.
        Platform::GameObject* found = MapInitialized() ? Platform::GameObject::Find(node) : nullptr;
        if (found != nullptr && mapPanel != nullptr) {
            TutorialUtil::SetGenericArrowToTarget(arrow.Get(), found, at.From, at.To, 0);
            if (holdStill) {
                if (GUI::WorldMap::MapController* controller = mapPanel->CurrentMapController.Get()) controller->IsActive = false;
            }
            script.LiftIntoStep(step, found);
            ListenForNodes(script, *mapPanel, arrow, selected);
            co_return;
        }
        // The clock runs only in frames where the map is in without its node, so a slow opening
        // uses none of it. With giveUpSeconds at 3 and frames of 0.5 seconds, the sixth such frame
        // skips the step; at 0 the task keeps looking.
        if (giveUpSeconds > WaitsForTheNode && MapInitialized() && mapPanel != nullptr) {
            lookedFor += Platform::Time::deltaTime();
            if (lookedFor >= giveUpSeconds) {
                Platform::Debug::LogWarning(_name + ": the world map has no node \"" + std::string(node) + "\"; the node step is skipped");
                script.CompleteStep(0.2f);
                co_return;
            }
        }
        co_yield nullptr;
    }
}

void LairClosingSteps::PlayStep(InterfaceTutorialScript& script, Platform::GameObject* play, UI::UIButtonEnhanced* button,
                                const Platform::ObjectRef<Platform::GameObject>& arrow, ClickHandler clicked) {
    if (PlayerService* service = PlayerService::Instance()) service->UseMock(false, false);
    if (play != nullptr) TutorialUtil::SetGenericArrowToTarget(arrow.Get(), play, {0, 200, 0}, {0, 225, 0}, 0);
    if (button == nullptr && play != nullptr) button = play->GetComponentInChildren<UI::UIButtonEnhanced>(true);
    ListenForPlay(script, button, arrow, clicked);
}

void LairClosingSteps::ListenForSwitch(InterfaceTutorialScript& script, UI::CVUIState* state, CVUIPanelType expected) {
    StopSwitches();
    _script = &script;
    if (state == nullptr) {
        Platform::Debug::LogError(_name + ": the lifted button of step " + std::to_string(script.GetCurrentStep()) +
                                  " switches no state; the step cannot be completed");
        return;
    }
    _switchingState = state;
    _expectedSubstate = expected;
    state->OnSwitchingOutSubstateStart.Register(SwitchEvent(this, &Steps::SubstateSwitching));
    // A state showing its own panel (the boss screen's home view) switches to a substate without
    // announcing the start of the switch: its end is heard as well.
    state->OnSwitchingOutSubstateFinish.Register(SwitchEvent(this, &Steps::SubstateSwitching));
    // One flag stands for both registrations, so they must be added and removed as a pair.
    _listeningToSwitch = true;
}

void LairClosingSteps::ListenForNodes(InterfaceTutorialScript& script, GUI::WorldMap::MapPanel& map,
                                      const Platform::ObjectRef<Platform::GameObject>& arrow, WorldMapNodeWatch::Handler selected) {
    StopNodes();
    // Kept before listening begins, because NodeSelected hides the arrow through this member.
    _arrow = arrow;
    _nodes.Listen(script, map, WorldMapNodeWatch::AnyStep, NodeEvent(this, &Steps::NodeSelected), selected);
}

void LairClosingSteps::ListenForPlay(InterfaceTutorialScript& script, UI::UIButtonEnhanced* button,
                                     const Platform::ObjectRef<Platform::GameObject>& arrow, ClickHandler clicked) {
    StopPlay();
    _script = &script;
    _arrow = arrow;
    if (button == nullptr) {
        Platform::Debug::LogError(_name + ": the world map has no play button; the play step cannot be completed");
        return;
    }
    _playButton = button;
    // The subscription outlives no one: the script leaves it before it goes, and the press reaches
    // the script only while it lives.
    Platform::ObjectRef<InterfaceTutorialScript> self(&script);
    // This object is a member of the script, so the test on self covers the captured this as well.
    _playSubscription = button->onClick.Subscribe([self, this, clicked] {
        if (self.Get() == nullptr) return;
        // A handler given by the script takes the place of PlayClicked and has to call it, or the
        // arrow stays and the step goes on waiting.
        if (clicked) {
            clicked();
        } else {
            PlayClicked();
        }
    });
}

// The subscription is dropped before the step completes, so a second press can't complete the step
// that follows.
void LairClosingSteps::PlayClicked() {
    HideArrow();
    StopPlay();
    Complete();
}

void LairClosingSteps::SubstateSwitching(CVUIPanelType, CVUIPanelType nextSubstate) {
    if (nextSubstate != _expectedSubstate) return;
    // One switch can raise both the start and the finish event. Whichever arrives first removes
    // both handlers, so the step completes once.
    if (UI::CVUIState* state = _switchingState.Get()) {
        state->OnSwitchingOutSubstateStart.Unregister(SwitchEvent(this, &Steps::SubstateSwitching));
        state->OnSwitchingOutSubstateFinish.Unregister(SwitchEvent(this, &Steps::SubstateSwitching));
    }
    _listeningToSwitch = false;
    // The switch comes once: one inside the step's cooldown is held past it, not lost.
    Complete();
}

// The node watch completes the step once this has taken the arrow away.
void LairClosingSteps::NodeSelected(GUI::WorldMap::Node*) { HideArrow(); }

void LairClosingSteps::Complete() {
    if (InterfaceTutorialScript* script = _script.Get()) script->CompleteStep(0.2f);
}

void LairClosingSteps::HideArrow() {
    if (Platform::GameObject* arrow = _arrow.Get()) arrow->SetActive(false);
}

void LairClosingSteps::StopSwitches() {
    if (UI::CVUIState* state = _switchingState.Get(); state != nullptr && _listeningToSwitch) {
        state->OnSwitchingOutSubstateStart.Unregister(SwitchEvent(this, &Steps::SubstateSwitching));
        state->OnSwitchingOutSubstateFinish.Unregister(SwitchEvent(this, &Steps::SubstateSwitching));
    }
    _listeningToSwitch = false;
    _switchingState.Reset();
}

void LairClosingSteps::StopPlay() {
    // An id of -1 means no subscription; 0 and above count as live, so 0 must not be treated as
    // empty.
    if (UI::UIButtonEnhanced* button = _playButton.Get(); button != nullptr && _playSubscription >= 0) button->onClick.Unsubscribe(_playSubscription);
    _playSubscription = -1;
    _playButton.Reset();
}

// Runs through all the kinds of listening whatever the current step is, so a handler left by an
// earlier step goes too. _script and _arrow keep their values.
void LairClosingSteps::Stop() {
    StopStateEntries();
    StopSwitches();
    _mapButton.Stop();
    StopNodes();
    StopPlay();
}

}  // namespace Corvane::Tutorials
