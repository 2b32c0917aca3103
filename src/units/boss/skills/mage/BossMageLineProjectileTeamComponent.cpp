/*
 * Fires one line projectile for the boss and puts a team effect on the enemies it hurts. Cast
 * starts the pre-caster; its completion plays the body animation, whose events play the cast
 * effect, launch the shot and open the cast to cancelling. The projectile reports its hits to
 * CheckProjectileCollision, which deals the damage, and the damage code names each receiver to
 * OnDidDamage, where the effect is applied. The aimed point is held by the pre-caster, so a shot
 * needs one at the apply event.
 */
#include "units/boss/skills/mage/BossMageLineProjectileTeamComponent.h"

#include "platform/engine/GameObject.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/mage/MageSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossMageLineProjectileTeamComponent::Setup() {
    if (!TakeBoss()) return false;
    ScaleAttackRange(Definition.DamageSettings);
    SetupBasicWrapper(true, true, false);
    SetupTargetWrapper(5);
    _projectileHolder = MageSkillUtil::ProjectileHolder(*_boss);
    const auto& damage = Definition.DamageSettings;
    // A player's boss aims with a line gizmo; any other controller gets the find-and-follow
    // pre-caster. Both are given AttackRange, so ScaleAttackRange has to stay above this choice.
    if (_bossType.Controller == Bosses::BossController::Player) {
        SetupGizmo(GizmoType::Line, damage.AttackRange, damage.DamageRadius, false);
    } else {
        SetupFindAndFollow(damage.AttackRange, false);
    }
    SetAttackSpeed();
    return true;
}

void BossMageLineProjectileTeamComponent::Cast() { StartPreCasterAndCast(true); }

void BossMageLineProjectileTeamComponent::OnPreCasterComplete() {
    // Closes the cast to cancelling until the OnCanMove event opens it again.
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayAnimatedBody();
    LookAtTargetCastVector();
    PlayOnCastCameraEffects();
}

void BossMageLineProjectileTeamComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxAtBoss();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        Shoot();
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossMageLineProjectileTeamComponent::Shoot() {
    if (IBossProjectiles::Current == nullptr || _preCaster == nullptr) return;
    const Platform::Transform* holder = _projectileHolder.Get();
    const Platform::Vector3 from = holder != nullptr ? holder->Position() : BossPosition();
    // Measured from the launch point rather than the boss's centre, so that the line runs through
    // the aimed point. From (0, 1, 0) to (3, 1, 4) the difference is (3, 0, 4) with length 5,
    // which gives (0.6, 0, 0.8).
    const Platform::Vector3 direction = (_preCaster->TargetCastVector() - from).normalized();
    IBossProjectiles::Current->LaunchLine(Definition.LineProjectileId, *this, from, direction, Definition.DamageSettings.AttackRange,
                                          _boss->GetTransform()->LocalScale());
}

bool BossMageLineProjectileTeamComponent::CheckProjectileCollision(const BossProjectileHit& hit) {
    if (_boss == nullptr) return false;
    DamageInAreaWrapper area = MakeArea(hit.Position, Definition.DamageSettings);
    // A hit can carry the entities this flight has already hurt. Handing them on keeps an enemy
    // that the circle covers at several points of the line from being hurt again; a hit without
    // the list spares nobody in the circle.
    if (hit.HittedEntities != nullptr) return CombatUtil::DealDamageInRadiusExceptAndNotify(*this, area, *hit.HittedEntities);
    return CombatUtil::DealDamageInRadiusAndNotify(*this, area);
}

void BossMageLineProjectileTeamComponent::OnDidDamage(IEntity*, Components::AliveEntityComponent* receiver, DamageResult result) {
    if (_boss == nullptr || receiver == nullptr || result.KilledReceiver || receiver->Entity() == nullptr) return;
    auto* effects = receiver->Entity()->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
    if (effects != nullptr) ApplicableEffectManager::ApplyTeam(*effects, Definition.TeamEffect);
}

void BossMageLineProjectileTeamComponent::CancelCast() {
    if (_boss == nullptr) return;
    // Both are ended because a cancel can come while the skill is still being aimed or once the
    // animation is running.
    CancelTimeline(_attackSpeed);
    CancelPreCaster();
    FinishCast();
}

void BossMageLineProjectileTeamComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    IBossProjectiles::BakeIfAny(BossProjectileKind::Line, Definition.LineProjectileId, 1);
    IBossProjectiles::PrepareIfAny(*this);
    if (Platform::GameObject* gfx = Definition.TeamEffect.Gfx.Gfx.Get()) IBossSkillServices::Current().AddGfxTemplateToBeBaked(*gfx, 3);
}

void BossMageLineProjectileTeamComponent::Release() {
    // Comes first, so that the projectiles are told to forget this skill while the boss and the
    // definition their callbacks read are still in place.
    IBossProjectiles::ForgetIfAny(*this);
    ReleaseCommon();
    Definition.Release();
    _projectileHolder = {};
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
