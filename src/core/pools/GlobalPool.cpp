#include "core/pools/GlobalPool.h"

#include "core/pools/specifics/ComponentReseter.h"
#include "core/pools/specifics/DefaultPoolableIdentifier.h"
#include "core/pools/specifics/SetupableSceneObjectInstantiator.h"
#include "level/flow/LootHolder.h"
#include "level/presentation/FillingGaugeGizmo.h"
#include "level/presentation/FillingLineGizmo.h"
#include "level/presentation/GaugeGizmo.h"
#include "level/presentation/GfxUtil.h"
#include "level/presentation/LineGizmo.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Pool {

namespace {

template <class T>
void MakeGizmoPool(std::unique_ptr<CVPool<T>>& pool, const Scene::ScenePooledObject& entry) {
    pool = std::make_unique<CVPool<T>>();
    GlobalPool::SetupPool(*pool, entry.Template.Get(), entry.PoolCapacity);
}

template <class T>
void DropPool(std::unique_ptr<CVPool<T>>& pool) {
    if (pool) pool->Release();
    pool.reset();
}

}  // namespace

GlobalPool::GlobalPool(const GlobalPool& other)
    : Platform::Component(other), Gfx::IGfxPool(other), LootTemplate(other.LootTemplate),
      LootCapacity(other.LootCapacity), InputMarkerTemplate(other.InputMarkerTemplate),
      TargetMarkerTemplate(other.TargetMarkerTemplate), _pooledGFXs(other._pooledGFXs),
      AllyLineGizmo(other.AllyLineGizmo), AllyFillingLineGizmo(other.AllyFillingLineGizmo),
      AllyGaugeGizmo(other.AllyGaugeGizmo), AllyFillingGaugeGizmo(other.AllyFillingGaugeGizmo),
      EnemyLineGizmo(other.EnemyLineGizmo), EnemyFillingLineGizmo(other.EnemyFillingLineGizmo),
      EnemyGaugeGizmo(other.EnemyGaugeGizmo), EnemyFillingGaugeGizmo(other.EnemyFillingGaugeGizmo) {}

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
    if (Gfx::GfxUtil::DefaultPool() == this) Gfx::GfxUtil::UnsetDefaultPool();
}

template <class T>
void GlobalPool::SetupPool(CVPool<T>& pool, Platform::GameObject* templateObject, int32_t capacity) {
    pool.WarmUp(std::make_shared<Specifics::SetupableSceneObjectInstantiator<T>>(templateObject), nullptr,
                std::make_shared<Specifics::ComponentReseter<T>>(),
                std::make_shared<Specifics::DefaultPoolableIdentifier<T>>(), capacity);
}

void GlobalPool::Setup() {
    if (_instance == nullptr) {
        Platform::Debug::LogError("GlobalPool.Setup: no global pool in the scene");
        return;
    }
    GlobalPool& self = *_instance;
    Release();  // a second set-up replaces the first
    _instance = &self;
    TargetMarker = self.TargetMarkerTemplate;
    InputMarker = self.InputMarkerTemplate;

    Level::LootHolder* loot = self.LootTemplate.Get();
    LootHolderPool = std::make_unique<CVPool<Level::LootHolder>>();
    SetupPool(*LootHolderPool, loot != nullptr ? loot->GetGameObject() : nullptr, self.LootCapacity);

    // The loot effects join the authored effects for this set-up only.
    std::vector<Scene::ScenePooledObject> effects = self._pooledGFXs;
    if (loot != nullptr) {
        for (Gfx::PoolableGFXHandler* effect : {loot->LootGfxReference, loot->SpawnGfxReference}) {
            if (effect == nullptr) continue;
            effects.push_back(Scene::ScenePooledObject{Platform::ObjectRef<Platform::GameObject>(effect->GetGameObject()),
                                                       self.LootCapacity});
        }
    }
    self._gfxPools = BuildEffectPools(effects);

    MakeGizmoPool(AllyGaugeGizmoPool, self.AllyGaugeGizmo);
    MakeGizmoPool(AllyFillingGaugeGizmoPool, self.AllyFillingGaugeGizmo);
    MakeGizmoPool(AllyLineGizmoPool, self.AllyLineGizmo);
    MakeGizmoPool(AllyFillingLineGizmoPool, self.AllyFillingLineGizmo);
    MakeGizmoPool(EnemyGaugeGizmoPool, self.EnemyGaugeGizmo);
    MakeGizmoPool(EnemyFillingGaugeGizmoPool, self.EnemyFillingGaugeGizmo);
    MakeGizmoPool(EnemyLineGizmoPool, self.EnemyLineGizmo);
    MakeGizmoPool(EnemyFillingLineGizmoPool, self.EnemyFillingLineGizmo);

    Gfx::GfxUtil::SetDefaultPool(&self);
}

void GlobalPool::Release() {
    InputMarker.Reset();
    TargetMarker.Reset();
    if (_instance != nullptr) ReleaseEffectPools(_instance->_gfxPools);
    DropPool(AllyGaugeGizmoPool);
    DropPool(AllyFillingGaugeGizmoPool);
    DropPool(AllyLineGizmoPool);
    DropPool(AllyFillingLineGizmoPool);
    DropPool(EnemyGaugeGizmoPool);
    DropPool(EnemyFillingGaugeGizmoPool);
    DropPool(EnemyLineGizmoPool);
    DropPool(EnemyFillingLineGizmoPool);
    DropPool(LootHolderPool);
    _instance = nullptr;
    Gfx::GfxUtil::UnsetDefaultPool();
}

}  // namespace Corvane::Gameplay::Pool
