/*
 * Runs a cast that hands the enemies in a circle to the team effect. Setup scales the radii and
 * chooses how the boss aims; once the aim is settled, OnPreCasterComplete starts the animation,
 * the timeline and the cooldown. The events that follow drive OnAnimationEvent, which applies the
 * effect at the point the pre-caster still holds. A finished animation and a cancel both end in
 * Finilize.
 */
#include "units/boss/skills/shared/BossConvertTeamComponent.h"

#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossConvertTeamComponent::Setup() {
    if (!TakeBoss()) return false;
    // The radii are scaled before the aiming is set up because the gauge and the follow distance
    // take them by value here. At scale 1.5 a CastRadius of 4 becomes 6, and the later area search
    // uses the scaled EffectRadius too.
    const float scale = BossScaleX();
    Definition.CastRadius *= scale;
    Definition.EffectRadius *= scale;
    SetupBasicWrapper(true, true, false);
    SetupTargetWrapper(5);
    if (_bossType.Controller == Bosses::BossController::Player) {
        SetupGizmo(GizmoType::Gauge, Definition.CastRadius, Definition.EffectRadius, false);
    } else {
        SetupFindAndFollow(Definition.CastRadius, false);
    }
    return true;
}

void BossConvertTeamComponent::OnPreCasterComplete() {
    // From here the cast permits no cancelation, until the OnCanMove event switches it to
    // Anything.
    _cancelationType = BossSkillCancelationType::Nothing;
    AnimationUtil::PlayAnimationWithDefaultTransition(_boss->AnimationComponent, Settings().AnimationName, 1.0f);
    PlayTimeline(CurrentAttackSpeed());
    MovementUtil::StopMovement(_boss->MovementComponent);
    // The cooldown starts with the animation, not when the effect lands at the apply event.
    if (auto* caster = Caster()) Skills::SkillUtil::StartBossSkillCooldownAndNotify(*caster, *this);
    LookAtTargetCastVector();
    PlayOnCastCameraEffects();
}

void BossConvertTeamComponent::OnAnimationEvent(int eventId) {
    auto& services = IBossSkillServices::Current();
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        if (_boss->GetTransform() != nullptr) {
            const Platform::Transform& t = *_boss->GetTransform();
            services.PlayPooledGfxAt(Settings().GfxCast.Gfx, t, t.LocalScale(), 1.0f);
        }
        return;
    }
    if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
        return;
    }
    // The pre-caster is tested because the circle's centre is read from it.
    if (eventId != SkillEventsIds::OnSkillApply() || _preCaster == nullptr) return;
    PlayOnApplyCameraEffects();
    const Platform::Vector3 centre = _preCaster->TargetCastVector();
    const Platform::Vector3 scale = _boss->GetTransform() != nullptr ? _boss->GetTransform()->LocalScale() : Platform::Vector3(1, 1, 1);
    services.PlayPooledGfxAtPosition(Definition.AreaGfxId, centre, scale, 1.0f);
    auto* found = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (found == nullptr) return;
    CombatUtil::GetEnemiesInArea(*_boss, centre, Definition.EffectRadius, *found);
    for (int i = 0; i < found->Data.Count; ++i) {
        IEntity* unit = found->Data[i];
        // A unit without this component cannot take the effect and is skipped; the rest of the
        // circle is still handled.
        auto* effects = unit->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
        if (effects != nullptr) ApplicableEffectManager::ApplyTeam(*effects, Definition.TeamEffect);
    }
    // The list is a reused member buffer, so it is emptied to keep no unit pointers after the
    // event.
    found->Data.Clear();
}

void BossConvertTeamComponent::CancelCast() {
    if (_boss == nullptr) return;
    CancelTimeline(1.0f);
    CancelPreCaster();
    Finilize();
}

void BossConvertTeamComponent::Bake() {
    if (_boss == nullptr) return;
    auto& services = IBossSkillServices::Current();
    services.BakeSkillSettings(Settings(), *_boss);
    // The area effect belongs to this definition rather than the common settings, so it is baked
    // separately.
    services.AddGFXToBeBaked(Definition.AreaGfxId, 1);
}

void BossConvertTeamComponent::Release() {
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
