/*
 * Channels a heal from the caster into one ally. The start of the cast takes the current target,
 * raises its CurrentHealers count and plays the ray; each tick heals it, and the end of the cast
 * gives the count back and stops the ray. _startedHealing ties start to end, so a cast cancelled
 * for want of a target gives nothing back. The ally is looked up again through its reference at
 * each tick, so one that died or vanished in between cancels the channel.
 */
#include "pvp/skills/HealingRaySkillComponent.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "pvp/match/MultiplayerUtils.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/Entity.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Npc::NpcSkillUtil;

void HealingRaySkillComponent::SubSetup() { _projectileHolder = Entity() != nullptr ? NpcSkillUtil::ProjectileHolder(*Entity()) : nullptr; }

void HealingRaySkillComponent::SubBake(const MultiplayerModelInfo*) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(Gfx.Gfx.Get(), 1);
    // Pairs the pool request with the one in SubRelease: a release without a bake, or a second
    // release, gives nothing back.
    _baked = true;
}

void HealingRaySkillComponent::SubRelease() {
    if (_baked) Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(Gfx.Gfx.Get(), 1);
    _baked = false;
    _currentTarget = {};
    _targetTransform = {};
    _projectileHolder = nullptr;
}

IEntity* HealingRaySkillComponent::HealedTarget() const { return _currentTarget.Get(); }

// Null covers a target that is gone, dead or without the component; ApplyTick cancels alike for
// all three.
Components::AliveEntityComponent* HealingRaySkillComponent::LiveTargetAlive() const {
    Gameplay::Unit::Entity* target = _currentTarget.Get();
    if (target == nullptr || AliveUtil::IsDead(*target)) return nullptr;
    return target->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
}

bool HealingRaySkillComponent::CustomFindTarget() {
    IEntity* owner = Entity();
    return owner != nullptr && _combatant != nullptr && MultiplayerSkillUtil::FindHealingTarget(*owner, *_combatant, OwnPosition());
}

Skills::SkillPriority HealingRaySkillComponent::CalculatePriority(Components::SkillCasterComponent& caster) {
    IEntity* owner = Entity();
    auto* unit = owner != nullptr ? owner->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent) : nullptr;
    if (unit == nullptr || _combatant == nullptr) return Skills::SkillUtil::GetMinPriority(*this);
    // Comes before the search for wounded allies: a refusal keeps the skill at the lowest priority
    // however many of them need healing.
    if (NpcSkillUtil::ForcedTargetRefusesHeal(*_combatant, *unit)) return Skills::SkillUtil::GetMinPriority(*this);
    _hasTargetToHeal = AliveUtil::HasAnyoneToHeal(*unit);
    return _hasTargetToHeal ? Skills::SkillUtil::GetDefaultPriority(caster, *this) : Skills::SkillUtil::GetMinPriority(*this);
}

void HealingRaySkillComponent::SubStartSkillCast() {
    auto* target = dynamic_cast<Gameplay::Unit::Entity*>(CurrentTarget());
    auto* alive = target != nullptr ? target->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent) : nullptr;
    // Cancels before _startedHealing is set and the count is raised, so SubEndSkillCast has
    // nothing to undo.
    if (alive == nullptr) {
        CancelCast();
        return;
    }
    _startedHealing = true;
    _currentTarget = Platform::ObjectRef<Gameplay::Unit::Entity>(target);
    ++alive->CurrentHealers;
    Platform::Transform* torso = NpcSkillUtil::TorsoOf(*target);
    _targetTransform = Platform::ObjectRef<Platform::Transform>(torso);
    // Without a torso or a caster transform no ray is drawn, but the ticks still heal.
    if (torso != nullptr && _casterTransform != nullptr) _ray.Play(Gfx, _projectileHolder, *torso, *_casterTransform);
}

void HealingRaySkillComponent::ApplyTick() {
    Components::AliveEntityComponent* alive = LiveTargetAlive();
    IEntity* owner = Entity();
    if (alive == nullptr || owner == nullptr || _attribute == nullptr) {
        CancelTick();
        return;
    }
    // The attack's Damage serves as the heal amount, scaled by the caster's attributes.
    AliveUtil::DoHeal(*owner, *alive, static_cast<float>(MultiplayerUtils::CalculateDamageAttributeComponent(*_attribute, BasicDefinition.Attack.Damage)));
    // Read after the heal: with a DefaultValue of 100, a target now at 100 ends the channel on
    // this tick, one at 90 keeps it running.
    if (alive->Health.CurrentValue >= alive->Health.DefaultValue || alive->Health.CurrentValue <= 0.0f) CancelTick();
    if (Platform::Transform* torso = _targetTransform.Get(); torso != nullptr && _casterTransform != nullptr) {
        NpcSkillUtil::FaceGroundUnder(*_casterTransform, *torso);
    }
}

void HealingRaySkillComponent::SubEndSkillCast() {
    if (!_startedHealing) return;
    // Cleared before the count goes back, so a second end of the same channel lowers nothing.
    _startedHealing = false;
    // The count this channel raised goes back to the unit it raised, if it is still there.
    if (Gameplay::Unit::Entity* target = _currentTarget.Get()) {
        auto* alive = target->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
        // The test above zero keeps the count from going negative.
        if (alive != nullptr && alive->CurrentHealers > 0) --alive->CurrentHealers;
    }
    _ray.Stop();
}

}  // namespace Corvane::Multiplayer
