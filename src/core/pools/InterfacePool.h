/*
 * Declares a component that turns an authored effect list into pools it owns, with static Setup
 * and Release working on the instance that Awake recorded.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/pools/EffectPools.h"
#include "core/pools/IGfxPool.h"
#include "core/pools/scene/ScenePooledObject.h"
#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Pool {

// The effect pools of a menu scene; it becomes the effect players' default pool there.
class InterfacePool : public Platform::Component, public Gfx::IGfxPool {
public:
    std::vector<Scene::ScenePooledObject> _pooledGFXs;

    static inline InterfacePool* _instance = nullptr;

    InterfacePool() = default;
    // The table is left out: a unique_ptr cannot be copied, so a clone has no effect pools, and
    // GfxPool gives null, until Setup runs for it.
    InterfacePool(const InterfacePool& other)
        : Platform::Component(other), Gfx::IGfxPool(other), _pooledGFXs(other._pooledGFXs) {}
    ~InterfacePool() override;

    void Awake() override;
    void OnDestroy() override;

    static void Setup();
    static void Release();

    EffectPoolTable* GfxPool() override { return _gfxPools.get(); }

private:
    void ReleaseOwnEffectPools();

    std::unique_ptr<EffectPoolTable> _gfxPools;
};

}  // namespace Corvane::Gameplay::Pool
