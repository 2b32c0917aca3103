/*
 * Strikes and stuns the current target again on each tick, and ends the cast once no target is
 * left. ApplyTick does both jobs in turn: the damage needs the caster's combatant and attributes,
 * the stun needs the target's effect component. SubBake and SubRelease pool and give back the two
 * stun visuals as a pair, tied by _baked.
 */
#include "pvp/skills/ShacklesSkillComponent.h"

#include "core/pools/scene/ScenePool.h"
#include "pvp/match/MultiplayerUtils.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void ShacklesSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(StunEffect.Gfx.Gfx.Get(), PooledStunGfx);
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(ExtraStunGfx.Gfx.Get(), 1);
    _baked = true;
}

void ShacklesSkillComponent::SubRelease() {
    // The copy constructor does not carry _baked over, so a copy of a baked skill gives back
    // nothing until it has baked for itself.
    if (!_baked) return;
    _baked = false;
    Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(StunEffect.Gfx.Gfx.Get(), PooledStunGfx);
    Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(ExtraStunGfx.Gfx.Get(), 1);
}

void ShacklesSkillComponent::ApplyTick() {
    IEntity* target = CurrentTarget();
    if (target == nullptr) {
        EndSkillCast();
        return;
    }
    if (BasicDefinition.Attack.Damage > 0.0f && _combatant != nullptr && _attribute != nullptr) {
        if (auto* alive = target->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent)) {
            DamageOptions options = BasicDefinition.Attack.Options;
            options.Damage = static_cast<float>(MultiplayerUtils::CalculateDamageAttributeComponent(*_attribute, BasicDefinition.Attack.Damage));
            options.DisableDamageMultiplier = true;
            CombatUtil::DoDamage(*_combatant, *alive, options);
        }
    }
    // The debuff rule guards the stun alone: the damage step above has already run for a target
    // that refuses debuffs.
    if (!MultiplayerUtils::CanApplyDebuff(target)) return;
    if (auto* effects = target->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent)) {
        ApplicableEffectManager::ApplyStun(*effects, StunEffect);
    }
}

}  // namespace Corvane::Multiplayer
