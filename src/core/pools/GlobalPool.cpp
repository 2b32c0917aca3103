/*
 * Keeps the current pool component in a static pointer and builds its pools from the authored
 * entries. Awake sets the pointer that Setup needs; Setup clears the previous pools, makes one
 * pool per registered slot, then the effect table, and installs the component as default effect
 * holder. Slot pools live in static storage until Release drops them, while the effect table
 * belongs to the component and also goes when that is destroyed.
 */
#include "core/pools/GlobalPool.h"

#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Pool {

GlobalPool::GlobalPool(const GlobalPool& other)
    : Platform::Component(other), Gfx::IGfxPool(other), InputMarkerTemplate(other.InputMarkerTemplate),
      TargetMarkerTemplate(other.TargetMarkerTemplate), _pooledGFXs(other._pooledGFXs), _authored(other._authored) {}

GlobalPool::~GlobalPool() {
    ReleaseOwnEffectPools();
    if (_instance == this) _instance = nullptr;
}

void GlobalPool::Awake() { _instance = this; }

void GlobalPool::OnDestroy() {
    // A component destroyed before the scene's release takes its effect pools with it.
    ReleaseOwnEffectPools();
    if (_instance == this) _instance = nullptr;
}

void GlobalPool::ReleaseOwnEffectPools() {
    ReleaseEffectPools(_gfxPools);
    if (Gfx::IGfxPool::Default() == this) Gfx::IGfxPool::SetDefault(nullptr);
}

Util::TypeSlots& GlobalPool::Live() {
    static Util::TypeSlots pools;
    return pools;
}

void GlobalPool::ForgetSlots() {
    Release();
    _slots.Clear();
}

void GlobalPool::Setup() {
    if (_instance == nullptr) {
        Platform::Debug::LogError("GlobalPool.Setup: no global pool in the scene");
        return;
    }
    // Taken before Release, which sets _instance to null; the pointer is then put back from it.
    GlobalPool& self = *_instance;
    Release();  // a second set-up replaces the first
    _instance = &self;
    TargetMarker = self.TargetMarkerTemplate;
    InputMarker = self.InputMarkerTemplate;
    if (self._authored.size() < _slots.Size()) self._authored.resize(_slots.Size());

    // The effects a slot's template brings along join the authored effects for this set-up only.
    std::vector<Scene::ScenePooledObject> effects = self._pooledGFXs;
    for (std::size_t i = 0; i < _slots.Size(); ++i) {
        const Scene::ScenePooledObject& authored = self._authored[i];
        _slots[i].Make(authored);
        if (_slots[i].Effects != nullptr && authored.Template.Get() != nullptr) {
            _slots[i].Effects(authored.Template.Get(), authored.PoolCapacity, effects);
        }
    }
    // Built after the loop because slots append to the list. If an effect is authored at 5 and a
    // slot adds the same key at 10, the later entry wins and the pool has 10.
    self._gfxPools = BuildEffectPools(effects);

    Gfx::IGfxPool::SetDefault(&self);
}

void GlobalPool::Release() {
    InputMarker.Reset();
    TargetMarker.Reset();
    if (_instance != nullptr) ReleaseEffectPools(_instance->_gfxPools);
    for (auto it = _slots.rbegin(); it != _slots.rend(); ++it) it->Drop();
    _instance = nullptr;
    Gfx::IGfxPool::SetDefault(nullptr);
}

}  // namespace Corvane::Gameplay::Pool
