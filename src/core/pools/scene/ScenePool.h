#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/collections/CVCollection.h"
#include "core/pools/CVPool.h"
#include "core/pools/scene/ScenePooledObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Gfx {
class PoolableGFXHandler;
}
namespace Corvane::Gameplay::Unit {
class Entity;
class SoundGroup;
}  // namespace Corvane::Gameplay::Unit
namespace Corvane::Gameplay::Level {
class SeekerProjectile;
class ArcSeekerProjectile;
class LineProjectile;
class ArcExplosiveProjectile;
}  // namespace Corvane::Gameplay::Level
namespace Corvane::Gameplay::Placeables {
class Bomb;
class ExplosiveFigure;
class BaitTotem;
class OrbHolder;
}  // namespace Corvane::Gameplay::Placeables
namespace Corvane::Gameplay::UI::InGame::HealthBar {
class EntityHealthBar;
}
namespace Corvane::Gameplay::UI::InGame::Trackers {
class Tracker;
}
namespace Corvane::Multiplayer {
class MultiplayerModelInfo;
}

namespace Corvane::Gameplay::Pool::Scene {

// The pools of one scene: per kind of pooled object a table of pools keyed by the unique id of the
// template each pool clones, plus one live clone of every sound group the scene needs. What a level
// needs is baked ahead of time into lists of (template, count) stored with the level; Setup builds and
// warms one pool per entry. While the scene plays the same add operations go straight to the live
// pools, and the remove operations (only while CanRemoveObjectFromPool is set) destroy surplus objects
// and drop pools nobody needs any more.
//
// The tables own their pools; Release ends them. Pooled scene objects belong to their scene.
class ScenePool : public Platform::Component {
public:
    template <class T>
    using PoolTable = Collections::CVCollection<CVPool<T>*>;

    // The most enemies alive at once; set by Setup.
    int32_t MaxEntities = 0;

    // Baked lists (authored data stored with the level).
    std::vector<ScenePooledObject> _pooledGFXs;
    std::vector<ScenePooledObject> _pooledEntities;
    std::vector<ScenePooledObject> _pooledSeekerProjectiles;
    std::vector<ScenePooledObject> _pooledArcSeekerProjectiles;
    std::vector<ScenePooledObject> _lineProjectiles;
    std::vector<ScenePooledObject> _pooledArcExplosiveProjectiles;
    std::vector<ScenePooledObject> _bombList;
    std::vector<ScenePooledObject> _explosiveFiguresList;
    std::vector<ScenePooledObject> _baitTotemList;
    std::vector<ScenePooledObject> _orbHolderList;
    std::vector<ScenePooledObject> _healthBars;
    std::vector<ScenePooledObject> _trackers;
    std::vector<Platform::ObjectRef<Unit::SoundGroup>> _sounds;

    static inline ScenePool* _instance = nullptr;
    static inline bool _awaken = false;
    static inline bool CanRemoveObjectFromPool = false;

    static inline std::unique_ptr<PoolTable<Gfx::PoolableGFXHandler>> GFXPools;
    static inline std::unique_ptr<PoolTable<Unit::Entity>> EntityPools;
    static inline std::unique_ptr<PoolTable<Level::SeekerProjectile>> SeekerProjectilesPool;
    static inline std::unique_ptr<PoolTable<Level::ArcSeekerProjectile>> ArcSeekerProjectilesPool;
    static inline std::unique_ptr<PoolTable<Level::LineProjectile>> LineProjectilesPool;
    static inline std::unique_ptr<PoolTable<Level::ArcExplosiveProjectile>> ArcExplosiveProjectilesPool;
    static inline std::unique_ptr<PoolTable<Placeables::Bomb>> BombPool;
    static inline std::unique_ptr<PoolTable<Placeables::ExplosiveFigure>> ExplosiveFiguresPool;
    static inline std::unique_ptr<PoolTable<Placeables::BaitTotem>> BaitTotemPool;
    static inline std::unique_ptr<PoolTable<Placeables::OrbHolder>> OrbHolderPool;
    static inline std::unique_ptr<PoolTable<UI::InGame::HealthBar::EntityHealthBar>> HealthBarPools;
    static inline std::unique_ptr<PoolTable<UI::InGame::Trackers::Tracker>> TrackerPools;
    static inline std::unique_ptr<PoolTable<Multiplayer::MultiplayerModelInfo>> ModelsPool;
    static inline std::unique_ptr<Collections::CVCollection<Unit::SoundGroup*>> SoundGroups;
    static inline std::unique_ptr<Collections::CVCollection<Platform::ObjectRef<Platform::GameObject>>>
        _soundGroupFreeInstances;
    static inline std::unique_ptr<Collections::CVCollection<int32_t>> _amountObjectsInstantiated;

    ScenePool() = default;
    // A clone keeps the baked lists; the live state is the scene's.
    ScenePool(const ScenePool&) = default;
    ~ScenePool() override;

    void Awake() override;
    void OnDestroy() override;

    static void Setup();
    static void Release();

    // Authoring time: rebuilds the baked lists from the spawn points under this object.
    void BakeObjectPools();
    int32_t InitialPoolSize(int32_t capacity) const;

    static void AddGFXToBeBaked(Gfx::PoolableGFXHandler* poolableGfx, int32_t quantity);
    static void AddEntityToBeBaked(Unit::Entity* entity, int32_t quantity);
    static void AddSeekerProjectileToBeBaked(Level::SeekerProjectile* projectile, int32_t quantity);
    static void AddArcSeekerProjectileToBeBaked(Level::ArcSeekerProjectile* projectile, int32_t quantity);
    static void AddLineProjectileToBeBaked(Level::LineProjectile* projectile, int32_t quantity);
    static void AddArcExplodeOnTargetProjectileToBeBaked(Level::ArcExplosiveProjectile* projectile, int32_t quantity);
    static void AddBombToBeBaked(Placeables::Bomb* bomb, int32_t quantity);
    static void AddExplosiveFigureToBeBaked(Placeables::ExplosiveFigure* figure, int32_t quantity);
    static void AddBaitTotemToBeBaked(Placeables::BaitTotem* totem, int32_t quantity);
    static void AddOrbHolderToBeBaked(Placeables::OrbHolder* orbHolder, int32_t quantity);
    static void AddHealthBarToBeBaked(UI::InGame::HealthBar::EntityHealthBar* healthBar);
    static void AddTrackerToBeBaked(UI::InGame::Trackers::Tracker* tracker, int32_t quantity);
    static void AddModelToBeBaked(Multiplayer::MultiplayerModelInfo* model, int32_t quantity);
    static void AddSoundGroupToBeBaked(Unit::SoundGroup* sound);

    static void RemoveGfxToPool(Gfx::PoolableGFXHandler* poolableGfx, int32_t quantity);
    static void RemoveEntity(Unit::Entity* entity, int32_t quantity);
    static void RemoveSeekerProjectile(Level::SeekerProjectile* projectile, int32_t quantity);
    static void RemoveArcSeekerProjectile(Level::ArcSeekerProjectile* projectile, int32_t quantity);
    static void RemoveLineProjectile(Level::LineProjectile* projectile, int32_t quantity);
    static void RemoveArcExplodeOnTarget(Level::ArcExplosiveProjectile* projectile, int32_t quantity);
    static void RemoveBomb(Placeables::Bomb* bomb, int32_t quantity);
    static void RemoveExplosiveFigure(Placeables::ExplosiveFigure* figure, int32_t quantity);
    static void RemoveModel(int32_t uniqueId, int32_t quantity);
    static void RemoveSoundGroup(Unit::SoundGroup* soundGroup);

    static void AddPoolableGfxToPool(Platform::GameObject* templateObject, int32_t uniqueId, int32_t capacity);
    static void AddEntityToPool(Platform::GameObject* templateObject, int32_t uniqueId, int32_t capacity);
    static void AddSeekerProjectileToPool(Platform::GameObject* templateObject, int32_t uniqueId, int32_t capacity);
    static void AddArcSeekerProjectileToPool(Platform::GameObject* templateObject, int32_t uniqueId, int32_t capacity);
    static void AddLineProjectileToPool(Platform::GameObject* templateObject, int32_t uniqueId, int32_t capacity);
    static void AddArcExplodeOnLocationProjectileToPool(Platform::GameObject* templateObject, int32_t uniqueId,
                                                        int32_t capacity);
    static void AddBombToPool(Platform::GameObject* templateObject, int32_t uniqueId, int32_t capacity);
    static void AddExplosiveFigureToPool(Platform::GameObject* templateObject, int32_t uniqueId, int32_t capacity);
    static void AddBaitTotemToPool(Platform::GameObject* templateObject, int32_t uniqueId, int32_t capacity);
    static void AddOrbHolderToPool(Platform::GameObject* templateObject, int32_t uniqueId, int32_t capacity);
    static void AddHealthBarToPool(Platform::GameObject* templateObject, int32_t uniqueId, int32_t capacity);
    static void AddTrackerToPool(Platform::GameObject* templateObject, int32_t uniqueId, int32_t capacity);
    static void AddModelToPool(Platform::GameObject* templateObject, int32_t uniqueId, int32_t capacity);

    template <class T>
    static void AddToPool(PoolTable<T>* pools, Platform::GameObject* templateObject, int32_t uniqueId,
                          int32_t capacity);
    template <class T>
    static void DecreasesObjectInstantiatedAmount(PoolTable<T>* pools, int32_t uniqueId, int32_t quantity);
    template <class T>
    static void ReleasePool(std::unique_ptr<PoolTable<T>>& pools);

    static void UpdateOrCreateScenePoolable(Platform::GameObject* templateObject, int32_t uniqueId,
                                            std::vector<ScenePooledObject>& list, int32_t quantity);
    static void UpdateOrCreateSoundGroupCache(Unit::SoundGroup* sound,
                                              std::vector<Platform::ObjectRef<Unit::SoundGroup>>& list);
    static void AddSoundGroup(Unit::SoundGroup* soundGroup);

private:
    template <class T>
    static void RemoveFromPool(PoolTable<T>* pools, int32_t uniqueId, int32_t quantity);
    template <class T>
    static void BuildTable(std::unique_ptr<PoolTable<T>>& table, const std::vector<ScenePooledObject>& list,
                           void (*add)(Platform::GameObject*, int32_t, int32_t));
    static void ReleaseTables();
    static std::vector<ScenePooledObject>* BakedList(std::vector<ScenePooledObject> ScenePool::*list);
};

}  // namespace Corvane::Gameplay::Pool::Scene
