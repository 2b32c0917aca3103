/*
 * Runs a small level's services for a menu scene, from loading the cached world to releasing
 * everything again. Start first decodes the cache and gives up before touching any service if that
 * fails; then it sets the services up, wakes the spawn point holders, calls the lair hook and
 * subscribes to the scene-loaded event. That event and OnDestroy both end in Release, which the
 * _setUp flag limits to one run per set-up. The decoded world is held here while the services are
 * up.
 */
#include "app/starters/MenuAISceneStarter.h"

#include <span>

#include "app/GameManager.h"
#include "app/assets/CVAssetManager.h"
#include "app/MultiplayerPoolRelease.h"
#include "core/loop/GameLoopManager.h"
#include "core/loop/WaitForSecondsManager.h"
#include "core/pools/InterfacePool.h"
#include "core/pools/scene/ScenePool.h"
#include "level/flow/spawn/SpawnPointUtil.h"
#include "level/presentation/hud/HealthBarController.h"
#include "level/presentation/hud/HealthBarUtil.h"
#include "level/presentation/hud/UIFollowerController.h"
#include "level/presentation/lighting/VertexLightingUtil.h"
#include "platform/camera/Camera.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogSink.h"
#include "platform/tasks/TaskScheduler.h"
#include "ui/CVUIStateHolder.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/skills/SkillAnimationManager.h"
#include "units/core/world/WorldManager.h"
#include "units/core/world/WorldUtil.h"
#include "units/npc/controllers/BasicUnitController.h"

namespace Corvane::App {

using Gameplay::Lighting::VertexLightingUtil;

// The world data, subscription id and _setUp flag keep their defaults, so Release on a copy does
// nothing until the copy's own Start has succeeded. The cached bytes are shared through the
// pointer, not duplicated. A new authored field must be added to this list, or copies lose it.
MenuAISceneStarter::MenuAISceneStarter(const MenuAISceneStarter& other)
    : Platform::Component(other),
      SetVertexLightVariant(other.SetVertexLightVariant),
      VariantToSet(other.VariantToSet),
      VertexLightingConfig(other.VertexLightingConfig),
      WorldCachedData(other.WorldCachedData),
      SpawnPointHolders(other.SpawnPointHolders),
      UICamera(other.UICamera) {}

// The copy constructor leaves both handles pointing where the original's did; passing them through
// the clone map lets the copy refer to its own counterparts.
void MenuAISceneStarter::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    SpawnPointHolders = map.Map(SpawnPointHolders);
    UICamera = map.Map(UICamera);
}

void MenuAISceneStarter::Start() {
    // Leaving here, or at the failed load below, keeps _setUp false, so a later Release touches no
    // service.
    if (!WorldCachedData) {
        Platform::Debug::LogError("NO WORLD CACHED DATA LOADED");
        return;
    }
    // The span is just a view of the bytes. An empty buffer passes the null check above and is
    // left for the loader to judge.
    auto loaded = Gameplay::Unit::World::WorldUtil::LoadWorldData(
        std::span<const std::uint8_t>(WorldCachedData->data(), WorldCachedData->size()));
    if (!loaded) {
        // A cache that does not read is no world either.
        Platform::Debug::LogError("NO WORLD CACHED DATA LOADED: " + loaded.Error);
        return;
    }
    // Held as a member because the world manager is set up from it by reference; Release drops it
    // only after the world manager has been released.
    _data = std::make_unique<Gameplay::Unit::World::WorldCacheData>(*loaded.Asset);
    // What a match left behind goes before this scene's services come up.
    MultiplayerPoolRelease::Run();
    // Raised before the first service, so from here on Release does the full tear-down.
    _setUp = true;
    Gameplay::GameLoop::GameLoopManager::Setup();
    Gameplay::Unit::AliveUtil::Setup();
    Gameplay::Tasks::WaitForSecondsManager::Setup();
    Gameplay::Unit::UnitRegister::Setup();
    Gameplay::Level::SpawnPointUtil::Setup();
    Gameplay::UI::InGame::UIFollowers::UIFollowerController::Setup(Platform::Camera::Main(), UICamera.Get());
    Gameplay::UI::InGame::UIFollowers::UIFollowerController::SetupBoundlessLayer(
        Gameplay::UI::InGame::UIFollowers::UIFollowerLayer::HealthBars);
    Gameplay::UI::InGame::HealthBar::HealthBarUtil::Setup();
    // A scene without a game manager still sets the health bars up, with a null parent.
    const auto* manager = Platform::Object::FindObjectOfType<GameManager>();
    Gameplay::UI::InGame::HealthBar::HealthBarController::Setup(
        manager != nullptr ? manager->HealthBarsParent.Get() : nullptr, 4.0f);
    Gameplay::Unit::Movement::MovementManager::Setup();
    Gameplay::Unit::Npc::BasicUnitController::Setup();
    Gameplay::Unit::Skills::SkillAnimationManager::Setup();
    Gameplay::Unit::ApplicableEffectManager::Setup();
    Gameplay::Unit::Movement::PathfindUtil::Setup();
    if (VertexLightingConfig) VertexLightingUtil::Setup(*VertexLightingConfig);
    Gameplay::Unit::World::WorldManager::SetupWithWorldCacheData(*_data);
    Gameplay::Pool::Scene::ScenePool::Setup();
    Gameplay::Pool::InterfacePool::Setup();
    if (SetVertexLightVariant && VertexLightingUtil::IsSetUp()) {
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost,
                                       VertexLightingUtil::SetVertexLightVariant(VariantToSet, true));
    }
    // Woken only after the services above, spawn points included, so whatever starts with the
    // holders finds them ready.
    if (Platform::GameObject* holders = SpawnPointHolders.Get()) holders->SetActive(true);
    UI::CVUIStateHolder::Setup();
    if (OnLairStarted != nullptr) OnLairStarted();
    Platform::ObjectRef<MenuAISceneStarter> self(this);
    _sceneLoadedSubscription = Platform::SceneManager::SceneLoaded.Subscribe([self](Platform::Scene&) {
        if (MenuAISceneStarter* starter = self.Get()) {
            starter->Release();
            // Destroying the object leads to OnDestroy and so to Release again, which returns at
            // once because _setUp is already false.
            Platform::Object::Destroy(starter->GetGameObject());
        }
    });
}

// The flag is cleared first, so a nested or repeated call returns at once. The cached bytes are
// dropped too, so another Start would stop at its first check unless they were supplied again.
void MenuAISceneStarter::Release() {
    if (!_setUp) return;
    _setUp = false;
    if (_sceneLoadedSubscription != 0) Platform::SceneManager::SceneLoaded.Unsubscribe(_sceneLoadedSubscription);
    _sceneLoadedSubscription = 0;
    Gameplay::Unit::AliveUtil::Release();
    Gameplay::Tasks::WaitForSecondsManager::Release();
    // The health bars go before the follower controller, on which their layer was set up.
    Gameplay::UI::InGame::HealthBar::HealthBarController::Release();
    Gameplay::UI::InGame::HealthBar::HealthBarUtil::Release();
    Gameplay::UI::InGame::UIFollowers::UIFollowerController::Release();
    Gameplay::Unit::Movement::MovementManager::Release();
    Gameplay::Level::SpawnPointUtil::Release();
    Gameplay::Unit::Npc::BasicUnitController::Release();
    Gameplay::Unit::UnitRegister::Release();
    Gameplay::Unit::Skills::SkillAnimationManager::Release();
    Gameplay::Unit::ApplicableEffectManager::Release();
    Gameplay::Unit::Movement::PathfindUtil::Release();
    VertexLightingUtil::Release();
    Gameplay::Unit::World::WorldManager::Release();
    Gameplay::Pool::Scene::ScenePool::Release();
    Gameplay::Pool::InterfacePool::Release();
    // The frame loop was the first service up and is the last one down.
    Gameplay::GameLoop::GameLoopManager::Release();
    VertexLightingConfig.reset();
    _data.reset();
    // The handle, the bytes and the config above are let go before the unload below, so this
    // starter does not keep them in use.
    SpawnPointHolders = {};
    WorldCachedData.reset();
    // What the scene left behind and nothing refers to any more goes.
    Assets::CVAssetManager::UnloadUnusedAssets();
}

void MenuAISceneStarter::OnDestroy() { Release(); }

}  // namespace Corvane::App
