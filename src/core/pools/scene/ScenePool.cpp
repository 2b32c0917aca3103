#include "core/pools/scene/ScenePool.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/Global.h"
#include "core/collections/ITypeIdentifier.h"
#include "core/pools/scene/IBakeable.h"
#include "core/pools/specifics/DefaultPoolableIdentifier.h"
#include "core/pools/specifics/DefaultPoolableReseter.h"
#include "core/pools/specifics/DefaultPoolableSetuper.h"
#include "core/pools/specifics/PoolableGFXHandlerInstantiator.h"
#include "core/pools/specifics/SetupableSceneObjectInstantiator.h"
#include "level/flow/ArcExplosiveProjectile.h"
#include "level/flow/ArcSeekerProjectile.h"
#include "level/flow/LevelConfig.h"
#include "level/flow/LineProjectile.h"
#include "level/flow/SeekerProjectile.h"
#include "level/flow/SpawnPoint.h"
#include "level/presentation/EntityHealthBar.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/Tracker.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "units/core/Entity.h"
#include "units/core/SoundGroup.h"
#include "units/core/placeables/BaitTotem.h"
#include "units/core/placeables/Bomb.h"
#include "units/core/placeables/ExplosiveFigure.h"
#include "units/core/placeables/OrbHolder.h"

namespace Corvane::Gameplay::Pool::Scene {

using Platform::GameObject;

namespace {

// The key of a template: the UniqueId of its first ITypeIdentifier, or nothing.
bool TemplateUniqueId(const GameObject* templateObject, int32_t& uniqueId) {
    if (templateObject == nullptr) return false;
    const auto* identifier = templateObject->GetComponent<Utils::ITypeIdentifier>();
    if (identifier == nullptr) return false;
    uniqueId = identifier->UniqueId();
    return true;
}

template <class C>
GameObject* TemplateOf(C* component) {
    return component != nullptr ? component->GetGameObject() : nullptr;
}

}  // namespace

ScenePool::~ScenePool() {
    if (_instance == this) _instance = nullptr;
}

void ScenePool::Awake() { _instance = this; }

void ScenePool::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

// ---------------------------------------------------------------------------------------------- life

void ScenePool::Setup() {
    if (_instance == nullptr) {
        Platform::Debug::LogError("ScenePool.Setup: no scene pool in the scene");
        return;
    }
    ReleaseTables();
    ScenePool& self = *_instance;
    const auto* levelConfig = self.GetGameObject()->GetComponent<Level::LevelConfig>();
    self.MaxEntities = levelConfig != nullptr ? levelConfig->MaxEnemiesAlive : 20;
    _awaken = true;
    _amountObjectsInstantiated =
        std::make_unique<Collections::CVCollection<int32_t>>(static_cast<int32_t>(self._pooledGFXs.size()));

    BuildTable(GFXPools, self._pooledGFXs, &AddPoolableGfxToPool);
    BuildTable(EntityPools, self._pooledEntities, &AddEntityToPool);
    BuildTable(SeekerProjectilesPool, self._pooledSeekerProjectiles, &AddSeekerProjectileToPool);
    BuildTable(ArcSeekerProjectilesPool, self._pooledArcSeekerProjectiles, &AddArcSeekerProjectileToPool);
    BuildTable(LineProjectilesPool, self._lineProjectiles, &AddLineProjectileToPool);
    BuildTable(ArcExplosiveProjectilesPool, self._pooledArcExplosiveProjectiles,
               &AddArcExplodeOnLocationProjectileToPool);
    BuildTable(BombPool, self._bombList, &AddBombToPool);
    BuildTable(ExplosiveFiguresPool, self._explosiveFiguresList, &AddExplosiveFigureToPool);
    BuildTable(BaitTotemPool, self._baitTotemList, &AddBaitTotemToPool);
    BuildTable(OrbHolderPool, self._orbHolderList, &AddOrbHolderToPool);
    BuildTable(HealthBarPools, self._healthBars, &AddHealthBarToPool);
    BuildTable(TrackerPools, self._trackers, &AddTrackerToPool);
    ModelsPool = std::make_unique<PoolTable<Multiplayer::MultiplayerModelInfo>>(1);

    const auto soundTableSize = static_cast<int32_t>(self._sounds.size()) + 5;
    _soundGroupFreeInstances =
        std::make_unique<Collections::CVCollection<Platform::ObjectRef<GameObject>>>(soundTableSize);
    SoundGroups = std::make_unique<Collections::CVCollection<Unit::SoundGroup*>>(soundTableSize);
    for (const auto& sound : self._sounds) {
        if (Unit::SoundGroup* group = sound.Get()) AddSoundGroup(group);
    }
}

template <class T>
void ScenePool::BuildTable(std::unique_ptr<PoolTable<T>>& table, const std::vector<ScenePooledObject>& list,
                           void (*add)(GameObject*, int32_t, int32_t)) {
    table = std::make_unique<PoolTable<T>>(static_cast<int32_t>(list.size()));
    for (const ScenePooledObject& entry : list) {
        GameObject* templateObject = entry.Template.Get();
        int32_t uniqueId = 0;
        if (!TemplateUniqueId(templateObject, uniqueId)) {
            Platform::Debug::LogError("ScenePool.Setup: a baked template is missing or has no unique id; skipped");
            continue;
        }
        add(templateObject, uniqueId, _instance->InitialPoolSize(entry.PoolCapacity));
    }
}

void ScenePool::Release() {
    ReleaseTables();
    _instance = nullptr;
    // Not playing any more: later adds must not reach tables that are gone.
    _awaken = false;
}

void ScenePool::ReleaseTables() {
    ReleasePool(GFXPools);
    ReleasePool(EntityPools);
    ReleasePool(SeekerProjectilesPool);
    ReleasePool(ArcSeekerProjectilesPool);
    ReleasePool(LineProjectilesPool);
    ReleasePool(ArcExplosiveProjectilesPool);
    ReleasePool(BombPool);
    ReleasePool(ExplosiveFiguresPool);
    ReleasePool(BaitTotemPool);
    ReleasePool(OrbHolderPool);
    ReleasePool(HealthBarPools);
    ReleasePool(TrackerPools);
    ReleasePool(ModelsPool);
    if (SoundGroups) SoundGroups->Clear();
    SoundGroups.reset();
    if (_amountObjectsInstantiated) _amountObjectsInstantiated->Clear();
    _amountObjectsInstantiated.reset();
    _soundGroupFreeInstances.reset();
}

template <class T>
void ScenePool::ReleasePool(std::unique_ptr<PoolTable<T>>& pools) {
    if (!pools) return;
    pools->StartIterator();
    while (pools->Next()) {
        CVPool<T>* pool = pools->Current();
        pool->Release();
        delete pool;
    }
    pools->Clear();
    pools.reset();
}

// ------------------------------------------------------------------------------------------ baking

void ScenePool::BakeObjectPools() {
    _instance = this;
    _awaken = false;
    for (auto* list : {&_pooledGFXs, &_pooledEntities, &_pooledSeekerProjectiles, &_pooledArcSeekerProjectiles,
                       &_lineProjectiles, &_pooledArcExplosiveProjectiles, &_bombList, &_explosiveFiguresList,
                       &_baitTotemList, &_orbHolderList, &_healthBars, &_trackers}) {
        list->clear();
    }
    _sounds.clear();
    for (Level::SpawnPoint* spawnPoint : GetGameObject()->GetComponentsInChildren<Level::SpawnPoint>(true)) {
        if (spawnPoint->MinionSpawnPointOption != nullptr) continue;
        Unit::Entity* toSpawn = spawnPoint->BaseConfig.ToSpawn;
        if (toSpawn == nullptr) continue;
        if (auto* bakeable = toSpawn->GetGameObject()->GetComponent<IBakeable>()) bakeable->Bake();
    }
}

int32_t ScenePool::InitialPoolSize(int32_t capacity) const {
    if (Global::GraphicsQuality != Gfx::GraphicsQuality::Low) return capacity;
    const int32_t free = std::max(MaxEntities - capacity, 0);
    const float fraction = MaxEntities > 0 ? static_cast<float>(free) / static_cast<float>(MaxEntities) : 0.0f;
    const float size = static_cast<float>(capacity) * (0.25f + 0.75f * fraction);
    return Platform::Mathf::FloatToInt<int32_t>(std::ceil(size));
}

void ScenePool::UpdateOrCreateScenePoolable(GameObject* templateObject, int32_t uniqueId,
                                            std::vector<ScenePooledObject>& list, int32_t quantity) {
    for (ScenePooledObject& entry : list) {
        int32_t entryId = 0;
        if (TemplateUniqueId(entry.Template.Get(), entryId) && entryId == uniqueId) {
            entry.PoolCapacity += quantity;
            return;
        }
    }
    list.push_back(ScenePooledObject{Platform::ObjectRef<GameObject>(templateObject), quantity});
}

void ScenePool::UpdateOrCreateSoundGroupCache(Unit::SoundGroup* sound,
                                              std::vector<Platform::ObjectRef<Unit::SoundGroup>>& list) {
    for (const auto& entry : list) {
        const Unit::SoundGroup* group = entry.Get();
        if (group != nullptr && group->UniqueId() == sound->UniqueId()) return;
    }
    list.emplace_back(sound);
}

// ------------------------------------------------------------------------------------------- adding

namespace {

// The bake-or-add step shared by every kind: while playing into the live pool, at bake time into the
// baked list of the current scene pool.
template <class C>
void AddKind(C* object, int32_t quantity, void (*addToPool)(GameObject*, int32_t, int32_t),
             std::vector<ScenePooledObject> ScenePool::*list) {
    if (object == nullptr) return;
    if (ScenePool::_awaken) {
        addToPool(TemplateOf(object), object->UniqueId(), quantity);
    } else if (ScenePool::_instance != nullptr) {
        ScenePool::UpdateOrCreateScenePoolable(TemplateOf(object), object->UniqueId(), ScenePool::_instance->*list,
                                               quantity);
    }
}

}  // namespace

void ScenePool::AddGFXToBeBaked(Gfx::PoolableGFXHandler* poolableGfx, int32_t quantity) {
    AddKind(poolableGfx, quantity, &AddPoolableGfxToPool, &ScenePool::_pooledGFXs);
}

void ScenePool::AddEntityToBeBaked(Unit::Entity* entity, int32_t quantity) {
    AddKind(entity, quantity, &AddEntityToPool, &ScenePool::_pooledEntities);
}

void ScenePool::AddSeekerProjectileToBeBaked(Level::SeekerProjectile* projectile, int32_t quantity) {
    if (projectile == nullptr) return;
    AddKind(projectile, quantity, &AddSeekerProjectileToPool, &ScenePool::_pooledSeekerProjectiles);
    AddGFXToBeBaked(projectile->DestroyGfx, quantity);
}

void ScenePool::AddArcSeekerProjectileToBeBaked(Level::ArcSeekerProjectile* projectile, int32_t quantity) {
    if (projectile == nullptr) return;
    AddKind(projectile, quantity, &AddArcSeekerProjectileToPool, &ScenePool::_pooledArcSeekerProjectiles);
    AddGFXToBeBaked(projectile->DestroyGfx, quantity);
}

void ScenePool::AddLineProjectileToBeBaked(Level::LineProjectile* projectile, int32_t quantity) {
    if (projectile == nullptr) return;
    AddKind(projectile, quantity, &AddLineProjectileToPool, &ScenePool::_lineProjectiles);
    AddGFXToBeBaked(projectile->ExplosionGfx, quantity);
}

void ScenePool::AddArcExplodeOnTargetProjectileToBeBaked(Level::ArcExplosiveProjectile* projectile,
                                                         int32_t quantity) {
    if (projectile == nullptr) return;
    AddKind(projectile, quantity, &AddArcExplodeOnLocationProjectileToPool,
            &ScenePool::_pooledArcExplosiveProjectiles);
    AddGFXToBeBaked(projectile->ExplosionGfx, quantity);
}

void ScenePool::AddBombToBeBaked(Placeables::Bomb* bomb, int32_t quantity) {
    if (bomb == nullptr) return;
    AddKind(bomb, quantity, &AddBombToPool, &ScenePool::_bombList);
    AddGFXToBeBaked(bomb->TriggerGFX, quantity);
    AddGFXToBeBaked(bomb->ExplosionGFX, quantity);
}

void ScenePool::AddExplosiveFigureToBeBaked(Placeables::ExplosiveFigure* figure, int32_t quantity) {
    if (figure == nullptr) return;
    AddKind(figure, quantity, &AddExplosiveFigureToPool, &ScenePool::_explosiveFiguresList);
    AddGFXToBeBaked(figure->TriggerGFX, quantity);
    AddGFXToBeBaked(figure->ExplosionGFX, quantity);
}

void ScenePool::AddBaitTotemToBeBaked(Placeables::BaitTotem* totem, int32_t quantity) {
    AddKind(totem, quantity, &AddBaitTotemToPool, &ScenePool::_baitTotemList);
}

void ScenePool::AddOrbHolderToBeBaked(Placeables::OrbHolder* orbHolder, int32_t quantity) {
    if (orbHolder == nullptr) return;
    AddKind(orbHolder, quantity, &AddOrbHolderToPool, &ScenePool::_orbHolderList);
    AddGFXToBeBaked(orbHolder->ExplosionGFX, quantity);
}

void ScenePool::AddHealthBarToBeBaked(UI::InGame::HealthBar::EntityHealthBar* healthBar) {
    AddKind(healthBar, 1, &AddHealthBarToPool, &ScenePool::_healthBars);
}

void ScenePool::AddTrackerToBeBaked(UI::InGame::Trackers::Tracker* tracker, int32_t quantity) {
    AddKind(tracker, quantity, &AddTrackerToPool, &ScenePool::_trackers);
}

void ScenePool::AddModelToBeBaked(Multiplayer::MultiplayerModelInfo* model, int32_t quantity) {
    if (model == nullptr || !_awaken) return;
    AddModelToPool(TemplateOf(model), model->UniqueId(), quantity);
}

void ScenePool::AddSoundGroupToBeBaked(Unit::SoundGroup* sound) {
    if (sound == nullptr) return;
    if (_awaken) {
        AddSoundGroup(sound);
    } else if (_instance != nullptr) {
        UpdateOrCreateSoundGroupCache(sound, _instance->_sounds);
    }
}

void ScenePool::AddPoolableGfxToPool(GameObject* templateObject, int32_t uniqueId, int32_t capacity) {
    if (!GFXPools || templateObject == nullptr) return;
    const auto* handler = templateObject->GetComponent<Gfx::PoolableGFXHandler>();
    if (handler == nullptr) {
        Platform::Debug::LogError("ScenePool: effect template " + std::to_string(uniqueId) +
                                  " has no PoolableGFXHandler");
        return;
    }
    // Not made at all at this quality.
    if (!Gfx::ContainsQuality(handler->PossibleQualities, Global::GraphicsQuality)) return;
    if (CVPool<Gfx::PoolableGFXHandler>* pool = GFXPools->Item(uniqueId)) {
        pool->EnsureCapacity(capacity + pool->Capacity);
        _amountObjectsInstantiated->Add(uniqueId, _amountObjectsInstantiated->Item(uniqueId) + capacity);
        return;
    }
    auto* pool = new CVPool<Gfx::PoolableGFXHandler>();
    GFXPools->Add(uniqueId, pool);
    pool->WarmUp(std::make_shared<Specifics::PoolableGFXHandlerInstantiator>(templateObject),
                 std::make_shared<Specifics::DefaultPoolableSetuper<Gfx::PoolableGFXHandler>>(),
                 std::make_shared<Specifics::DefaultPoolableReseter<Gfx::PoolableGFXHandler>>(),
                 std::make_shared<Specifics::DefaultPoolableIdentifier<Gfx::PoolableGFXHandler>>(), capacity);
    if (!_amountObjectsInstantiated->Contains(uniqueId)) _amountObjectsInstantiated->Add(uniqueId, capacity);
}

template <class T>
void ScenePool::AddToPool(PoolTable<T>* pools, GameObject* templateObject, int32_t uniqueId, int32_t capacity) {
    if (pools == nullptr || templateObject == nullptr) return;
    if (CVPool<T>* pool = pools->Item(uniqueId)) {
        pool->EnsureCapacity(capacity + pool->Capacity);
        _amountObjectsInstantiated->Add(uniqueId, _amountObjectsInstantiated->Item(uniqueId) + capacity);
        return;
    }
    auto* pool = new CVPool<T>();
    pools->Add(uniqueId, pool);
    pool->WarmUp(std::make_shared<Specifics::SetupableSceneObjectInstantiator<T>>(templateObject), nullptr, nullptr,
                 std::make_shared<Specifics::DefaultPoolableIdentifier<T>>(), capacity);
    _amountObjectsInstantiated->Add(uniqueId, capacity);
}

void ScenePool::AddEntityToPool(GameObject* t, int32_t uniqueId, int32_t capacity) {
    AddToPool(EntityPools.get(), t, uniqueId, capacity);
}
void ScenePool::AddSeekerProjectileToPool(GameObject* t, int32_t uniqueId, int32_t capacity) {
    AddToPool(SeekerProjectilesPool.get(), t, uniqueId, capacity);
}
void ScenePool::AddArcSeekerProjectileToPool(GameObject* t, int32_t uniqueId, int32_t capacity) {
    AddToPool(ArcSeekerProjectilesPool.get(), t, uniqueId, capacity);
}
void ScenePool::AddLineProjectileToPool(GameObject* t, int32_t uniqueId, int32_t capacity) {
    AddToPool(LineProjectilesPool.get(), t, uniqueId, capacity);
}
void ScenePool::AddArcExplodeOnLocationProjectileToPool(GameObject* t, int32_t uniqueId, int32_t capacity) {
    AddToPool(ArcExplosiveProjectilesPool.get(), t, uniqueId, capacity);
}
void ScenePool::AddBombToPool(GameObject* t, int32_t uniqueId, int32_t capacity) {
    AddToPool(BombPool.get(), t, uniqueId, capacity);
}
void ScenePool::AddExplosiveFigureToPool(GameObject* t, int32_t uniqueId, int32_t capacity) {
    AddToPool(ExplosiveFiguresPool.get(), t, uniqueId, capacity);
}
void ScenePool::AddBaitTotemToPool(GameObject* t, int32_t uniqueId, int32_t capacity) {
    AddToPool(BaitTotemPool.get(), t, uniqueId, capacity);
}
void ScenePool::AddOrbHolderToPool(GameObject* t, int32_t uniqueId, int32_t capacity) {
    AddToPool(OrbHolderPool.get(), t, uniqueId, capacity);
}
void ScenePool::AddHealthBarToPool(GameObject* t, int32_t uniqueId, int32_t capacity) {
    AddToPool(HealthBarPools.get(), t, uniqueId, capacity);
}
void ScenePool::AddTrackerToPool(GameObject* t, int32_t uniqueId, int32_t capacity) {
    AddToPool(TrackerPools.get(), t, uniqueId, capacity);
}
void ScenePool::AddModelToPool(GameObject* t, int32_t uniqueId, int32_t capacity) {
    AddToPool(ModelsPool.get(), t, uniqueId, capacity);
}

// ------------------------------------------------------------------------------------------ removing

template <class T>
void ScenePool::RemoveFromPool(PoolTable<T>* pools, int32_t uniqueId, int32_t quantity) {
    CVPool<T>* pool = pools->Item(uniqueId);
    // Only free instances can go; a request beyond them destroys what is free.
    for (int32_t i = 0; i < quantity; ++i) {
        T* instance = pool->RemoveInstance();
        if (instance == nullptr) break;
        Platform::Object::Destroy(instance->GetGameObject());
    }
    DecreasesObjectInstantiatedAmount(pools, uniqueId, quantity);
}

template <class T>
void ScenePool::DecreasesObjectInstantiatedAmount(PoolTable<T>* pools, int32_t uniqueId, int32_t quantity) {
    const int32_t count = _amountObjectsInstantiated->Item(uniqueId) - quantity;
    if (count >= 1) {
        _amountObjectsInstantiated->Add(uniqueId, count);
        return;
    }
    if (CVPool<T>* pool = pools->Item(uniqueId)) {
        pool->Release();
        delete pool;
    }
    pools->Remove(uniqueId);
    _amountObjectsInstantiated->Remove(uniqueId);
}

namespace {

template <class T>
bool CanRemove(ScenePool::PoolTable<T>* pools, int32_t uniqueId) {
    return ScenePool::_awaken && ScenePool::CanRemoveObjectFromPool && pools != nullptr && pools->Contains(uniqueId);
}

}  // namespace

void ScenePool::RemoveGfxToPool(Gfx::PoolableGFXHandler* poolableGfx, int32_t quantity) {
    if (poolableGfx == nullptr || !CanRemove(GFXPools.get(), poolableGfx->UniqueId())) return;
    RemoveFromPool(GFXPools.get(), poolableGfx->UniqueId(), quantity);
}

void ScenePool::RemoveEntity(Unit::Entity* entity, int32_t quantity) {
    if (entity == nullptr || !CanRemove(EntityPools.get(), entity->UniqueId())) return;
    RemoveFromPool(EntityPools.get(), entity->UniqueId(), quantity);
}

void ScenePool::RemoveSeekerProjectile(Level::SeekerProjectile* projectile, int32_t quantity) {
    if (projectile == nullptr || !CanRemove(SeekerProjectilesPool.get(), projectile->UniqueId())) return;
    RemoveGfxToPool(projectile->DestroyGfx, quantity);
    RemoveFromPool(SeekerProjectilesPool.get(), projectile->UniqueId(), quantity);
}

void ScenePool::RemoveArcSeekerProjectile(Level::ArcSeekerProjectile* projectile, int32_t quantity) {
    if (projectile == nullptr || !CanRemove(ArcSeekerProjectilesPool.get(), projectile->UniqueId())) return;
    RemoveGfxToPool(projectile->DestroyGfx, quantity);
    RemoveFromPool(ArcSeekerProjectilesPool.get(), projectile->UniqueId(), quantity);
}

void ScenePool::RemoveLineProjectile(Level::LineProjectile* projectile, int32_t quantity) {
    if (projectile == nullptr || !CanRemove(LineProjectilesPool.get(), projectile->UniqueId())) return;
    RemoveGfxToPool(projectile->ExplosionGfx, quantity);
    RemoveFromPool(LineProjectilesPool.get(), projectile->UniqueId(), quantity);
}

void ScenePool::RemoveArcExplodeOnTarget(Level::ArcExplosiveProjectile* projectile, int32_t quantity) {
    if (projectile == nullptr || !CanRemove(ArcExplosiveProjectilesPool.get(), projectile->UniqueId())) return;
    RemoveGfxToPool(projectile->ExplosionGfx, quantity);
    RemoveFromPool(ArcExplosiveProjectilesPool.get(), projectile->UniqueId(), quantity);
}

void ScenePool::RemoveBomb(Placeables::Bomb* bomb, int32_t quantity) {
    if (bomb == nullptr || !CanRemove(BombPool.get(), bomb->UniqueId())) return;
    RemoveGfxToPool(bomb->TriggerGFX, quantity);
    RemoveGfxToPool(bomb->ExplosionGFX, quantity);
    RemoveFromPool(BombPool.get(), bomb->UniqueId(), quantity);
}

void ScenePool::RemoveExplosiveFigure(Placeables::ExplosiveFigure* figure, int32_t quantity) {
    if (figure == nullptr || !CanRemove(ExplosiveFiguresPool.get(), figure->UniqueId())) return;
    RemoveGfxToPool(figure->TriggerGFX, quantity);
    RemoveGfxToPool(figure->ExplosionGFX, quantity);
    RemoveFromPool(ExplosiveFiguresPool.get(), figure->UniqueId(), quantity);
}

void ScenePool::RemoveModel(int32_t uniqueId, int32_t quantity) {
    if (!CanRemove(ModelsPool.get(), uniqueId)) return;
    RemoveFromPool(ModelsPool.get(), uniqueId, quantity);
}

// -------------------------------------------------------------------------------------- sound groups

void ScenePool::AddSoundGroup(Unit::SoundGroup* soundGroup) {
    if (soundGroup == nullptr || !SoundGroups) return;
    const int32_t uniqueId = soundGroup->UniqueId();
    _amountObjectsInstantiated->Add(uniqueId, _amountObjectsInstantiated->Item(uniqueId) + 1);
    if (SoundGroups->Contains(uniqueId)) return;
    GameObject* clone = Platform::Object::Instantiate(soundGroup->GetGameObject());
    _soundGroupFreeInstances->Add(uniqueId, Platform::ObjectRef<GameObject>(clone));
    SoundGroups->Add(uniqueId, soundGroup);
}

void ScenePool::RemoveSoundGroup(Unit::SoundGroup* soundGroup) {
    if (soundGroup == nullptr || !_awaken || !SoundGroups) return;
    const int32_t uniqueId = soundGroup->UniqueId();
    if (!SoundGroups->Contains(uniqueId)) return;
    const int32_t count = _amountObjectsInstantiated->Item(uniqueId) - 1;
    if (count >= 1) {
        _amountObjectsInstantiated->Add(uniqueId, count);
        return;
    }
    _amountObjectsInstantiated->Remove(uniqueId);
    if (GameObject* clone = _soundGroupFreeInstances->Item(uniqueId).Get()) Platform::Object::Destroy(clone);
    SoundGroups->Remove(uniqueId);
    _soundGroupFreeInstances->Remove(uniqueId);
}

}  // namespace Corvane::Gameplay::Pool::Scene
