#pragma once

#include <cstdint>
#include <vector>

#include "core/pools/CVPool.h"
#include "core/pools/IGfxPool.h"
#include "platform/math/Vector3.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Gameplay::Gfx {

class PoolableGFXHandler;
class PoolableGFXLineHandler;

// The static entry through which units, skills, level flow and menus play pooled effects by their
// template's unique id: from the scene's effect pools, or from the default pool (the level's global
// pool or a menu's interface pool). Each play takes an instance, places it, plays it and returns it.
// A unique id without a pool plays nothing: the error is logged and none is returned.
class GfxUtil {
public:
    // The default pool is kept with the pool interface in the core, whose pools set it.
    static void SetDefaultPool(IGfxPool* pool) { IGfxPool::SetDefault(pool); }
    static void UnsetDefaultPool() { IGfxPool::SetDefault(nullptr); }
    static IGfxPool* DefaultPool() { return IGfxPool::Default(); }

    static PoolableGFXHandler* PlayPooledGfxAndReparent(int32_t uniqueId, Platform::GameObject* target,
                                                        float simulationSpeed);
    static PoolableGFXHandler* PlayDefaultPooledGfxAndReparent(int32_t uniqueId, Platform::GameObject* target,
                                                               float simulationSpeed);
    static PoolableGFXHandler* PlayPooledGfxAt(int32_t uniqueId, Platform::GameObject* target,
                                               const Platform::Vector3& scale, float simulationSpeed);
    static PoolableGFXHandler* PlayDefaultPooledGfxAt(int32_t uniqueId, Platform::GameObject* target,
                                                      const Platform::Vector3& scale, float simulationSpeed);
    static PoolableGFXHandler* PlayPooledGfxAtPosition(int32_t uniqueId, const Platform::Vector3& position,
                                                       const Platform::Vector3& scale, float simulationSpeed);
    static PoolableGFXHandler* PlayDefaultPooledGfxAtPosition(int32_t uniqueId, const Platform::Vector3& position,
                                                              const Platform::Vector3& scale, float simulationSpeed);
    static PoolableGFXHandler* PlayUnscaledDefaultPooledGfxAtPosition(int32_t uniqueId,
                                                                      const Platform::Vector3& position,
                                                                      float simulationSpeed);
    // The template must be a line effect; another one is handed back to its pool and none returned.
    static PoolableGFXLineHandler* PlayPooledLineGfx(int32_t uniqueId, Platform::GameObject* sourceTransform,
                                                     Platform::GameObject* targetTransform, float sourceWidth,
                                                     float endWidth, const Platform::Vector3& scale,
                                                     float simulationSpeed);
    static PoolableGFXLineHandler* PlayPooledLineGfxAtPosition(int32_t uniqueId,
                                                               const Platform::Vector3& sourcePosition,
                                                               const Platform::Vector3& targetPosition,
                                                               float sourceWidth, float endWidth,
                                                               const Platform::Vector3& scale, float simulationSpeed);

    static float ConvertAnimationToRegularTime(float animTime);

    // Pools that hold effects placed directly in a scene (the effect triggers' own pools).
    static void RegisterHoldingPool(Pool::CVPool<PoolableGFXHandler>* pool);
    static void UnregisterHoldingPool(Pool::CVPool<PoolableGFXHandler>* pool);
    // Whether `pool` is still a live pool for the unique id (scene, default or holding pool); a pool
    // released since an instance left it must not be handed the instance back.
    static bool IsLivePool(int32_t uniqueId, const Pool::CVPool<PoolableGFXHandler>* pool);

private:
    static Pool::CVPool<PoolableGFXHandler>* ScenePoolOf(int32_t uniqueId);
    static Pool::CVPool<PoolableGFXHandler>* DefaultPoolOf(int32_t uniqueId);
    static PoolableGFXHandler* Take(Pool::CVPool<PoolableGFXHandler>* pool, int32_t uniqueId, const char* where);

    static inline std::vector<Pool::CVPool<PoolableGFXHandler>*> _holdingPools;
};

}  // namespace Corvane::Gameplay::Gfx
