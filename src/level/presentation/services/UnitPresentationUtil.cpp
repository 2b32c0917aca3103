/*
 * Resolves units to scene objects and effect templates to pooled ids, then plays through GfxUtil.
 * Both play methods check the pools first and the template second, and return null when either
 * check fails, so callers need no checks of their own.
 */
#include "level/presentation/services/UnitPresentationUtil.h"

#include "core/pools/scene/ScenePool.h"
#include "level/presentation/GfxUtil.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/engine/Component.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Gameplay::Gfx {

// Casts across from the entity interface to the engine component; an entity that is not a
// component gives null.
Platform::GameObject* UnitPresentationUtil::ObjectOf(Unit::IEntity& entity) {
    auto* component = dynamic_cast<Platform::Component*>(&entity);
    return component != nullptr ? component->GetGameObject() : nullptr;
}

// Leaves uniqueId untouched on false, so callers must test the result before using it.
bool UnitPresentationUtil::UniqueIdOf(const Platform::GameObject& gfxTemplate, int32_t& uniqueId) {
    const PoolableGFXHandler* handler = gfxTemplate.GetComponent<PoolableGFXHandler>();
    if (handler == nullptr) return false;
    uniqueId = handler->UniqueId();
    return true;
}

// Must be asked anew before each play, as the pools come and go with the level.
bool UnitPresentationUtil::ScenePoolsLive() { return Pool::Scene::ScenePool::Pools<PoolableGFXHandler>() != nullptr; }

PoolableGFXHandler* UnitPresentationUtil::PlayAttached(Platform::GameObject& gfxTemplate, Platform::GameObject& target,
                                                       float speed) {
    int32_t id = 0;
    if (!ScenePoolsLive() || !UniqueIdOf(gfxTemplate, id)) return nullptr;
    return GfxUtil::PlayPooledGfxAndReparent(id, &target, speed);
}

PoolableGFXHandler* UnitPresentationUtil::PlayAt(Platform::GameObject& gfxTemplate, const Platform::Vector3& position,
                                                 const Platform::Vector3& scale, float speed) {
    int32_t id = 0;
    if (!ScenePoolsLive() || !UniqueIdOf(gfxTemplate, id)) return nullptr;
    return GfxUtil::PlayPooledGfxAtPosition(id, position, scale, speed);
}

}  // namespace Corvane::Gameplay::Gfx
