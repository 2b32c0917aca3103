/*
 * Plays one aimed timeline and, at its apply event, damages a circle set ahead of the boss. Setup
 * gives the player a line to aim with and the AI a walk to its target; StartBody hands over to the
 * shared aimed cast, and the animation events then drive the effect, the cancelation type and the
 * hit.
 */
#include "units/boss/skills/melee/BossMeleeLineDamageComponent.h"

#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossMeleeLineDamageComponent::Setup() {
    if (!TakeBoss()) return false;
    // Must come before the line or the walk is set up, since both take AttackRange.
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

void BossMeleeLineDamageComponent::StartBody() { PlayAimedBody(); }

void BossMeleeLineDamageComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxAtBoss();
        return;
    }
    if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
        return;
    }
    if (eventId != SkillEventsIds::OnSkillApply() || _boss->GetTransform() == nullptr) return;
    PlayOnApplyCameraEffects();
    const Platform::Transform& t = *_boss->GetTransform();
    const float radius = Definition.DamageSettings.DamageRadius;
    // With a radius of 4 the centre lies 2 ahead, so the circle reaches 6 in front of the boss and
    // 2 behind it. AttackRange plays no part in placing the hit.
    DamageInAreaWrapper area = MakeArea(t.Position() + t.Forward() * (radius * 0.5f), Definition.DamageSettings);
    CombatUtil::DealDamageInRadius(area);
}

void BossMeleeLineDamageComponent::CancelCast() {
    if (_boss == nullptr) return;
    CancelPreCaster();
    CancelTimeline(_attackSpeed);
    // Called directly because the timeline has just been cancelled; the cast is closed by the same
    // handler as a finished one.
    OnAnimationFinished();
}

void BossMeleeLineDamageComponent::Bake() {
    if (_boss != nullptr) IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
}

void BossMeleeLineDamageComponent::Release() {
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
