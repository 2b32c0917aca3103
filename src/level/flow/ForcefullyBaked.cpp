#include "level/flow/ForcefullyBaked.h"

#include "core/pools/scene/ScenePool.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "units/core/Entity.h"

namespace Corvane::Pool::Scene {

using Gameplay::Pool::Scene::ScenePool;

void ForcefullyBaked::Bake() {
    auto* scenePool = GetGameObject()->GetComponent<ScenePool>();
    if (scenePool == nullptr) {
        Platform::Debug::LogError("ForcefullyBaked.Bake: no scene pool on the same object");
        return;
    }
    ScenePool::_instance = scenePool;
    for (auto* effect : Gfxs) ScenePool::Add(effect, 1);
    for (auto* entity : Entities) ScenePool::Add(entity, 1);
}

}  // namespace Corvane::Pool::Scene
