/*
 * Assembles the first level's scene in code around templates loaded from the content. Build makes
 * the world first, then hangs effects, the failure screen and the screen pointers on objects it
 * finds there, and last sets the current level and creates the level object. PlaceDisplay is a
 * separate step, for when the display exists. Pieces that fail to load are logged; the level
 * object and failure screen are then made in code, while effects and pointers are left out.
 */
#include "game/InitialTutorialScene.h"

#include <string>
#include <utility>

#include "core/pools/GlobalPool.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/engine/Object.h"

#include "game/LevelScene.h"
#include "game/LevelSceneLoader.h"
#include "level/flow/conditions/LevelConditionTrackerHandler.h"
#include "level/flow/scene/InitialTutorialSceneConfig.h"
#include "level/presentation/cameras/CameraFollow.h"
#include "level/flow/scene/LevelManager.h"
#include "level/presentation/followers/UIFollowTargetEnhanced.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "tutorial/first_level/IngameTutorialGameInitialization.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "screens/map/ingame/InitialTutorialDefaultPanel.h"
#include "screens/map/results/EndGamePanelFailureInitialTutorial.h"
#include "ui/BasePanel.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Game {

void InitialTutorialScene::Build() {
    // The world has to come first: the steps after it search for the effect pool, the interface
    // holder and the cameras, and return quietly when they find none.
    LevelScene::BuildWorld();
    AddObjectiveEffects();
    AddInterface();
    AddScreenPointers();
    auto location = Platform::AssetLoader::Load<Level::LocationAsset>(LocationFolder, LocationAssetName);
    if (!location) {
        Platform::Debug::LogError("the first level's scene has no level: " + location.Error);
        return;
    }
    // The empty check must stay in front, since front() on an empty list is undefined. On this
    // return and the one above, CurrentLocation and CurrentLevel keep their former values.
    if (location.Asset->Levels.empty() || location.Asset->Levels.front().Id != -1) {
        Platform::Debug::LogError("the first level's scene has no level: its location does not start with the level of id -1");
        return;
    }
    // The level manager may still point into the location kept before: it goes only once the new
    // one is current.
    Level::LevelManager::CurrentLocation = location.Asset.get();
    Level::LevelManager::CurrentLevel = &location.Asset->Levels.front();
    // Moving the shared pointer hands over ownership without moving the asset, so the two raw
    // pointers set above stay valid. The assignment also drops this class's hold on the former
    // location.
    _location = std::move(location.Asset);

    auto authored = Platform::SceneTemplate::Load(LevelFolder, LevelObjectTemplate);
    Platform::GameObject* level = authored ? authored.Asset->Instantiate() : nullptr;
    const auto* start = level != nullptr ? level->GetComponent<Tutorials::IngameTutorialGameInitialization>() : nullptr;
    // The authored object is taken only when complete: the start with its game logic set, the
    // scene controller and the loader. One missing piece sends the whole object to the fallback
    // below rather than being patched in.
    if (start != nullptr && start->GameLogicHolder.Get() != nullptr && level->GetComponent<Level::InitialTutorialSceneConfig>() != nullptr &&
        level->GetComponent<LevelSceneLoader>() != nullptr) {
        level->SetName("Level");
        // The camera rig belongs to the world built in code, so the template cannot name it and it
        // is wired here. The fallback does the same for its own controller.
        level->GetComponent<Level::InitialTutorialSceneConfig>()->CameraFollow = LevelScene::CameraRig();
        return;
    }
    // Without its authored object the tutorial still plays, on the pieces' defaults, unlit.
    Platform::Debug::LogError("InitialTutorialScene: " +
                              (authored ? std::string("the level object lacks the level's start, its game logic, the tutorial's scene controller or the loader")
                                        : authored.Error));
    // A template that loaded but lacks a piece has already been instantiated, so it is removed
    // before a second object named "Level" is made.
    if (level != nullptr) Platform::Object::Destroy(level);
    level = Platform::GameObject::Create("Level");
    // The object the level wakes once the player's boss is in.
    Platform::GameObject* gameLogic = Platform::GameObject::Create("GameLogic");
    gameLogic->GetTransform().SetParent(&level->GetTransform(), false);
    gameLogic->SetActive(false);
    auto* made = level->AddComponent<Tutorials::IngameTutorialGameInitialization>();
    // Set by hand because the holder was created just above; the authored path gets this reference
    // from its template and checks it before use.
    made->GameLogicHolder = gameLogic;
    level->AddComponent<Level::InitialTutorialSceneConfig>()->CameraFollow = LevelScene::CameraRig();
    level->AddComponent<LevelSceneLoader>();
}

void InitialTutorialScene::AddInterface() {
    Platform::GameObject* holder = Platform::GameObject::Find("UIStateHolder");
    if (holder == nullptr) return;
    // The failure substate shows the first level's failure screen, whose release ends the tutorial.
    for (UI::CVUIState* state : holder->GetComponentsInChildren<UI::CVUIState>(true)) {
        if (state->Type != UI::CVUIPanelType::GameplayFailureState) continue;
        Platform::GameObject* screen = state->GetGameObject();
        // The state's existing panel goes first, because both paths below put the tutorial's
        // failure panel in its place.
        if (UI::BasePanel* plain = state->Panel.Get()) Platform::Object::Destroy(plain);
        auto authored = Platform::SceneTemplate::Load(LevelFolder, FailureScreenTemplate);
        Platform::GameObject* placed = authored ? authored.Asset->Instantiate() : nullptr;
        auto* content = placed != nullptr ? placed->GetComponent<GUI::Panels::EndGamePanelFailureInitialTutorial>() : nullptr;
        Platform::Transform* button = placed != nullptr ? placed->GetTransform().Find(ReleaseButtonName) : nullptr;
        // The panel must sit on the template's root, with the release button found beneath it by
        // name and carrying a button component. If any of these is missing, the screen is built in
        // code.
        if (content != nullptr && button != nullptr && button->GetGameObject()->GetComponent<UI::UIButtonEnhanced>() != nullptr) {
            placed->SetName(std::string(FailureScreenTemplate));
            placed->GetTransform().SetParent(&screen->GetTransform(), false);
            state->Panel = content;
            continue;
        }
        // Without its authored screen the tutorial still ends: the screen is made in code.
        Platform::Debug::LogError("InitialTutorialScene: " +
                                  (authored ? std::string("the failure screen lacks its panel or its release button") : authored.Error));
        if (placed != nullptr) Platform::Object::Destroy(placed);
        state->Panel = screen->AddComponent<GUI::Panels::EndGamePanelFailureInitialTutorial>();
        Platform::GameObject* release = Platform::GameObject::Create(std::string(ReleaseButtonName));
        release->GetTransform().SetParent(&screen->GetTransform(), false);
        release->AddComponent<Platform::UI::TouchArea>();
        // The click handler keeps an object reference rather than a raw pointer, and tests it on
        // each click, so a click after the panel is gone does nothing. The cast holds because the
        // panel was assigned a few lines above.
        Platform::ObjectRef<GUI::Panels::EndGamePanelFailureInitialTutorial> panel(
            static_cast<GUI::Panels::EndGamePanelFailureInitialTutorial*>(state->Panel.Get()));
        release->AddComponent<UI::UIButtonEnhanced>()->onClick.Subscribe([panel] {
            if (auto* shown = panel.Get()) shown->ReleaseSpiritButton();
        });
    }
}

void InitialTutorialScene::AddScreenPointers() {
    Platform::GameObject* holder = Platform::GameObject::Find("UIStateHolder");
    Platform::GameObject* uiCameraObject = Platform::GameObject::Find(LevelScene::UICameraName);
    Platform::Camera* uiCamera = uiCameraObject != nullptr ? uiCameraObject->GetComponent<Platform::Camera>() : nullptr;
    Platform::Camera* gameCamera = Platform::Camera::Main();
    // All three are needed: the holder is the parent of the pointers, and both cameras go to
    // Setup. Without any one of them the method leaves before loading the template, and logs
    // nothing.
    if (holder == nullptr || uiCamera == nullptr || gameCamera == nullptr) return;
    auto authored = Platform::SceneTemplate::Load(LevelFolder, ScreenPointersTemplate);
    Platform::GameObject* root = authored ? authored.Asset->Instantiate(&holder->GetTransform()) : nullptr;
    auto* pointers = root != nullptr ? root->GetComponent<Gameplay::Level::LevelConditionTrackerHandler>() : nullptr;
    Platform::Transform* pointer = root != nullptr ? root->GetTransform().Find(std::string(PointerTemplateName)) : nullptr;
    Platform::UI::Widget* area = pointers != nullptr ? pointers->BoundingBox.Get() : nullptr;
    // The area is tested as well as the handler because its size is set below, and the template
    // must carry the pointing component. On failure the partly usable root is removed, so no
    // half-made pointers stay in the interface.
    if (pointers == nullptr || area == nullptr || pointer == nullptr ||
        pointer->GetGameObject()->GetComponent<Followers::UIFollowTargetPointingEnhanced>() == nullptr) {
        // Without them the dummies carry no pointer; the level plays on.
        Platform::Debug::LogError("InitialTutorialScene: " +
                                  (authored ? std::string("the screen pointers have no handler with an area and a pointing template") : authored.Error));
        if (root != nullptr) Platform::Object::Destroy(root);
        return;
    }
    // The whole screen is the pointers' area: one whose target is off screen waits at its edge.
    area->SetWidth(Platform::Mathf::FloatToInt(uiCamera->PixelWidth()));
    area->SetHeight(Platform::Mathf::FloatToInt(uiCamera->PixelHeight()));
    // The script names no template of its own in the shipped level: this one stands for it.
    pointers->Setup(gameCamera, uiCamera, pointer->GetGameObject());
}

bool InitialTutorialScene::PlaceDisplay() {
    auto* display = Platform::Object::FindObjectOfType<GUI::Panels::InitialTutorialDefaultPanel>();
    // The null test comes first because the placing call dereferences the display. Either failure
    // gives the same log line and false.
    if (display == nullptr || !LevelScene::PlaceUnderSubstate(*display->GetGameObject(), UI::CVUIPanelType::GameplayDefaultState)) {
        Platform::Debug::LogError("the first level's scene has no display under its play substate");
        return false;
    }
    return true;
}

void InitialTutorialScene::AddObjectiveEffects() {
    auto* pool = Platform::Object::FindObjectOfType<Gameplay::Pool::GlobalPool>();
    if (pool == nullptr) return;
    // The script's feedback of a small and of a major objective, one at a time each, as the content
    // authors them with the children that end them.
    Platform::GameObject* effects = Platform::GameObject::Create("TutorialEffectTemplates");
    effects->GetTransform().SetParent(&pool->GetGameObject()->GetTransform(), false);
    // Switched off before the template is instantiated beneath it, so the effects placed there are
    // inactive in the hierarchy and serve only as templates for the pool.
    effects->SetActive(false);
    auto authored = Platform::SceneTemplate::Load(LevelFolder, EffectsTemplate);
    if (!authored) Platform::Debug::LogError("InitialTutorialScene: " + authored.Error);
    Platform::GameObject* placed = authored ? authored.Asset->Instantiate(&effects->GetTransform()) : nullptr;
    for (const char* name : {"GFX-ObjectiveCompletedSmall", "GFX-ObjectiveCompletedMajor"}) {
        Platform::Transform* found = placed != nullptr ? placed->GetTransform().Find(name) : nullptr;
        auto* handler = found != nullptr ? found->GetGameObject()->GetComponent<Gameplay::Gfx::PoolableGFXHandler>() : nullptr;
        // Each effect is checked by itself, so one missing leaves the other in the pool. When the
        // template does not load at all, three errors are logged: the load's own and one for each
        // name.
        if (handler == nullptr) {
            Platform::Debug::LogError(std::string("InitialTutorialScene: the tutorial's effects have no ") + name);
            continue;
        }
        // The pool refers to the handler's object under the holder made above, so that holder must
        // stay alive as long as the pool uses the entry.
        pool->_pooledGFXs.push_back({Platform::ObjectRef<Platform::GameObject>(handler->GetGameObject()), 1});
    }
}

}  // namespace Corvane::Game
