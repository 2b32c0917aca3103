/*
 * Aims through the pre-caster, then places a bait totem when the timeline reaches its apply event.
 * Setup chooses the aiming aid by controller, Cast starts the pre-caster, and OnPreCasterComplete
 * starts the animated part whose events arrive in OnAnimationEvent. The pre-caster must outlive
 * the aiming, since the target point is read from it only at the apply event.
 */
#include "units/boss/skills/melee/BossMeleeTotemProtectionComponent.h"

#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossMeleeTotemProtectionComponent::Setup() {
    if (!TakeBoss()) return false;
    // The scaled radius is written back to the definition, so the approach distance below and the
    // totem placed later use the same value: 4 at boss scale 1.5 becomes 6. Definition.Range stays
    // unscaled.
    Definition.ProtectionRange *= BossScaleX();
    SetupBasicWrapper(true, true, false);
    if (_bossType.Controller == Bosses::BossController::Player) {
        SetupGizmo(GizmoType::Gauge, Definition.Range, GizmoDamageRange, false);
    } else {
        SetupFindAndFollow(Definition.ProtectionRange, false);
    }
    SetAttackSpeed();
    return true;
}

void BossMeleeTotemProtectionComponent::Cast() { StartPreCasterAndCast(true); }

void BossMeleeTotemProtectionComponent::OnPreCasterComplete() {
    // Locks the cast against cancelation until the can-move event opens it again.
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayAnimatedBody();
    LookAtTargetCastVector();
    PlayOnCastCameraEffects();
}

void BossMeleeTotemProtectionComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxReparented();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        // Without a pre-caster there is no aimed point, so no totem is placed, though the camera
        // effects have already played.
        if (_preCaster == nullptr) return;
        auto& services = IBossSkillServices::Current();
        const Platform::Vector3 at = services.GetNearestWalkablePosition(_preCaster->TargetCastVector());
        services.PlaceBaitTotem(Definition.TotemId, at, _boss->CombatantComponent, Definition.ProtectionRange, Definition.TotemLifetime);
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossMeleeTotemProtectionComponent::CancelCast() {
    if (_boss == nullptr) return;
    // A totem already placed stays for its lifetime.
    CancelTimeline(_attackSpeed);
    CancelPreCaster();
    Finilize();
}

void BossMeleeTotemProtectionComponent::Bake() {
    if (_boss == nullptr) return;
    auto& services = IBossSkillServices::Current();
    services.BakeSkillSettings(Settings(), *_boss);
    // One totem of this id is requested ahead of the first cast.
    services.AddBaitTotemToBeBaked(Definition.TotemId, 1);
}

void BossMeleeTotemProtectionComponent::Release() {
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
