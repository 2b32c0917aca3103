/*
 * Turns the events of one combo animation into hits around the boss, while a late update keeps the
 * boss on walkable ground. OnPreCasterComplete starts the body and registers the late update;
 * EndSkillCast, reached from both the animation's end and CancelCast, takes it off again. With
 * ApplySlow set, the final hit reports each result back to OnDidDamage, which puts on the slow.
 */
#include "units/boss/skills/melee/BossMeleeMultipleLineDamageSlowComponent.h"

#include "core/loop/GameLoopManager.h"
#include "platform/log/LogSink.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using GameLoop::GameLoopManager;
using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossMeleeMultipleLineDamageSlowComponent::Setup() {
    if (!TakeBoss()) return false;
    // Only the settings of the repeated hit are scaled; LastDamageSettings is used as it was
    // authored.
    ScaleAttackRange(Definition.DamageSettings);
    SetupBasicWrapper(true, true, false);
    SetupTargetWrapper(5);
    const auto& damage = Definition.DamageSettings;
    if (_bossType.Controller == Bosses::BossController::Player) {
        SetupGizmo(GizmoType::Line, damage.AttackRange, damage.DamageRadius, false);
    } else {
        SetupFindAndFollow(damage.AttackRange, false);
    }
    SetAttackSpeed();
    return true;
}

void BossMeleeMultipleLineDamageSlowComponent::Cast() { StartPreCasterAndCast(true); }

void BossMeleeMultipleLineDamageSlowComponent::OnPreCasterComplete() {
    // The combo cannot be cancelled until the OnCanMove event changes this to Anything.
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayAnimatedBody();
    LookAtTargetCastVector();
    // The guard matters when a registration is still in place, as the same object must not be
    // registered twice.
    if (!_registeredOnLateUpdate) GameLoopManager::RegisterLateUpdate(this);
    PlayOnCastCameraEffects();
}

void BossMeleeMultipleLineDamageSlowComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxReparented();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        // The area is built anew at the boss's present position, and no hit set is passed: an
        // enemy in reach at three apply events is hurt three times.
        DamageInAreaWrapper area = MakeArea(BossPosition(), Definition.DamageSettings);
        CombatUtil::DealDamageInRadius(area);
    } else if (eventId == SkillEventsIds::OnEndApply()) {
        DamageInAreaWrapper area = MakeArea(BossPosition(), Definition.LastDamageSettings);
        if (Definition.ApplySlow) {
            Platform::Debug::Log("DAMAGE APPLY SLOW END APPLY");
            // Passing this object is what leads to OnDidDamage; the plain call in the other branch
            // never slows anyone.
            CombatUtil::DealDamageInRadiusAndNotify(*this, area);
        } else {
            Platform::Debug::Log("DAMAGE END APPLY");
            CombatUtil::DealDamageInRadius(area);
        }
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossMeleeMultipleLineDamageSlowComponent::OnDidDamage(IEntity*, Components::AliveEntityComponent* receiver, DamageResult result) {
    // The callback runs for each reported receiver, so a dead or incomplete one is skipped on its
    // own without affecting the others.
    if (_boss == nullptr || receiver == nullptr || result.KilledReceiver || receiver->Entity() == nullptr) return;
    // The slow does not depend on the damage dealt: a unit reached but not killed is slowed.
    auto* effects =
        receiver->Entity()->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
    // A unit without an effect component takes the damage but cannot be slowed.
    if (effects != nullptr) ApplicableEffectManager::ApplySlow(*effects, Definition.SlowToApplyOnLastDamage);
}

void BossMeleeMultipleLineDamageSlowComponent::OnLateUpdate() {
    if (_boss == nullptr || _boss->GetTransform() == nullptr) {
        // With no boss or transform left to correct, the component takes itself off the loop.
        if (_registeredOnLateUpdate) GameLoopManager::UnregisterLateUpdate(this);
        return;
    }
    Platform::Transform& t = *_boss->GetTransform();
    // The correction starts from wherever the boss stands now, so movement along walkable ground
    // is kept and only a step off it is pulled back.
    t.SetPosition(IBossSkillServices::Current().GetNearestWalkablePosition(t.Position()));
}

void BossMeleeMultipleLineDamageSlowComponent::EndSkillCast() {
    // The cancelation type keeps its value between casts; it is only read while the combo runs.
    FinishCast();
    // Left registered, the late update would go on correcting the boss's position after the combo.
    if (_registeredOnLateUpdate) GameLoopManager::UnregisterLateUpdate(this);
}

void BossMeleeMultipleLineDamageSlowComponent::CancelCast() {
    if (_boss == nullptr) return;
    CancelTimeline(_attackSpeed);
    CancelPreCaster();
    EndSkillCast();
}

void BossMeleeMultipleLineDamageSlowComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    // The slow's effect lies outside the skill's common settings, so it is added to the bake
    // separately.
    IBossSkillServices::Current().AddEffectGfxToBeBaked(Definition.SlowToApplyOnLastDamage.Gfx, 1);
}

void BossMeleeMultipleLineDamageSlowComponent::Release() {
    // Release can come in the middle of a combo, so it cannot count on EndSkillCast having run.
    if (_registeredOnLateUpdate) GameLoopManager::UnregisterLateUpdate(this);
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
