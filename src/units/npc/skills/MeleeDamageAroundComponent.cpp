/*
 * Runs three melee attacks that hit around the caster's current position: one driven by animation
 * events, a combo whose last hit can slow, and a spin driven by the frame clock. The combo takes
 * late updates from cast start to cast end, and its slow is applied in the damage callback rather
 * than with the hit itself. The spin sets its times when the cast starts, moves and ticks once
 * StartSpinning has run, and cancels itself in OnUpdate after its end time. OnCastEnded then
 * undoes the registration and the movement switch.
 */
#include "units/npc/skills/MeleeDamageAroundComponent.h"

#include "core/loop/GameLoopManager.h"
#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

void MeleeDamageAroundComponent::OnApply() {
    if (_casterTransform != nullptr) HitAround(Definition.AttackDefinition, _casterTransform->Position());
}

void MeleeMultipleLineDamageSlowComponent::Bake() {
    NpcInPlaceAttackSkill::Bake();
    Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.SlowToApplyOnLastDamage.Gfx.Gfx.Get(), 1);
}

void MeleeMultipleLineDamageSlowComponent::OnApply() {
    if (_casterTransform != nullptr) HitAround(Definition.AttackDefinition, _casterTransform->Position());
}

void MeleeMultipleLineDamageSlowComponent::OnEndApply() {
    if (_casterTransform == nullptr) return;
    OffensiveSkillDefinitionWrapper& last = Definition.LastAttackDefinition;
    // Without the slow the shared HitAround is enough. With it the area is built by hand, so that
    // this object can be passed as the callback and OnDidDamage learns who was hit.
    if (!Definition.ApplySlow) {
        HitAround(last, _casterTransform->Position());
        return;
    }
    // Options is handed to the area further down, so the damage and its source are filled in
    // first.
    last.Options.Damage = last.Damage;
    last.Options.DamageSource = _casterTransform->Position();
    DamageInAreaWrapper area;
    area.Combatant = _basicSkillDataWrapper.Combatant;
    area.AreaCenter = _casterTransform->Position();
    area.Radius = last.Radius;
    area.UnitsInAreaResult = _targetSkillDataWrapper.UnitsInAreaResult.get();
    area.DamageOptions = last.Options;
    area.WorldEntity = _basicSkillDataWrapper.WorldEntity;
    if (area.Combatant != nullptr) CombatUtil::DealDamageInRadiusAndNotify(*this, area);
}

void MeleeMultipleLineDamageSlowComponent::OnDidDamage(IEntity*, Components::AliveEntityComponent* receiver, DamageResult damageResult) {
    // A receiver killed by this hit gets no slow, and its entity is checked here because the next
    // line dereferences it.
    if (receiver == nullptr || damageResult.KilledReceiver || receiver->Entity() == nullptr) return;
    if (auto* effects = EntityUtil::GetApplicableEffect(*receiver->Entity())) {
        ApplicableEffectManager::ApplySlow(*effects, Definition.SlowToApplyOnLastDamage);
    }
}

void MeleeMultipleLineDamageSlowComponent::OnCastStarted() {
    if (!_registeredOnLateUpdate) GameLoop::GameLoopManager::RegisterLateUpdate(this);
}

void MeleeMultipleLineDamageSlowComponent::OnCastEnded() {
    if (_registeredOnLateUpdate) GameLoop::GameLoopManager::UnregisterLateUpdate(this);
}

void MeleeMultipleLineDamageSlowComponent::OnLateUpdate() {
    if (_casterTransform != nullptr) _casterTransform->SetPosition(Movement::PathfindUtil::GetNearstPosition(_casterTransform->Position()));
}

void MoveDamageIntervalComponent::OnCastStarted() {
    const float now = Platform::Time::time();
    // Both times count from the cast, even if spinning starts later. Cast at 10 s with an interval
    // of 0.5 and a duration of 2, the first hit is due at 10.5 and the end at 12.
    _nextShotTime = now + Definition.DamageInterval;
    _endTime = now + Definition.Duration;
    _hits = 0;
    // An animation without a start event would never start the spin, and so never end it.
    if (SkillUtil::GetEventFromAnimation(Definition.CastDefinition.Animation, Skills::SkillEventsIds::OnStartAnimation()) == nullptr) {
        StartSpinning();
    }
}

void MoveDamageIntervalComponent::OnStartAnimation() {
    NpcInPlaceAttackSkill::OnStartAnimation();
    StartSpinning();
}

void MoveDamageIntervalComponent::StartSpinning() {
    // A second call must not get past this point: it would save Translate as the behaviour to give
    // back.
    if (_spinning) return;
    _spinning = true;
    if (!_registeredOnUpdate) GameLoop::GameLoopManager::RegisterUpdate(this);
    if (_movement != nullptr) {
        _behaviourBefore = _movement->CurrentBehaviour;
        MovementUtil::ChangeBehaviour(*_movement, Movement::MovementBehaviour::Translate);
    }
}

void MoveDamageIntervalComponent::OnUpdate() {
    if (!IsCasting()) return;
    const float now = Platform::Time::time();
    // The end is tested before the hit, so a hit still due on the first frame past the end is
    // dropped.
    if (now > _endTime) {
        CancelCast();
        return;
    }
    if (now >= _nextShotTime) {
        if (_casterTransform != nullptr) HitAround(Definition.AttackDefinition, _casterTransform->Position());
        ++_hits;
        // Counted from this frame, not from the due time: a hit due at 10.5 but run at 10.53 puts
        // the next at 11.03, so a long frame never causes a burst of hits.
        _nextShotTime = now + Definition.DamageInterval;
    }
}

void MoveDamageIntervalComponent::OnCastEnded() {
    if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
    // A cast that ended before spinning never changed the movement, so there is nothing to give
    // back.
    if (_spinning && _movement != nullptr) {
        MovementUtil::ChangeBehaviour(*_movement, _behaviourBefore);
        MovementUtil::StopMovement(*_movement);
    }
    _spinning = false;
    // The cooldown starts at the end, at speed 1.
    if (_basicSkillDataWrapper.SkillCaster != nullptr) SkillUtil::StartSkillCooldown(*_basicSkillDataWrapper.SkillCaster, 1.0f, *this);
}

}  // namespace Corvane::Gameplay::Unit::Npc
