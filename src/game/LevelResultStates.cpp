/*
 * Both results take one path through Open, which tries the substate at once. On a refusal it keeps
 * the type and the state, and a callback on that state's finished switches tries again.
 * StopWaiting ends the wait for a new result, the callback and the destructor alike, so at most
 * one stands.
 */
#include "game/LevelResultStates.h"

#include <string>

#include "platform/log/LogSink.h"
#include "screens/map/results/LevelOutcomeHolder.h"
#include "ui/CVUIState.h"

namespace Corvane::Game {

namespace {
using SwitchAction = Callback<UI::CVUIPanelType, UI::CVUIPanelType>::ActionType;

UI::CVUIState* GameplayState() {
    for (UI::CVUIState* state = UI::CVUIState::CurrentState(); state != nullptr; state = state->ParentState()) {
        if (state->Type == UI::CVUIPanelType::Gameplay) return state;
    }
    return nullptr;
}
}  // namespace

void LevelResultStates::OpenVictory(const Level::LevelOutcome& outcome) { Open(UI::CVUIPanelType::GameplayVictoryState, outcome); }

void LevelResultStates::OpenFailure(const Level::LevelOutcome& outcome) { Open(UI::CVUIPanelType::GameplayFailureState, outcome); }

void LevelResultStates::Open(UI::CVUIPanelType type, const Level::LevelOutcome& outcome) {
    // Comes before the lookup, so an earlier result's wait ends even when no gameplay state is
    // found.
    StopWaiting();
    UI::CVUIState* state = GameplayState();
    if (state == nullptr) {
        Platform::Debug::LogWarning("LevelResultStates: no gameplay state to open " + UI::ToString(type) + " on");
        return;
    }
    // Handed now, while the level's counters stand: a result opened later still shows this level's.
    GUI::Panels::LevelOutcomeHolder::HandTo(*state, type, outcome);
    if (state->OpenSubstate(type)) return;
    _pending = type;
    _waitingOn = state;
    state->OnSwitchingInSubstateFinish.Register(SwitchAction(this, &LevelResultStates::OnWaitBackToGameplayState));
}

void LevelResultStates::OnWaitBackToGameplayState(UI::CVUIPanelType, UI::CVUIPanelType next) {
    // A switch to another substate leaves the wait registered.
    if (next != UI::CVUIPanelType::GameplayDefaultState && next != UI::CVUIPanelType::Gameplay) return;
    // Both are copied out first because StopWaiting clears them; the wait is over before
    // OpenSubstate runs, whatever it answers.
    UI::CVUIState* state = _waitingOn.Get();
    const UI::CVUIPanelType type = _pending;
    StopWaiting();
    if (state != nullptr && !state->OpenSubstate(type)) {
        Platform::Debug::LogWarning("LevelResultStates: the gameplay state refused " + UI::ToString(type) + " again");
    }
}

void LevelResultStates::StopWaiting() {
    if (UI::CVUIState* state = _waitingOn.Get()) {
        // No copy of the registered action is kept: an equal one is built from the same object and
        // method.
        state->OnSwitchingInSubstateFinish.Unregister(SwitchAction(this, &LevelResultStates::OnWaitBackToGameplayState));
    }
    _waitingOn = {};
    _pending = UI::CVUIPanelType::None;
}

}  // namespace Corvane::Game
