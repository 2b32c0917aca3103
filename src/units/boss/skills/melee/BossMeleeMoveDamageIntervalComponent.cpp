#include "units/boss/skills/melee/BossMeleeMoveDamageIntervalComponent.h"

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Time.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using GameLoop::GameLoopManager;
using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;
using Skills::SkillUtil;

bool BossMeleeMoveDamageIntervalComponent::Setup() {
    if (!TakeBoss()) return false;
    ScaleAttackRange(Definition.DamageSettings);
    SetupBasicWrapper(true, true, true);
    SetupTargetWrapper(5);
    if (IsAI()) SetupFindAndFollow(Definition.DamageSettings.AttackRange, true);
    SetAttackSpeed();
    return true;
}

void BossMeleeMoveDamageIntervalComponent::Cast() {
    if (_boss == nullptr) return;
    if (!IsAI()) {
        InnerCast();
    } else if (_preCaster != nullptr) {
        _preCaster->Start();
    }
}

void BossMeleeMoveDamageIntervalComponent::InnerCast() {
    StartCast();
    AnimationUtil::PlayAnimationWithDefaultTransition(_boss->AnimationComponent, Settings().AnimationName, 1.0f);
    SetAttackSpeed();
    PlayTimeline(_attackSpeed);
    MovementUtil::StopMovement(_boss->MovementComponent);
    _cancelationType = BossSkillCancelationType::Nothing;
    const float now = Platform::Time::time();
    _nextShotTime = now + Definition.DamageInterval / _attackSpeed;
    _endTime = now + Definition.Duration / _attackSpeed;
    if (IsAI()) SkillUtil::RegisterToTargetDeath(_boss->CombatantComponent, _basicSkillDataWrapper.OnTargetChangeDelegate);
    PlayOnCastCameraEffects();
}

void BossMeleeMoveDamageIntervalComponent::OnAnimationEvent(int eventId) {
    if (eventId != SkillEventsIds::OnStartAnimation()) return;
    if (!_registeredOnUpdate) GameLoopManager::RegisterUpdate(this);
    _cancelationType = BossSkillCancelationType::Nothing;
    _gfxInstance = PlayCastGfxReparented();
    MovementUtil::ChangeBehaviour(_boss->MovementComponent, Movement::MovementBehaviour::Translate);
    _updatePathFrameTarget = GameLoopManager::FrameCount();
    IBossSkillServices::Current().SetPlayerInputPosition(BossPosition());
    for (const AttributeEffect& effect : Definition.AttributeEffects) {
        ApplicableEffectManager::ApplyAttributeEffect(_boss, _boss->ApplicableEffectComponent, effect);
    }
}

void BossMeleeMoveDamageIntervalComponent::OnUpdate() {
    if (_boss == nullptr) {
        if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
        return;
    }
    const float now = Platform::Time::time();
    if (now > _endTime) {
        InnerCancel();
        return;
    }
    if (GameLoopManager::FrameCount() >= _updatePathFrameTarget) {
        bool hasDestination = true;
        Platform::Vector3 destination;
        if (IsAI()) {
            IEntity* target = CombatUtil::GetCurrentTarget(_boss->CombatantComponent);
            auto* world = target != nullptr ? target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent)
                                            : nullptr;
            // Without a target the boss keeps heading where it was heading.
            hasDestination = world != nullptr && world->Transform != nullptr;
            if (hasDestination) {
                destination = world->Transform->Position();
                destination.y = 0.0f;
            }
        } else {
            destination = IBossSkillServices::Current().PlayerInputPosition();
        }
        if (hasDestination) Movement::MovementManager::GoToPosition(_boss->MovementComponent, destination);
        _updatePathFrameTarget = GameLoopManager::FrameCount() + PathRefreshFrames;
    }
    if (now >= _nextShotTime) {
        ValidateDamage();
        _nextShotTime = now + Definition.DamageInterval / _attackSpeed;
    }
}

void BossMeleeMoveDamageIntervalComponent::ValidateDamage() {
    DamageInAreaWrapper area = MakeArea(BossPosition(), Definition.DamageSettings);
    CombatUtil::DealDamageInRadius(area);
}

void BossMeleeMoveDamageIntervalComponent::OnTargetChange(Components::CombatantComponent*) {
    if (!IsAI()) return;
    SkillUtil::UnregisterFromTargetDeath(_boss->CombatantComponent, _basicSkillDataWrapper.OnTargetChangeDelegate);
    if (!GrabNewTarget()) CancelCast();
}

bool BossMeleeMoveDamageIntervalComponent::GrabNewTarget() {
    auto& combatant = _boss->CombatantComponent;
    if (!SkillUtil::FindNearestTarget(*_boss, combatant, BossPosition(), combatant.Range.CurrentValue)) return false;
    SkillUtil::RegisterToTargetDeath(combatant, _basicSkillDataWrapper.OnTargetChangeDelegate);
    return true;
}

void BossMeleeMoveDamageIntervalComponent::CancelCast() {
    if (_boss == nullptr) return;
    if (IsAI()) CancelPreCaster();
    InnerCancel();
}

void BossMeleeMoveDamageIntervalComponent::InnerCancel() {
    CancelTimeline(_attackSpeed);
    if (_gfxInstance) IBossSkillServices::Current().StopGfx(_gfxInstance, false);
    Finilize();
}

void BossMeleeMoveDamageIntervalComponent::Finilize() {
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
    _cancelationType = BossSkillCancelationType::Anything;
    FinishCast();
    MovementUtil::ChangeBehaviour(_boss->MovementComponent, Movement::MovementBehaviour::RootMotion);
    if (IsAI()) SkillUtil::UnregisterFromTargetDeath(_boss->CombatantComponent, _basicSkillDataWrapper.OnTargetChangeDelegate);
    _gfxInstance = {};
    // The spin cools down on every end, also a cancel during the approach.
    StartCooldown();
}

void BossMeleeMoveDamageIntervalComponent::Bake() {
    if (_boss != nullptr) IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
}

void BossMeleeMoveDamageIntervalComponent::Release() {
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
    ReleaseCommon();
    Definition.Release();
    _gfxInstance = {};
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
