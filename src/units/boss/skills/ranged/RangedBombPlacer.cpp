/*
 * Takes bombs from the scene's pools, arms them for a boss and puts them back. Laying and
 * returning share one lookup by unique id, so the id a skill lays with and the id the bomb reports
 * must name the same pool.
 */
#include "units/boss/skills/ranged/RangedBombPlacer.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/boss/controllers/Boss.h"
#include "units/core/placeables/Bomb.h"

namespace Corvane::Gameplay::Unit::BossSkills {

namespace {

Pool::CVPool<Placeables::Bomb>* BombPoolOf(int uniqueId) {
    // A scene without bomb pools and an id without a pool both come out as null, which both
    // callers test.
    if (!Pool::Scene::ScenePool::IsKind<Placeables::Bomb>()) return nullptr;
    auto* pools = Pool::Scene::ScenePool::Pools<Placeables::Bomb>();
    return pools != nullptr ? pools->Item(uniqueId, nullptr) : nullptr;
}

}  // namespace

bool RangedBombPlacer::PlaceBomb(Placeables::IBombExplosionCallback& callback, Bosses::Boss& boss, const Settings& bomb,
                                 const BasicBossSkillDamageSettings& damage, Platform::Vector3 position, Platform::Quaternion rotation) {
    Pool::CVPool<Placeables::Bomb>* pool = BombPoolOf(bomb.BombId);
    Placeables::Bomb* placed = pool != nullptr ? pool->UseInstance() : nullptr;
    if (placed == nullptr || boss.GetTransform() == nullptr) return false;
    Platform::GameObject* object = placed->GetGameObject();
    object->SetActive(true);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(rotation);
    // This is a copy because the damage amount is written into it and the skill's settings must
    // stay as they are.
    DamageOptions options = damage.DamageOptions;
    options.Damage = damage.Damage;
    placed->Setup(callback, boss.CombatantComponent, boss.UnitComponent.Team, options, damage.DamageRadius, bomb.WarmupTime,
                  boss.GetTransform()->LocalScale(), bomb.LifeTime);
    return true;
}

void RangedBombPlacer::ReturnBomb(Placeables::Bomb& bomb) {
    // The bomb is hidden before its pool is looked up, so it disappears even when no pool is
    // found.
    bomb.GetGameObject()->SetActive(false);
    if (auto* pool = BombPoolOf(bomb.UniqueId())) pool->FreeInstance(&bomb);
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
