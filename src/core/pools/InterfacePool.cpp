/*
 * Runs the effect pools of the interface pool that woke last: Setup rebuilds its table and makes
 * it the default holder, Release undoes both, and destroying the component frees its table.
 */
#include "core/pools/InterfacePool.h"

#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Pool {

InterfacePool::~InterfacePool() {
    ReleaseOwnEffectPools();
    if (_instance == this) _instance = nullptr;
}

void InterfacePool::Awake() { _instance = this; }

void InterfacePool::OnDestroy() {
    ReleaseOwnEffectPools();
    if (_instance == this) _instance = nullptr;
}

void InterfacePool::ReleaseOwnEffectPools() {
    ReleaseEffectPools(_gfxPools);
    // Another holder may have become the default since, so it is cleared only while it still
    // points here.
    if (Gfx::IGfxPool::Default() == this) Gfx::IGfxPool::SetDefault(nullptr);
}

void InterfacePool::Setup() {
    if (_instance == nullptr) {
        Platform::Debug::LogError("InterfacePool.Setup: no interface pool in the scene");
        return;
    }
    ReleaseEffectPools(_instance->_gfxPools);
    _instance->_gfxPools = BuildEffectPools(_instance->_pooledGFXs);
    Gfx::IGfxPool::SetDefault(_instance);
}

void InterfacePool::Release() {
    if (_instance != nullptr) ReleaseEffectPools(_instance->_gfxPools);
    _instance = nullptr;
    Gfx::IGfxPool::SetDefault(nullptr);
}

}  // namespace Corvane::Gameplay::Pool
