#include "level/flow/ForcefullyBaked.h"

#include "core/pools/scene/ScenePool.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "units/core/Entity.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Pool::Scene {

using Gameplay::Pool::Scene::ScenePool;

void ForcefullyBaked::Bake() {
    auto* scenePool = GetGameObject()->GetComponent<ScenePool>();
    if (scenePool == nullptr) {
        Platform::Debug::LogError("ForcefullyBaked.Bake: no scene pool on the same object");
        return;
    }
    ScenePool::_instance = scenePool;
    for (auto* effect : Gfxs) ScenePool::AddGFXToBeBaked(effect, 1);
    // Each copy comes with its bar, as a spawn point's units do: a copy that takes the field mid-level
    // would otherwise make its bar then.
    using Gameplay::Unit::Npc::INpcPresentation;
    for (auto* entity : Entities) {
        if (entity == nullptr) continue;
        ScenePool::AddEntityToBeBaked(entity, 1);
        if (INpcPresentation::Current != nullptr) INpcPresentation::Current->BakeUnitPresentation(*entity);
    }
}

}  // namespace Corvane::Pool::Scene
