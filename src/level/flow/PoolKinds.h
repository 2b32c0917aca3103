#pragma once

// How the pools treat the pooled objects of the level: what each projectile and placeable takes
// along into the effect pools, the global pool's loot slot, and what the scene pool reads of the level
// (its enemy limit, its spawn points to bake). The composition root (src/game/) registers them.
// The placeables are the units' types; their rows are here because they name the level's effects.

#include "core/pools/GlobalPool.h"
#include "core/pools/scene/IBakeable.h"
#include "core/pools/scene/ScenePool.h"
#include "level/flow/ArcExplosiveProjectile.h"
#include "level/flow/ArcSeekerProjectile.h"
#include "level/flow/LevelConfig.h"
#include "level/flow/LineProjectile.h"
#include "level/flow/LootHolder.h"
#include "level/flow/SeekerProjectile.h"
#include "level/flow/SpawnPoint.h"
#include "level/presentation/PoolKinds.h"
#include "units/core/Entity.h"
#include "units/core/placeables/Bomb.h"
#include "units/core/placeables/ExplosiveFigure.h"
#include "units/core/placeables/OrbHolder.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Corvane::Gameplay {

namespace Level {
// Bakes or adds (or removes) the effects an object takes along, in order.
inline void EffectsAlong(std::initializer_list<Gfx::PoolableGFXHandler*> effects, int32_t quantity, bool adding) {
    using Pool::Scene::ScenePool;
    for (Gfx::PoolableGFXHandler* effect : effects) {
        if (adding) {
            ScenePool::AddGFXToBeBaked(effect, quantity);
        } else {
            ScenePool::RemoveGfxToPool(effect, quantity);
        }
    }
}

// What the scene pool reads of the level it serves.
class LevelScenePool {
public:
    // From the level's configuration beside the scene pool; 20 without one.
    static int32_t MaxEnemiesAlive(const Platform::GameObject& scenePoolObject) {
        const auto* levelConfig = scenePoolObject.GetComponent<LevelConfig>();
        return levelConfig != nullptr ? levelConfig->MaxEnemiesAlive : 20;
    }
    // Every spawn point under the scene pool (minion spawn points aside) lets its unit template bake
    // what it needs.
    static void BakeSpawnPoints(Pool::Scene::ScenePool& scenePool) {
        for (SpawnPoint* spawnPoint : scenePool.GetGameObject()->GetComponentsInChildren<SpawnPoint>(true)) {
            if (spawnPoint->MinionSpawnPointOption.Get() != nullptr) continue;
            Unit::Entity* toSpawn = spawnPoint->BaseConfig.ToSpawn.Get();
            if (toSpawn == nullptr) continue;
            if (auto* bakeable = toSpawn->GetGameObject()->GetComponent<Pool::Scene::IBakeable>()) bakeable->Bake();
        }
    }
};

namespace Slots {
// The global pool's loot pickups; their two effects join its effect pools at the loot's size.
struct Loot {
    using Kind = LootHolder;
    static void Effects(Platform::GameObject* templateObject, int32_t capacity,
                        std::vector<Pool::Scene::ScenePooledObject>& effects) {
        const auto* loot = templateObject->GetComponent<LootHolder>();
        if (loot == nullptr) return;
        for (Gfx::PoolableGFXHandler* effect : {loot->LootGfxReference, loot->SpawnGfxReference}) {
            if (effect == nullptr) continue;
            effects.push_back(Pool::Scene::ScenePooledObject{
                Platform::ObjectRef<Platform::GameObject>(effect->GetGameObject()), capacity});
        }
    }
};
}  // namespace Slots
}  // namespace Level

template <>
struct Pool::Scene::ScenePoolKind<Level::SeekerProjectile> {
    static void Dependents(Level::SeekerProjectile& p, int32_t q, bool adding) { Level::EffectsAlong({p.DestroyGfx}, q, adding); }
};
template <>
struct Pool::Scene::ScenePoolKind<Level::ArcSeekerProjectile> {
    static void Dependents(Level::ArcSeekerProjectile& p, int32_t q, bool adding) {
        Level::EffectsAlong({p.DestroyGfx}, q, adding);
    }
};
template <>
struct Pool::Scene::ScenePoolKind<Level::LineProjectile> {
    static void Dependents(Level::LineProjectile& p, int32_t q, bool adding) { Level::EffectsAlong({p.ExplosionGfx}, q, adding); }
};
template <>
struct Pool::Scene::ScenePoolKind<Level::ArcExplosiveProjectile> {
    static void Dependents(Level::ArcExplosiveProjectile& p, int32_t q, bool adding) {
        Level::EffectsAlong({p.ExplosionGfx}, q, adding);
    }
};
template <>
struct Pool::Scene::ScenePoolKind<Placeables::Bomb> {
    static void Dependents(Placeables::Bomb& b, int32_t q, bool adding) {
        Level::EffectsAlong({b.TriggerGFX, b.ExplosionGFX}, q, adding);
    }
};
template <>
struct Pool::Scene::ScenePoolKind<Placeables::ExplosiveFigure> {
    static void Dependents(Placeables::ExplosiveFigure& f, int32_t q, bool adding) {
        Level::EffectsAlong({f.TriggerGFX, f.ExplosionGFX}, q, adding);
    }
};
template <>
struct Pool::Scene::ScenePoolKind<Placeables::OrbHolder> {
    static void Dependents(Placeables::OrbHolder& o, int32_t q, bool adding) { Level::EffectsAlong({o.ExplosionGFX}, q, adding); }
};

}  // namespace Corvane::Gameplay
