/*
 * Aims a line, then resolves the whole kick in a single area query when the apply event arrives.
 * Cast starts the pre-caster, OnPreCasterComplete starts the animation and turns the boss to the
 * aimed point, and OnAnimationEvent calls ReallyCast. The kick follows the boss's facing at that
 * moment, not the stored aim, so the turn has to come first. The result buffer is a member reused
 * from kick to kick and is left empty between them.
 */
#include "units/boss/skills/minigame/BossSoccerKickComponent.h"

#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/minigame/IBallController.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/TeamUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossSoccerKickComponent::Setup() {
    if (!TakeBoss()) return true;
    SetupBasicWrapper(true, true, false);
    SetupTargetWrapper(5);
    SetupGizmo(GizmoType::Line, Definition.Range, Definition.Range, false);
    SetAttackSpeed();
    return true;
}

void BossSoccerKickComponent::Cast() { StartPreCasterAndCast(true); }

void BossSoccerKickComponent::OnPreCasterComplete() {
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayAnimatedBody();
    LookAtTargetCastVector();
    PlayOnCastCameraEffects();
}

void BossSoccerKickComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxAtBoss();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        ReallyCast();
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossSoccerKickComponent::ReallyCast() {
    if (_boss->GetTransform() == nullptr) return;
    const Platform::Vector3 forward = _boss->GetTransform()->Forward();
    // The circle reaches behind the boss as well: with Range 6 its centre is 3 ahead, so it covers
    // from 3 behind to 9 ahead along the facing.
    const Platform::Vector3 centre = BossPosition() + forward * (Definition.Range * 0.5f);
    // Emptied before the query so that units of an earlier kick cannot be met again.
    _kicked.Data.Clear();
    CombatUtil::GetEntitiesInArea(*_boss, centre, Definition.Range, _kicked, static_cast<Teams>(TeamUtil::PlayerTeamEnemies), false);
    DamageOptions options;
    options.Damage = 1.0f;
    options.KnockbackDistance = Definition.KnockbackDistance;
    options.KnockbackHeight = Definition.KnockbackHeight;
    // The source is the circle's centre, not the boss, so a unit standing between the two is on
    // the boss's side of the source.
    options.DamageSource = centre;
    options.DamageOrigin = DamageOrigin::SKILL;
    options.MultiplayerCriticalMultiplier = 0.0f;
    for (int i = 0; i < _kicked.Data.Count; ++i) {
        IEntity* unit = _kicked.Data[i];
        if (unit == nullptr) continue;
        auto* movement = unit->GetEntityComponent<Components::MovementComponent>(EntityComponentIds::MovementComponent);
        auto* part = unit->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent);
        // Both parts are required even though only the unit part is read below; this keeps units
        // without a movement part out of the kick.
        if (movement == nullptr || part == nullptr) continue;
        if (part->GetUnitSpecific() == IBallController::BallSpecific) {
            // The continue below stands outside this check, so the ball skips the damage branch
            // even when no controller is installed.
            if (IBallController::Instance != nullptr) IBallController::Instance->KickedBall(*unit, forward, Definition.BallKickStrengh);
            continue;
        }
        // A unit without an alive part has nothing to damage and is passed over.
        if (auto* alive = unit->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent)) {
            CombatUtil::DoDamage(_boss->CombatantComponent, *alive, options);
        }
    }
    // The unit pointers are dropped at once, so none is held after the kick.
    _kicked.Data.Clear();
}

void BossSoccerKickComponent::CancelCast() {
    if (_boss == nullptr) return;
    CancelTimeline(_attackSpeed);
    CancelPreCaster();
    FinishCast();
}

void BossSoccerKickComponent::Bake() {
    if (_boss != nullptr) IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
}

void BossSoccerKickComponent::Release() {
    ReleaseCommon();
    Definition.Release();
    _kicked.Data.Clear();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
