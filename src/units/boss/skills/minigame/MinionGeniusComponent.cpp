/*
 * Runs a repeating aim-and-shoot loop that lasts until it is cancelled. Cast starts the
 * pre-caster, OnPreCasterComplete plays the timeline, the apply event launches a line projectile,
 * and the end of the shot calls Cast again. The projectile is launched with this component as its
 * owner, and CheckProjectileCollision turns a hit into a ring report. The _shooting flag marks the
 * span between aiming and the end of the shot, so one shot leads to one new aim.
 */
#include "units/boss/skills/minigame/MinionGeniusComponent.h"

#include "core/collections/CVHash.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/mage/MageSkillUtil.h"
#include "units/boss/skills/minigame/IGeniusMinigame.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool MinionGeniusComponent::Setup() {
    if (!TakeBoss()) return true;
    SetupBasicWrapper(true, true, false);
    SetupTargetWrapper(1);
    _projectileHolder = MageSkillUtil::ProjectileHolder(*_boss);
    SetupGizmo(GizmoType::Gauge, Definition.SkillRange, Definition.ProjectileRadius, true);
    return true;
}

void MinionGeniusComponent::Cast() { StartPreCasterAndCast(false); }

void MinionGeniusComponent::OnPreCasterComplete() {
    _cancelationType = BossSkillCancelationType::Nothing;
    _shooting = true;
    AnimationUtil::StopAnimationAndGoToDefaults(_boss->AnimationComponent, 1.0f);
    PlayTimeline(1.0f);
    MovementUtil::StopMovement(_boss->MovementComponent);
    StartCooldown();
    // The projectile later flies along the boss's forward vector, so this turn is what directs the
    // shot at the aimed point.
    LookAtTargetCastVector();
}

void MinionGeniusComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        if (Settings().HasGfx && _boss->GetTransform() != nullptr) {
            const Platform::Transform& t = *_boss->GetTransform();
            IBossSkillServices::Current().PlayPooledGfxAt(Settings().GfxCast.Gfx, t, t.LocalScale(), 1.0f);
        }
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        if (IBossProjectiles::Current == nullptr || _boss->GetTransform() == nullptr) return;
        const Platform::Transform& t = *_boss->GetTransform();
        // The holder may be gone or never found; the shot then starts from the boss's own
        // position.
        const Platform::Transform* holder = _projectileHolder.Get();
        IBossProjectiles::Current->LaunchLine(Definition.LineProjectileId, *this, holder != nullptr ? holder->Position() : t.Position(), t.Forward(),
                                              Definition.SkillRange, t.LocalScale());
    } else if (eventId == SkillEventsIds::OnEndApply()) {
        EndAndAimAgain();
    }
}

void MinionGeniusComponent::OnAnimationFinished() {
    // A clip without its end-apply event ends the shot with the clip.
    if (_shooting) EndAndAimAgain();
}

void MinionGeniusComponent::EndAndAimAgain() {
    // Cleared before the new aim starts, so when the end-apply event has already ended the shot,
    // the later end of the clip does not restart the aiming.
    _shooting = false;
    FinishCast();
    Cast();
}

bool MinionGeniusComponent::CheckProjectileCollision(const BossProjectileHit& hit) {
    if (_boss == nullptr || _targetSkillDataWrapper.UnitsInAreaResult == nullptr) return false;
    auto& found = *_targetSkillDataWrapper.UnitsInAreaResult;
    // The test circle is centred half a radius behind the projectile: with radius 2 the centre
    // lies 1 back, so it covers 1 ahead and 3 behind.
    const Platform::Vector3 centre = hit.Position - hit.Forward * (Definition.ProjectileRadius * 0.5f);
    CombatUtil::GetEnemiesInArea(*_boss, centre, Definition.ProjectileRadius, found);
    bool reported = false;
    IGeniusMinigame* minigame = IGeniusMinigame::Instance;
    if (found.Data.Count > 0 && minigame != nullptr && hit.HittedEntities != nullptr) {
        // Only the first unit in the circle counts.
        IEntity* first = found.Data[0];
        int ringType = 0;
        // The hit's own list remembers ring ids, so a ring still inside the circle at a later
        // check is not reported twice. If the first unit is not a ring, nothing is reported even
        // when a ring is also in the circle.
        if (first != nullptr && minigame->RingTypeOf(*first, ringType) && !hit.HittedEntities->Contains(first->Id())) {
            hit.HittedEntities->Add(first->Id());
            minigame->OnHitRing(ringType);
            reported = true;
        }
    }
    found.Data.Clear();
    return reported;
}

void MinionGeniusComponent::CancelCast() {
    if (_boss == nullptr) return;
    // Cleared ahead of the cancel calls, so an animation end reported from here on cannot begin
    // another aim.
    _shooting = false;
    CancelTimeline(1.0f);
    CancelPreCaster();
    FinishCast();
}

void MinionGeniusComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    IBossProjectiles::BakeIfAny(BossProjectileKind::Line, Definition.LineProjectileId, 2);
    IBossProjectiles::PrepareIfAny(*this);
}

void MinionGeniusComponent::Release() {
    // The projectile side is told to forget this component first, while its boss and definition
    // are still in place.
    IBossProjectiles::ForgetIfAny(*this);
    _shooting = false;
    ReleaseCommon();
    Definition.Release();
    _projectileHolder = {};
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
