#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/pools/CVPool.h"
#include "core/pools/EffectPools.h"
#include "core/pools/IGfxPool.h"
#include "core/pools/scene/ScenePooledObject.h"
#include "core/pools/specifics/ComponentReseter.h"
#include "core/pools/specifics/DefaultPoolableIdentifier.h"
#include "core/pools/specifics/SetupableSceneObjectInstantiator.h"
#include "core/registry/TypeRegistry.h"
#include "core/registry/TypeSlots.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Pool {

// The pools of a level, tutorial or battle scene that do not depend on its spawn points: the effects
// listed here, one pool per registered slot (the loot pickups, the ground gizmos of allies and
// enemies) and the marker templates. Set up before the scene pools; it becomes the effect players'
// default pool.
//
// A slot is a key struct declared beside the pooled type: `using Kind = T;` names the component it
// pools, and an optional `static void Effects(Platform::GameObject* templateObject, int32_t capacity,
// std::vector<Scene::ScenePooledObject>& effects)` adds the effects its template brings along (for
// this set-up only). The composition root registers the slots, in the order Setup makes them.
class GlobalPool : public Platform::Component, public Gfx::IGfxPool {
public:
    // Authored.
    Platform::ObjectRef<Platform::GameObject> InputMarkerTemplate;
    Platform::ObjectRef<Platform::GameObject> TargetMarkerTemplate;
    std::vector<Scene::ScenePooledObject> _pooledGFXs;

    static inline GlobalPool* _instance = nullptr;
    static inline Platform::ObjectRef<Platform::GameObject> InputMarker;
    static inline Platform::ObjectRef<Platform::GameObject> TargetMarker;

    GlobalPool() = default;
    // A clone keeps the authored settings; the pools are the live component's.
    GlobalPool(const GlobalPool& other);
    ~GlobalPool() override;

    void Awake() override;
    void OnDestroy() override;

    // A pool slot; a second registration of a type is refused with an error naming it.
    template <class K>
    static bool RegisterSlot();
    // Forgets every slot (tests that build a global pool of their own).
    static void ForgetSlots();

    static void Setup();
    static void Release();

    EffectPoolTable* GfxPool() override { return _gfxPools.get(); }

    // The authored template and size of slot K.
    template <class K>
    Scene::ScenePooledObject& Authored();
    // The live pool of slot K; null before Setup and after Release.
    template <class K>
    static CVPool<typename K::Kind>* Pool() {
        return Live().Get<PoolOf<K>>().get();
    }

    // Loot and gizmo pools: set-up clones, switched off again when they come back.
    template <class T>
    static void SetupPool(CVPool<T>& pool, Platform::GameObject* templateObject, int32_t capacity) {
        pool.WarmUp(std::make_shared<Specifics::SetupableSceneObjectInstantiator<T>>(templateObject), nullptr,
                    std::make_shared<Specifics::ComponentReseter<T>>(),
                    std::make_shared<Specifics::DefaultPoolableIdentifier<T>>(), capacity);
    }

private:
    template <class K>
    struct PoolOf {
        using Slot = CVPool<typename K::Kind>;
    };

    struct SlotEntry {
        std::type_index Key;
        std::string TypeName;
        void (*Make)(const Scene::ScenePooledObject& entry);
        void (*Drop)();
        void (*Effects)(Platform::GameObject* templateObject, int32_t capacity,
                        std::vector<Scene::ScenePooledObject>& effects);
    };

    static bool AddSlot(SlotEntry entry) { return _slots.Add(std::move(entry)); }
    static std::size_t SlotIndex(std::type_index key) { return _slots.IndexOf(key); }
    static Util::TypeSlots& Live();
    void ReleaseOwnEffectPools();

    static inline Util::TypeRegistry<SlotEntry> _slots{"GlobalPool"};

    // Per slot, in registration order.
    std::vector<Scene::ScenePooledObject> _authored;
    std::unique_ptr<EffectPoolTable> _gfxPools;
};

template <class K>
bool GlobalPool::RegisterSlot() {
    using T = typename K::Kind;
    SlotEntry entry{std::type_index(typeid(K)), std::string(Util::TypeNameOf<K>()),
                    [](const Scene::ScenePooledObject& authored) {
                        auto pool = std::make_shared<CVPool<T>>();
                        SetupPool(*pool, authored.Template.Get(), authored.PoolCapacity);
                        Live().Set<PoolOf<K>>(std::move(pool));
                    },
                    [] {
                        if (auto pool = Live().Get<PoolOf<K>>()) pool->Release();
                        Live().Set<PoolOf<K>>(nullptr);
                    },
                    nullptr};
    if constexpr (requires(Platform::GameObject* t, int32_t c, std::vector<Scene::ScenePooledObject>& e) {
                      K::Effects(t, c, e);
                  }) {
        entry.Effects = &K::Effects;
    }
    return AddSlot(std::move(entry));
}

template <class K>
Scene::ScenePooledObject& GlobalPool::Authored() {
    const std::size_t index = SlotIndex(std::type_index(typeid(K)));
    if (index >= _slots.Size()) {
        Platform::Debug::LogError("GlobalPool: " + std::string(Util::TypeNameOf<K>()) + " is not a registered slot");
        static Scene::ScenePooledObject scratch;
        scratch = {};
        return scratch;
    }
    if (_authored.size() < _slots.Size()) _authored.resize(_slots.Size());
    return _authored[index];
}

}  // namespace Corvane::Gameplay::Pool
