/*
 * Ties a set of shared services to one scene through a single start and a single tear-down. Start
 * brings the services up and subscribes to the scene-loaded event. That event and OnDestroy both
 * lead into Release, where two flags let whichever comes first do the work and turn the other
 * away.
 */
#include "app/starters/CharacterSelectionSceneStarter.h"

#include "app/assets/CVAssetManager.h"
#include "core/loop/GameLoopManager.h"
#include "core/loop/WaitForSecondsManager.h"
#include "core/pools/InterfacePool.h"
#include "level/presentation/lighting/VertexLightingUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/TaskScheduler.h"
#include "ui/CVUIStateHolder.h"

namespace Corvane::App {

using Gameplay::Lighting::VertexLightingUtil;

void CharacterSelectionSceneStarter::Start() {
    // Release ignores a starter that never ran Start, so destroying one early leaves services it
    // did not set up alone.
    _started = true;
    Gameplay::GameLoop::GameLoopManager::Setup();
    Gameplay::Tasks::WaitForSecondsManager::Setup();
    if (VertexLightingConfig) VertexLightingUtil::Setup(*VertexLightingConfig);
    if (SetVertexLightVariant && VertexLightingUtil::IsSetUp()) {
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost,
                                       VertexLightingUtil::SetVertexLightVariant(VariantToSet, true));
    }
    Gameplay::Pool::InterfacePool::Setup();
    UI::CVUIStateHolder::Setup();
    // The handler captures a weak handle instead of this, so a starter that is already gone gives
    // null and is skipped.
    Platform::ObjectRef<CharacterSelectionSceneStarter> self(this);
    _sceneLoadedSubscription = Platform::SceneManager::SceneLoaded.Subscribe([self](Platform::Scene&) {
        if (CharacterSelectionSceneStarter* starter = self.Get()) {
            starter->Release();
            // Its work is done: the object goes (at the end of the frame, not under the event's feet).
            Platform::Object::Destroy(starter->GetGameObject());
        }
    });
}

void CharacterSelectionSceneStarter::Release() {
    if (_released || !_started) return;
    _released = true;
    // Zero stands for no subscription.
    if (_sceneLoadedSubscription != 0) Platform::SceneManager::SceneLoaded.Unsubscribe(_sceneLoadedSubscription);
    _sceneLoadedSubscription = 0;
    VertexLightingUtil::Release();
    Gameplay::Pool::InterfacePool::Release();
    Gameplay::Tasks::WaitForSecondsManager::Release();
    Gameplay::GameLoop::GameLoopManager::Release();
    // Dropped before the unload below, so the config no longer holds on to anything the scene
    // used.
    VertexLightingConfig.reset();
    // What the scene left behind and nothing refers to any more goes.
    Assets::CVAssetManager::UnloadUnusedAssets();
}

void CharacterSelectionSceneStarter::OnDestroy() { Release(); }

}  // namespace Corvane::App
