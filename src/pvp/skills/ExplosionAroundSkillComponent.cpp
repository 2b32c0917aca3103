/*
 * Picks a random point on a tick, gathers the enemies near it and damages them one after another.
 * SubStartSkillCast attaches the cast visual once at the start, while ApplyTick does the rest
 * through the unit buffer of the target wrapper, which it leaves empty.
 */
#include "pvp/skills/ExplosionAroundSkillComponent.h"

#include <utility>

#include "core/pools/scene/ScenePool.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Transform.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/IEffectVisuals.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void ExplosionAroundSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(ExplosionEffect.Get(), ExplosionsBaked);
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(BasicDefinition.Cast.Gfx.Get(), 1);
    _baked = true;
}

void ExplosionAroundSkillComponent::SubRelease() {
    // Clearing the flag while testing it makes one release match one bake, with the same copy
    // counts as in SubBake.
    if (!std::exchange(_baked, false)) return;
    Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(ExplosionEffect.Get(), ExplosionsBaked);
    Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(BasicDefinition.Cast.Gfx.Get(), 1);
}

void ExplosionAroundSkillComponent::SubStartSkillCast() {
    Platform::GameObject* cast = BasicDefinition.Cast.Gfx.Get();
    if (cast != nullptr && _casterTransform != nullptr && IEffectVisuals::Current != nullptr) {
        IEffectVisuals::Current->PlayAttached(*cast, *_casterTransform, attackSpeed);
    }
}

void ExplosionAroundSkillComponent::ApplyTick() {
    IEntity* owner = Entity();
    auto* found = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (owner == nullptr || found == nullptr || _casterTransform == nullptr || _attribute == nullptr || _combatant == nullptr) return;
    const Platform::Vector3 point = _casterTransform->Position() + Gameplay::Wrappers::CVRandom::GlobalRandom().RandomVector3Flat(RangeToSpawnExplosion);
    // The buffer is reused between ticks, and a unit left in it could be hit again far from the
    // new point.
    found->Data.Clear();
    CombatUtil::GetEnemiesInArea(*owner, point, BasicDefinition.Attack.Radius, *found);
    // The visual does not depend on a hit: a point with no enemies near it still shows its
    // explosion.
    if (Platform::GameObject* explosion = ExplosionEffect.Get(); explosion != nullptr && IEffectVisuals::Current != nullptr) {
        IEffectVisuals::Current->PlayAt(*explosion, point, _casterTransform->LossyScale(), 1.0f);
    }
    // Built once with the explosion's point as origin and shared by the units of this tick.
    const DamageOptions hit = MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, point);
    for (int i = 0; i < found->Data.Count; ++i) {
        if (auto* alive = found->Data[i]->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent)) {
            CombatUtil::DoDamage(*_combatant, *alive, hit);
        }
    }
    // Emptied so that no pointers to units are kept until the next tick.
    found->Data.Clear();
}

}  // namespace Corvane::Multiplayer
