/*
 * Completes a tutorial's map step by listening to the switches of one UI state. Listen registers
 * the handlers, the switch callbacks filter for the world map and the expected step, and Pressed
 * ends the step. When completion waits for the map, SwitchingOut clears the step from the screen,
 * SwitchedIn then marks the map as in, and PressedIn completes the step. Press and map-in are
 * dropped separately, since either may outlast the other.
 */
#include "tutorial/engine/WorldMapButtonWatch.h"

#include <string>

#include "platform/log/LogSink.h"
#include "screens/map/worldmap/MapController.h"
#include "screens/map/worldmap/MapPanel.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "ui/CVUIState.h"

namespace Corvane::Tutorials {

namespace {

using UI::CVUIPanelType;
using SwitchEvent = Corvane::Gameplay::Callbacks::Action<CVUIPanelType, CVUIPanelType>;

}  // namespace

void WorldMapButtonWatch::Listen(InterfaceTutorialScript& script, const char* name, int step, UI::CVUIState* state, bool holdStill, Hook pressed,
                                 Hook mapIn, Completion completion, Handlers handlers) {
    // Must come before the fields below change: unregistering needs the old state and the old
    // handlers.
    Stop();
    if (state == nullptr) {
        Platform::Debug::LogError(std::string(name) + ": the map button switches no state; the map step cannot be completed");
        return;
    }
    _script = &script;
    _state = state;
    _step = step;
    _holdStill = holdStill;
    _pressed = pressed;
    _mapInHook = mapIn;
    _completion = completion;
    _mapIn = false;
    _pressedHandler = handlers.Pressed ? handlers.Pressed : SwitchEvent(this, &WorldMapButtonWatch::SwitchingOut);
    _mapInHandler = handlers.MapIn ? handlers.MapIn : SwitchEvent(this, &WorldMapButtonWatch::SwitchedIn);
    state->OnSwitchingOutSubstateStart.Register(_pressedHandler);
    // The same handler sits in both lists; whichever fires first completes the step, and StopPress
    // then removes it from both.
    if (completion == Completion::AtTheSwitchOrItsEnd) state->OnSwitchingOutSubstateFinish.Register(_pressedHandler);
    // Registered first, so heard after the map's own switching in (a state's lists are walked from
    // their last entry): the map counts as in, and held still, when the next step shows.
    if (completion == Completion::OnceTheMapIsIn) state->OnSwitchingInSubstateFinish.Register(SwitchEvent(this, &WorldMapButtonWatch::PressedIn));
    state->OnSwitchingInSubstateFinish.Register(_mapInHandler);
    _listeningToPress = _listeningToMapIn = true;
}

void WorldMapButtonWatch::SwitchingOut(CVUIPanelType, CVUIPanelType nextSubstate) {
    InterfaceTutorialScript* script = _script.Get();
    if (script == nullptr || script->GetCurrentStep() != _step || nextSubstate != CVUIPanelType::LairWorldMap) return;
    if (_completion != Completion::OnceTheMapIsIn) {
        Pressed();
        return;
    }
    // Only the start handler goes, so the step is not hidden twice; ListeningToPress stays true
    // because PressedIn has still to complete it.
    if (UI::CVUIState* state = _state.Get()) state->OnSwitchingOutSubstateStart.Unregister(_pressedHandler);
    script->ReturnLiftedObjects();
    script->HideCurrentStep();
}

void WorldMapButtonWatch::PressedIn(CVUIPanelType, CVUIPanelType nextSubstate) {
    InterfaceTutorialScript* script = _script.Get();
    if (script == nullptr || script->GetCurrentStep() != _step || nextSubstate != CVUIPanelType::LairWorldMap) return;
    Pressed();
}

void WorldMapButtonWatch::Pressed() {
    // Before the hook and the completion, so a switch either of them causes is not taken for
    // another press.
    StopPress();
    if (_pressed) _pressed();
    // The press comes once: a press inside the step's cooldown is held past it, not lost.
    if (InterfaceTutorialScript* still = _script.Get()) still->CompleteStep(0.2f);
}

void WorldMapButtonWatch::SwitchedIn(CVUIPanelType, CVUIPanelType nextSubstate) {
    // The step is not compared here: with AtTheSwitch it may already have completed when the map
    // comes in.
    if (nextSubstate != CVUIPanelType::LairWorldMap) return;
    StopMapIn();
    // Set ahead of the hook, which therefore already finds MapIn true.
    _mapIn = true;
    if (_holdStill) {
        if (auto* map = GUI::WorldMap::MapPanel::Instance()) {
            if (GUI::WorldMap::MapController* controller = map->CurrentMapController.Get()) controller->IsActive = false;
        }
    }
    if (_mapInHook && _script.Get() != nullptr) _mapInHook();
}

void WorldMapButtonWatch::StopPress() {
    if (UI::CVUIState* state = _state.Get(); state != nullptr && _listeningToPress) {
        state->OnSwitchingOutSubstateStart.Unregister(_pressedHandler);
        state->OnSwitchingOutSubstateFinish.Unregister(_pressedHandler);
        state->OnSwitchingInSubstateFinish.Unregister(SwitchEvent(this, &WorldMapButtonWatch::PressedIn));
    }
    // Cleared even when the state is gone, as there is then no list left to leave.
    _listeningToPress = false;
}

void WorldMapButtonWatch::StopMapIn() {
    if (UI::CVUIState* state = _state.Get(); state != nullptr && _listeningToMapIn) {
        state->OnSwitchingInSubstateFinish.Unregister(_mapInHandler);
    }
    _listeningToMapIn = false;
}

void WorldMapButtonWatch::Stop() {
    StopPress();
    StopMapIn();
}

}  // namespace Corvane::Tutorials
