#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/pools/CVPool.h"
#include "core/pools/EffectPools.h"
#include "core/pools/scene/ScenePooledObject.h"
#include "level/presentation/IGfxPool.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Level {
class LootHolder;
}
namespace Corvane::Gameplay::Gizmos {
class LineGizmo;
class FillingLineGizmo;
class GaugeGizmo;
class FillingGaugeGizmo;
}  // namespace Corvane::Gameplay::Gizmos

namespace Corvane::Gameplay::Pool {

// The pools of a level, tutorial or battle scene that do not depend on its spawn points: loot pickups
// and their two effects, the effects listed here, the ground gizmos of allies and enemies, and the
// marker templates. Set up before the scene pools; it becomes the effect players' default pool.
class GlobalPool : public Platform::Component, public Gfx::IGfxPool {
public:
    // Authored.
    Platform::ObjectRef<Level::LootHolder> LootTemplate;
    int32_t LootCapacity = 0;
    Platform::ObjectRef<Platform::GameObject> InputMarkerTemplate;
    Platform::ObjectRef<Platform::GameObject> TargetMarkerTemplate;
    std::vector<Scene::ScenePooledObject> _pooledGFXs;
    Scene::ScenePooledObject AllyLineGizmo;
    Scene::ScenePooledObject AllyFillingLineGizmo;
    Scene::ScenePooledObject AllyGaugeGizmo;
    Scene::ScenePooledObject AllyFillingGaugeGizmo;
    Scene::ScenePooledObject EnemyLineGizmo;
    Scene::ScenePooledObject EnemyFillingLineGizmo;
    Scene::ScenePooledObject EnemyGaugeGizmo;
    Scene::ScenePooledObject EnemyFillingGaugeGizmo;

    static inline GlobalPool* _instance = nullptr;
    static inline std::unique_ptr<CVPool<Level::LootHolder>> LootHolderPool;
    static inline Platform::ObjectRef<Platform::GameObject> InputMarker;
    static inline Platform::ObjectRef<Platform::GameObject> TargetMarker;
    static inline std::unique_ptr<CVPool<Gizmos::LineGizmo>> AllyLineGizmoPool;
    static inline std::unique_ptr<CVPool<Gizmos::FillingLineGizmo>> AllyFillingLineGizmoPool;
    static inline std::unique_ptr<CVPool<Gizmos::GaugeGizmo>> AllyGaugeGizmoPool;
    static inline std::unique_ptr<CVPool<Gizmos::FillingGaugeGizmo>> AllyFillingGaugeGizmoPool;
    static inline std::unique_ptr<CVPool<Gizmos::LineGizmo>> EnemyLineGizmoPool;
    static inline std::unique_ptr<CVPool<Gizmos::FillingLineGizmo>> EnemyFillingLineGizmoPool;
    static inline std::unique_ptr<CVPool<Gizmos::GaugeGizmo>> EnemyGaugeGizmoPool;
    static inline std::unique_ptr<CVPool<Gizmos::FillingGaugeGizmo>> EnemyFillingGaugeGizmoPool;

    GlobalPool() = default;
    // A clone keeps the authored settings; the pools are the live component's.
    GlobalPool(const GlobalPool& other);
    ~GlobalPool() override;

    void Awake() override;
    void OnDestroy() override;

    static void Setup();
    static void Release();

    EffectPoolTable* GfxPool() override { return _gfxPools.get(); }

    // Loot and gizmo pools: set-up clones, switched off again when they come back.
    template <class T>
    static void SetupPool(CVPool<T>& pool, Platform::GameObject* templateObject, int32_t capacity);

private:
    void ReleaseOwnEffectPools();

    std::unique_ptr<EffectPoolTable> _gfxPools;
};

}  // namespace Corvane::Gameplay::Pool
