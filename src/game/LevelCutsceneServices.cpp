/*
 * Links a level's cutscenes to the interface states, the black fades, the units and the boss
 * spawner. A fade or a switch to the empty substate registers a listener, stores the caller's
 * callback, and then makes the request; the event handler moves the callback out and runs it. Each
 * kind of wait has one handle and one callback, cleared together by its StopListening method. The
 * gameplay state is searched for anew at each request.
 */
#include "game/LevelCutsceneServices.h"

#include "items/bosses/BossInformation.h"
#include "items/bosses/BossModelSpawner.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/map/ingame/CutsceneEmptyPanel.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/rules/UnitUtil.h"
#include "units/npc/encounters/evilboss/EvilBossController.h"
#include "units/npc/encounters/evilboss/EvilBossUnit.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::Game {

namespace {
using SwitchAction = Callback<UI::CVUIPanelType, UI::CVUIPanelType>::ActionType;
using FadeAction = Callback<>::ActionType;
using Gameplay::Unit::Controllers::BossController;

// Starts at the current state itself and climbs through its parents, so it also finds the gameplay
// state from within its substates. Null means that no gameplay state is above the current one.
UI::CVUIState* GameplayState() {
    for (UI::CVUIState* state = UI::CVUIState::CurrentState(); state != nullptr; state = state->ParentState()) {
        if (state->Type == UI::CVUIPanelType::Gameplay) return state;
    }
    return nullptr;
}
}  // namespace

// Both registrations carry `this`; left in place, the events would call a destroyed object.
LevelCutsceneServices::~LevelCutsceneServices() {
    StopListeningForSwitch();
    StopListeningForFade();
}

void LevelCutsceneServices::StartFadeBlackIn(float duration, float delay, std::function<void()> onEnd) {
    UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
    if (machine == nullptr) {
        if (onEnd) onEnd();
        return;
    }
    if (onEnd) {
        StopListeningForFade();
        _fading = machine;
        _fadeEnd = std::move(onEnd);
        // Registered before the fade starts, so an end raised within StartFadeBlackIn is heard
        // too.
        machine->OnFadeBlackInEnd.Register(FadeAction(this, &LevelCutsceneServices::OnFadeBlackInEnd));
    }
    machine->StartFadeBlackIn(duration, delay);
}

void LevelCutsceneServices::StartFadeBlackOut(float duration, float delay) {
    if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) machine->StartFadeBlackOut(duration, delay);
}

void LevelCutsceneServices::OnFadeBlackInEnd() {
    // Taken out first because StopListeningForFade clears the member. The callback runs last, so
    // it can start another fade: its new wait would be wiped if the clearing came afterwards.
    std::function<void()> ended = std::move(_fadeEnd);
    StopListeningForFade();
    if (ended) ended();
}

void LevelCutsceneServices::StopListeningForFade() {
    if (UI::CVUIStateMachine* machine = _fading.Get()) {
        machine->OnFadeBlackInEnd.Unregister(FadeAction(this, &LevelCutsceneServices::OnFadeBlackInEnd));
    }
    _fading = {};
    _fadeEnd = nullptr;
}

bool LevelCutsceneServices::IsInEmptyGameplayState() {
    const UI::CVUIState* current = UI::CVUIState::CurrentState();
    return current != nullptr && current->Type == UI::CVUIPanelType::GameplayEmptyState;
}

bool LevelCutsceneServices::OpenEmptyGameplayState(std::function<void()> onSwitching) {
    // Done even if no gameplay state is found below: the earlier wait is forgotten, and the new
    // callback is not run when this returns false there.
    StopListeningForSwitch();
    UI::CVUIState* state = GameplayState();
    if (state == nullptr) return false;
    // Heard from before the request: the switch may begin within it.
    _switching = state;
    _onSwitching = std::move(onSwitching);
    state->OnSwitchingInSubstateStart.Register(SwitchAction(this, &LevelCutsceneServices::OnSwitchingIn));
    // On success the listener stays registered, as the switch may begin only later.
    if (state->OpenSubstate(UI::CVUIPanelType::GameplayEmptyState)) return true;
    // The state may have begun the switch and still refused: only a wait that has not answered goes.
    const bool answered = !_onSwitching;
    // OnSwitchingIn empties the callback as it answers, which is how `answered` knows that the
    // switch began. The caller then gets true although OpenSubstate returned false.
    StopListeningForSwitch();
    return answered;
}

void LevelCutsceneServices::OnSwitchingIn(UI::CVUIPanelType, UI::CVUIPanelType next) {
    // A switch to another substate, such as GameplayFailureState, leaves the wait standing.
    if (next != UI::CVUIPanelType::GameplayEmptyState) return;
    std::function<void()> switching = std::move(_onSwitching);
    // A moved-from std::function has no guaranteed value, so it is emptied explicitly;
    // OpenEmptyGameplayState tests it. Emptying before the call also keeps a second switch from
    // running the same callback again.
    _onSwitching = nullptr;
    if (switching) switching();
}

// Without a wait this changes nothing, so it can be called at any time, also from within the
// callback.
void LevelCutsceneServices::StopListeningForSwitch() {
    if (UI::CVUIState* state = _switching.Get()) {
        state->OnSwitchingInSubstateStart.Unregister(SwitchAction(this, &LevelCutsceneServices::OnSwitchingIn));
    }
    _switching = {};
    _onSwitching = nullptr;
}

void LevelCutsceneServices::OpenDefaultGameplayState() {
    UI::CVUIState* state = GameplayState();
    if (state == nullptr) return;
    // A cutscene whose empty state was never taken (the level's own step held the screen) ends where
    // the play substate already is: there is nothing to open.
    const UI::CVUIState* current = state->CurrentSubstate();
    // Running tasks mean the state may still be changing, so the play substate is requested even
    // if it is the current one.
    if (current != nullptr && current->Type == UI::CVUIPanelType::GameplayDefaultState && !state->HasRunningTasks()) return;
    if (state->OpenSubstate(UI::CVUIPanelType::GameplayDefaultState)) return;
    Platform::Debug::LogWarning("LevelCutsceneServices: the gameplay state refused its play substate after a cutscene");
}

void LevelCutsceneServices::OpenGameplayFailureState() {
    UI::CVUIState* state = GameplayState();
    // A missing gameplay state and a refused substate end in the same error, whereas
    // OpenDefaultGameplayState returns silently when there is no state.
    if (state != nullptr && state->OpenSubstate(UI::CVUIPanelType::GameplayFailureState)) return;
    Platform::Debug::LogError("LevelCutsceneServices: no gameplay state took its failure substate at the first level's end");
}

void LevelCutsceneServices::PauseUnits() {
    // The bosses and the units are guarded separately, so a level without a boss controller still
    // has its units paused. UnpauseUnitsAndBoss uses the same two guards.
    if (BossController::Instance() != nullptr) BossController::StopAndPauseAll(Gameplay::Unit::StopOption::All);
    if (Gameplay::Unit::UnitRegister::IsSetup()) Gameplay::Unit::UnitUtil::StopAndPauseAllUnits(Gameplay::Unit::StopOption::All);
}

void LevelCutsceneServices::UnpauseUnitsAndBoss() {
    if (BossController::Instance() != nullptr) BossController::UnpauseAll();
    if (Gameplay::Unit::UnitRegister::IsSetup()) Gameplay::Unit::UnitUtil::UnpauseAllUnits();
}

void LevelCutsceneServices::ShowSkipLabel(bool skippable) {
    GUI::Panels::CutsceneEmptyPanel* panel = GUI::Panels::CutsceneEmptyPanel::Instance();
    if (panel == nullptr) return;
    if (skippable) {
        panel->ShowSkipLabel();
    } else {
        panel->HideSkipLabel();
    }
}

Platform::Transform* LevelCutsceneServices::SpecialEncounterBoss() {
    Gameplay::Unit::Encounters::EvilBossUnit* boss = Gameplay::Unit::Encounters::EvilBossController::Boss();
    return boss != nullptr ? boss->GetTransform() : nullptr;
}

void LevelCutsceneServices::SpawnCurrentBoss(Platform::Transform& placeholder, Platform::Component& host) {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    Units::Items::BossInformation* boss = handler != nullptr && handler->Player != nullptr ? handler->Player->CurrentBoss() : nullptr;
    Platform::GameObject* place = placeholder.GetGameObject();
    if (boss == nullptr || place == nullptr) return;
    // Copied now because the callback may run later and keeps no hold on the boss's record.
    const float scale = boss->Scale();
    auto ready = [place = Platform::ObjectRef<Platform::GameObject>(place), owner = Platform::ObjectRef<Platform::Component>(&host),
                  scale](Platform::GameObject*) {
        Platform::GameObject* at = place.Get();
        Platform::Component* task = owner.Get();
        if (at == nullptr || task == nullptr) return;
        // The spawner is given scale 1 and the boss's own scale goes here, evenly on the three
        // axes: 1.5 becomes (1.5, 1.5, 1.5).
        at->GetTransform().SetLocalScale(Platform::Vector3::one * scale);
        // The boss unit is looked for on the placeholder object, not on the model that was
        // spawned; without it the model is shown but nothing reaches the boss controller.
        auto* unit = at->GetComponent<Gameplay::Unit::Bosses::Boss>();
        if (unit == nullptr) {
            Platform::Debug::LogError("LevelCutsceneServices: the boss placeholder \"" + at->Name() + "\" has no boss unit to hand over");
            return;
        }
        task->StartCoroutine(Gameplay::Unit::Controllers::BossController::AddBossEntity(*unit));
    };
    Units::Items::BossModelSpawner::SpawnBossModel(std::move(ready), *boss, boss->GetModelEquipsToDisplay(true), place, 1.0f,
                                                   Platform::Quaternion::identity, "Default", -1);
}

}  // namespace Corvane::Game
