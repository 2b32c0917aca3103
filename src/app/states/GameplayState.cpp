#include "app/states/GameplayState.h"

#include "level/flow/LocationAsset.h"
#include "level/flow/scene/LevelManager.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::UI {

namespace {
using GameplayLevelChanged = Callback<>::ActionType;
// The one shared hand-over of the loading scene to the level manager, whichever level state made it.
const GameplayLevelChanged& LoadingSceneHook() {
    static const GameplayLevelChanged hook(&Level::LevelManager::OnLoadingSceneLoaded);
    return hook;
}
}  // namespace

void GameplayState::OnCreated() { SetUpGameplay(); }

void GameplayState::SetUpGameplay() {
    if (CVUIStateMachine* machine = CVUIStateMachine::Instance()) {
        // Once, however many level states the machine holds.
        machine->OnLoadingSceneLoaded.Unregister(LoadingSceneHook());
        machine->OnLoadingSceneLoaded.Register(LoadingSceneHook());
    }
    Level::LevelManager::OnLevelChange.Register(GameplayLevelChanged(this, &GameplayState::OnLevelChange));
    _listening = true;
}

void GameplayState::OnLevelChange() {
    const Level::LocationAsset* location = Level::LevelManager::CurrentLocation;
    if (location == nullptr) return;
    SetStateScene(location->SceneName);
    SetStateSceneAssetBundle(location->SceneAssetBundleName);
}

void GameplayState::OnDestroy() {
    if (_listening) Level::LevelManager::OnLevelChange.Unregister(GameplayLevelChanged(this, &GameplayState::OnLevelChange));
    _listening = false;
    CVUISceneState::OnDestroy();
}

}  // namespace Corvane::UI
