/*
 * Throws the unit the boss carries to a point chosen through the pre-caster. Cast only starts the
 * aiming; OnPreCasterComplete starts the timeline, the animation and the cooldown, and the
 * animation events then let go of the unit and bring back the weapons. _weaponsHidden is true from
 * the end of aiming to the can-move event, which tells a cancel whether it must show the weapons
 * itself. A normal finish and a cancel both end in EndSkillCast.
 */
#include "units/boss/skills/shared/BossThrowComponent.h"

#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossThrowComponent::Setup() {
    // The cast gives null when the owner is not a Boss, and Setup then fails before any wrapper or
    // gizmo is set up.
    _boss = dynamic_cast<Bosses::Boss*>(Entity());
    if (_boss == nullptr) return false;
    SetupBasicWrapper(true, true, false);
    SetupGizmo(GizmoType::Gauge, Definition.ThrowRange, Definition.BallRange, false);
    return true;
}

void BossThrowComponent::Cast() { StartPreCasterAndCast(true); }

void BossThrowComponent::OnPreCasterComplete() {
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayTimeline(1.0f);
    AnimationUtil::PlayAnimationWithDefaultTransition(_boss->AnimationComponent, Settings().AnimationName, 1.0f);
    MovementUtil::StopMovement(_boss->MovementComponent);
    // The cooldown is started here and not in Cast, so a cast dropped while still aiming never
    // reaches it.
    if (auto* caster = Caster()) Skills::SkillUtil::StartBossSkillCooldownAndNotify(*caster, *this);
    LookAtTargetCastVector();
    _weaponsHidden = true;
}

void BossThrowComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnSkillApply()) {
        if (_preCaster != nullptr) IBossSkillServices::Current().StopCarryingEntity(*_boss, _preCaster->TargetCastVector());
        return;
    }
    if (eventId == SkillEventsIds::OnCanMove()) {
        IBossSkillServices::Current().ShowWeaponsInstant(*_boss);
        _weaponsHidden = false;
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossThrowComponent::EndSkillCast() {
    // A timeline kept running after a cancel finishes late: by then another skill may be casting.
    auto* caster = Caster();
    if (caster != nullptr && caster->CurrentSkill == this) FinishCast();
}

void BossThrowComponent::CancelCast() {
    if (_boss == nullptr) return;
    auto& services = IBossSkillServices::Current();
    // While the unit is still held, _weaponsHidden is left as it is, because the timeline that
    // keeps running can still reach the can-move event, which shows the weapons and clears the
    // flag.
    if (!services.IsCarrying(*_boss)) {
        CancelTimeline(1.0f);
        // The unit is gone from the boss's hands and no can-move event will come: the weapons return.
        if (_weaponsHidden) services.ShowWeaponsInstant(*_boss);
        _weaponsHidden = false;
    }
    CancelPreCaster();
    EndSkillCast();
}

void BossThrowComponent::Bake() {
    if (_boss != nullptr) IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
}

void BossThrowComponent::Release() { ReleaseCommon(); }

}  // namespace Corvane::Gameplay::Unit::BossSkills
