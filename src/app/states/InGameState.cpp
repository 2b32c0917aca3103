/*
 * Opens the level's panel at once but leaves the substate until the game manager reports that
 * set-up is complete. EnterState registers for that event and for application pauses, remembering
 * each source in its own handle because the two listeners live differently long: the first ends
 * when it fires, the second stays until the manager changes or the state is destroyed.
 */
#include "app/states/InGameState.h"

#include "level/presentation/cutscenes/CutsceneManager.h"
#include "platform/engine/Object.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::UI {

namespace {

using Action0 = Callback<>::ActionType;
using PauseAction = Callback<bool>::ActionType;

bool LevelHasStartCutscene() {
    const auto& handler = Gameplay::Cutscenes::CutsceneManager::LevelHandler;
    // No handler function and a null result both count as no start cutscene.
    const Gameplay::Cutscenes::CutsceneHandler* cutscenes = handler ? handler() : nullptr;
    return cutscenes != nullptr && cutscenes->HasStartCutscene();
}

}  // namespace

void InGameState::EnterState(CVUIState* parentState) {
    // Refused before any listener is registered, so there is nothing to undo.
    if (CVUIStateMachine::IsLocked() || HasRunningTasks()) return;
    if (App::GameManager* manager = Platform::Object::FindObjectOfType<App::GameManager>()) {
        // Removed even when it is the same manager, so entering twice before set-up completes
        // leaves one registration.
        if (App::GameManager* old = _setupSource.Get()) {
            old->onLevelSetupCompleted.Unregister(Action0(this, &InGameState::OnLevelSetupCompleted));
        }
        manager->onLevelSetupCompleted.Register(Action0(this, &InGameState::OnLevelSetupCompleted));
        _setupSource = Platform::ObjectRef<App::GameManager>(manager);
        if (_pauseSource.Get() != manager) {
            if (App::GameManager* old = _pauseSource.Get()) {
                old->onApplicationPaused.Unregister(PauseAction(this, &InGameState::OnApplicationPaused));
            }
            manager->onApplicationPaused.Register(PauseAction(this, &InGameState::OnApplicationPaused));
            _pauseSource = Platform::ObjectRef<App::GameManager>(manager);
        }
    }
    EnterPanelOnly(parentState);
}

void InGameState::OnLevelSetupCompleted() {
    if (App::GameManager* manager = _setupSource.Get()) {
        manager->onLevelSetupCompleted.Unregister(Action0(this, &InGameState::OnLevelSetupCompleted));
    }
    _setupSource = {};
    _initialSubstate = LevelHasStartCutscene() ? 0 : 1;
    // With no substates, the panel simply stays open alone.
    if (!SubStateList.empty()) EnterSubstateAt(_initialSubstate);
}

void InGameState::OnApplicationPaused(bool paused) {
    if (!paused) return;
    const CVUIState* current = CVUIState::CurrentState();
    // A pause during a cutscene, or with the pause panel already open, therefore opens nothing.
    if (current == nullptr || current->Type != CVUIPanelType::GameplayDefaultState) return;
    OpenSubstate(CVUIPanelType::GameplayPauseState);
}

void InGameState::StopListening() {
    if (App::GameManager* manager = _setupSource.Get()) {
        manager->onLevelSetupCompleted.Unregister(Action0(this, &InGameState::OnLevelSetupCompleted));
    }
    if (App::GameManager* manager = _pauseSource.Get()) {
        manager->onApplicationPaused.Unregister(PauseAction(this, &InGameState::OnApplicationPaused));
    }
    _setupSource = {};
    _pauseSource = {};
}

void InGameState::OnDestroy() {
    StopListening();
    CVUIState::OnDestroy();
}

}  // namespace Corvane::UI
