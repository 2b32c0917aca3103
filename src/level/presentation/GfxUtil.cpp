/*
 * Plays pooled effects by unique id. A play call looks up the pool, from the scene's table or the
 * default pool, lets Take draw an instance from it, places the instance and then starts it.
 * Ordinary effects share PlayPlaced, while line effects pass through AsLine and start with their
 * own Play overloads. A missing pool travels down this chain as null, so callers get null back
 * instead of an effect. The file also keeps the list of holding pools, which IsLivePool consults
 * together with the other two sources.
 */
#include "level/presentation/GfxUtil.h"

#include <algorithm>
#include <string>

#include "core/pools/scene/ScenePool.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/effects/GFXUtil.h"
#include "level/presentation/effects/PoolableGFXLineHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/log/FirstReport.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Gfx {

using EffectPool = Pool::CVPool<PoolableGFXHandler>;

EffectPool* GfxUtil::ScenePoolOf(int32_t uniqueId) {
    // Effects are played many times a frame: the table is looked up again only when the scene pool
    // has made or dropped one since.
    struct Lookup {
        std::uint32_t Epoch = 0;
        Pool::Scene::ScenePool::PoolTable<PoolableGFXHandler>* Table = nullptr;
    };
    static Lookup lookup;
    // A null table is not kept as an answer: it is looked up again at the next call, whatever the
    // epoch says.
    if (lookup.Table == nullptr || lookup.Epoch != Pool::Scene::ScenePool::TablesEpoch()) {
        lookup.Table = Pool::Scene::ScenePool::Pools<PoolableGFXHandler>();
        lookup.Epoch = Pool::Scene::ScenePool::TablesEpoch();
    }
    return lookup.Table != nullptr ? lookup.Table->Item(uniqueId, nullptr) : nullptr;
}

// Unlike the scene table, nothing is cached here, so a change of default pool takes effect at the
// next call.
EffectPool* GfxUtil::DefaultPoolOf(int32_t uniqueId) {
    IGfxPool* pool = DefaultPool();
    if (pool == nullptr || pool->GfxPool() == nullptr) return nullptr;
    return pool->GfxPool()->Item(uniqueId, nullptr);
}

PoolableGFXHandler* GfxUtil::Take(EffectPool* pool, int32_t uniqueId, const char* where) {
    if (pool == nullptr) {
        // An effect a level lacks is asked for at every swing: it is told once per id.
        if (Platform::FirstReport::Of(where, uniqueId)) {
            Platform::Debug::LogError("GfxUtil: no " + std::string(where) + " effect pool for unique id " +
                                      std::to_string(uniqueId));
        }
        return nullptr;
    }
    return pool->UseInstance();
}

namespace {

// Puts the effect exactly on the target and lets it move along with it. Resetting the local values
// clears what an earlier use of the pooled instance left behind. Without a target the effect has
// no parent and lands at the world origin.
void Reparent(PoolableGFXHandler* gfx, Platform::GameObject* target) {
    Platform::Transform& t = gfx->GetGameObject()->GetTransform();
    t.SetParent(target != nullptr ? &target->GetTransform() : nullptr, false);
    t.SetLocalPosition(Platform::Vector3());
    t.SetLocalRotation(Platform::Quaternion());
    t.SetLocalScale(Platform::Vector3(1, 1, 1));
}

// Copies the target's pose once, so the effect does not follow it afterwards. Without a target the
// instance keeps the position and rotation it had, and only the scale is set.
void PlaceAt(PoolableGFXHandler* gfx, Platform::GameObject* target, const Platform::Vector3& scale) {
    Platform::Transform& t = gfx->GetGameObject()->GetTransform();
    if (target != nullptr) {
        t.SetPosition(target->GetTransform().Position());
        t.SetRotation(target->GetTransform().Rotation());
    }
    t.SetLocalScale(scale);
}

}  // namespace

namespace {

// The two position placements leave the rotation as it is; AtPositionUnscaled also leaves the
// scale the instance already has.
enum class Placement { Reparent, At, AtPosition, AtPositionUnscaled };

PoolableGFXHandler* PlayPlaced(PoolableGFXHandler* gfx, Placement placement, Platform::GameObject* target,
                               const Platform::Vector3& position, const Platform::Vector3& scale,
                               float simulationSpeed) {
    // Take's null for a missing pool ends here, so the public methods can chain the calls without
    // a check of their own.
    if (gfx == nullptr) return nullptr;
    Platform::Transform& t = gfx->GetGameObject()->GetTransform();
    switch (placement) {
        case Placement::Reparent: Reparent(gfx, target); break;
        case Placement::At: PlaceAt(gfx, target, scale); break;
        case Placement::AtPosition:
            t.SetPosition(position);
            t.SetLocalScale(scale);
            break;
        case Placement::AtPositionUnscaled: t.SetPosition(position); break;
    }
    // Played only after placement, so the effect does not start where the instance was last used.
    gfx->Play(simulationSpeed);
    return gfx;
}

}  // namespace

// The two empty arguments are position and scale, which the Reparent placement does not read.
PoolableGFXHandler* GfxUtil::PlayPooledGfxAndReparent(int32_t uniqueId, Platform::GameObject* target,
                                                      float simulationSpeed) {
    return PlayPlaced(Take(ScenePoolOf(uniqueId), uniqueId, "scene"), Placement::Reparent, target, {}, {},
                      simulationSpeed);
}

PoolableGFXHandler* GfxUtil::PlayDefaultPooledGfxAndReparent(int32_t uniqueId, Platform::GameObject* target,
                                                             float simulationSpeed) {
    return PlayPlaced(Take(DefaultPoolOf(uniqueId), uniqueId, "default"), Placement::Reparent, target, {}, {},
                      simulationSpeed);
}

PoolableGFXHandler* GfxUtil::PlayPooledGfxAt(int32_t uniqueId, Platform::GameObject* target,
                                             const Platform::Vector3& scale, float simulationSpeed) {
    return PlayPlaced(Take(ScenePoolOf(uniqueId), uniqueId, "scene"), Placement::At, target, {}, scale,
                      simulationSpeed);
}

PoolableGFXHandler* GfxUtil::PlayDefaultPooledGfxAt(int32_t uniqueId, Platform::GameObject* target,
                                                    const Platform::Vector3& scale, float simulationSpeed) {
    return PlayPlaced(Take(DefaultPoolOf(uniqueId), uniqueId, "default"), Placement::At, target, {}, scale,
                      simulationSpeed);
}

PoolableGFXHandler* GfxUtil::PlayPooledGfxAtPosition(int32_t uniqueId, const Platform::Vector3& position,
                                                     const Platform::Vector3& scale, float simulationSpeed) {
    return PlayPlaced(Take(ScenePoolOf(uniqueId), uniqueId, "scene"), Placement::AtPosition, nullptr, position,
                      scale, simulationSpeed);
}

PoolableGFXHandler* GfxUtil::PlayDefaultPooledGfxAtPosition(int32_t uniqueId, const Platform::Vector3& position,
                                                            const Platform::Vector3& scale, float simulationSpeed) {
    return PlayPlaced(Take(DefaultPoolOf(uniqueId), uniqueId, "default"), Placement::AtPosition, nullptr, position,
                      scale, simulationSpeed);
}

PoolableGFXHandler* GfxUtil::PlayUnscaledDefaultPooledGfxAtPosition(int32_t uniqueId,
                                                                    const Platform::Vector3& position,
                                                                    float simulationSpeed) {
    return PlayPlaced(Take(DefaultPoolOf(uniqueId), uniqueId, "default"), Placement::AtPositionUnscaled, nullptr,
                      position, {}, simulationSpeed);
}

namespace {

// The instance has already been taken when its type is checked, so one of the wrong type is given
// back to its owning pool; otherwise it would stay in use without ever being played. Unlike a
// missing pool, this error is logged at each call.
PoolableGFXLineHandler* AsLine(PoolableGFXHandler* gfx, int32_t uniqueId) {
    if (gfx == nullptr) return nullptr;
    auto* line = dynamic_cast<PoolableGFXLineHandler*>(gfx);
    if (line == nullptr) {
        Platform::Debug::LogError("GfxUtil: effect " + std::to_string(uniqueId) +
                                  " is not a line effect; nothing played");
        if (Pool::CVPool<PoolableGFXHandler>* pool = gfx->OwningPool()) pool->FreeInstance(gfx);
    }
    return line;
}

}  // namespace

// Does not go through PlayPlaced, because a line needs its own Play with both ends and widths.
// Without a source object the instance keeps its earlier position, and the null is passed on to
// Play.
PoolableGFXLineHandler* GfxUtil::PlayPooledLineGfx(int32_t uniqueId, Platform::GameObject* sourceTransform,
                                                   Platform::GameObject* targetTransform, float sourceWidth,
                                                   float endWidth, const Platform::Vector3& scale,
                                                   float simulationSpeed) {
    PoolableGFXLineHandler* line = AsLine(Take(ScenePoolOf(uniqueId), uniqueId, "scene"), uniqueId);
    if (line == nullptr) return nullptr;
    Platform::Transform& t = line->GetGameObject()->GetTransform();
    if (sourceTransform != nullptr) t.SetPosition(sourceTransform->GetTransform().Position());
    t.SetLocalScale(scale);
    line->Play(sourceTransform, targetTransform, sourceWidth, endWidth, simulationSpeed);
    return line;
}

PoolableGFXLineHandler* GfxUtil::PlayPooledLineGfxAtPosition(int32_t uniqueId, const Platform::Vector3& sourcePosition,
                                                             const Platform::Vector3& targetPosition,
                                                             float sourceWidth, float endWidth,
                                                             const Platform::Vector3& scale, float simulationSpeed) {
    PoolableGFXLineHandler* line = AsLine(Take(ScenePoolOf(uniqueId), uniqueId, "scene"), uniqueId);
    if (line == nullptr) return nullptr;
    Platform::Transform& t = line->GetGameObject()->GetTransform();
    // This Play overload receives only the target point, so the source reaches the line solely
    // through the object's position, which must be set first.
    t.SetPosition(sourcePosition);
    t.SetLocalScale(scale);
    line->Play(targetPosition, sourceWidth, endWidth, simulationSpeed);
    return line;
}

float GfxUtil::ConvertAnimationToRegularTime(float animTime) { return GFXUtil::ConvertAnimationToRegularTime(animTime); }

void GfxUtil::RegisterHoldingPool(EffectPool* pool) {
    // A pool is listed at most once, and null is ignored, so repeated registration does no harm.
    if (pool != nullptr && std::find(_holdingPools.begin(), _holdingPools.end(), pool) == _holdingPools.end()) {
        _holdingPools.push_back(pool);
    }
}

// Must be called when a holding pool ends: IsLivePool compares addresses only and would go on
// reporting a listed pool as live.
void GfxUtil::UnregisterHoldingPool(EffectPool* pool) { std::erase(_holdingPools, pool); }

// The pointer is compared and never dereferenced, so it may belong to a pool that no longer
// exists. Scene and default pools must match under this unique id, while a holding pool counts for
// any id.
bool GfxUtil::IsLivePool(int32_t uniqueId, const EffectPool* pool) {
    if (pool == nullptr) return false;
    if (ScenePoolOf(uniqueId) == pool || DefaultPoolOf(uniqueId) == pool) return true;
    return std::find(_holdingPools.begin(), _holdingPools.end(), pool) != _holdingPools.end();
}

}  // namespace Corvane::Gameplay::Gfx
