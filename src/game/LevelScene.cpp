#include "game/LevelScene.h"

#include <string>

#include "app/states/InGameState.h"
#include "app/GameManager.h"
#include "core/loop/GameLoopManager.h"
#include "platform/engine/Object.h"
#include "game/LevelSceneLoader.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Panel.h"
#include "ui/BasePanel.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"

namespace Corvane::Game {

namespace {
using Platform::GameObject;
using UI::CVUIPanelType;

GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform(), false);
    return go;
}

template <class State>
State* AddState(GameObject* go, CVUIPanelType type) {
    go->SetActive(false);
    auto* state = go->AddComponent<State>();
    state->Type = type;
    state->Panel = go->AddComponent<UI::BasePanel>();
    return state;
}
}  // namespace

void LevelScene::Register() {
    Platform::SceneManager::RegisterSceneBuilder(std::string(SceneName), [](Platform::Scene&) { Build(); });
}

void LevelScene::Build() {
    GameObject* holderObject = GameObject::Create("UIStateHolder");
    auto* holder = holderObject->AddComponent<UI::CVUIStateHolder>();
    GameObject* rootObject = Child(holderObject, "Gameplay");
    auto* root = AddState<UI::InGameState>(rootObject, CVUIPanelType::Gameplay);
    // Substate 0 is the start cutscene's, substate 1 the play: the gameplay state picks one of them
    // once the level's set-up has completed.
    for (CVUIPanelType type : {CVUIPanelType::GameplayEmptyState, CVUIPanelType::GameplayDefaultState, CVUIPanelType::GameplayPauseState,
                               CVUIPanelType::GameplayVictoryState, CVUIPanelType::GameplayFailureState}) {
        auto* substate = AddState<UI::CVUIState>(Child(rootObject, UI::ToString(type)), type);
        root->SubStateList.push_back({substate, 0.0f, false});
    }
    holder->InitialSceneState = root;
    holder->States.emplace_back(&rootObject->GetTransform());

    // The interface camera the health bars and trackers are placed through.
    auto* uiCamera = Child(holderObject, std::string(UICameraName))->AddComponent<Platform::Camera>();
    uiCamera->orthographic = true;

    GameObject::Create("GameLoop")->AddComponent<Gameplay::GameLoop::GameLoopManager>();
    // The level's events go through the game manager: the scene has its own when none was kept.
    auto* manager = Platform::Object::FindObjectOfType<App::GameManager>();
    if (manager == nullptr) manager = GameObject::Create("GameManager")->AddComponent<App::GameManager>();
    // The bars' panel, unless the manager keeps one of its own (a parent of an earlier scene is gone
    // with it: the handle reads empty).
    if (manager->HealthBarsParent.Get() == nullptr) {
        GameObject* healthBars = Child(holderObject, std::string(HealthBarsName));
        healthBars->AddComponent<Platform::UI::Panel>();
        manager->HealthBarsParent = healthBars;
    }
    GameObject* level = GameObject::Create("Level");
    level->AddComponent<Level::GameplaySceneConfig>();
    level->AddComponent<LevelSceneLoader>();
}

}  // namespace Corvane::Game
