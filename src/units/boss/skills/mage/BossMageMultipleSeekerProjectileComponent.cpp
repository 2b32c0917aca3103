/*
 * Fires a volley of homing projectiles at the enemies around the boss and slows those that survive
 * a landing. For a player's boss Cast goes straight to InnerCast; for an AI boss it starts the
 * pre-caster. The apply event of the animation calls Shoot, which searches for targets at that
 * moment, not at the start of the cast. Each landing comes back through CheckProjectileCollision,
 * and the damage code then calls OnDidDamage for the receivers. Shoot borrows the target wrapper's
 * result buffer and empties it before it returns.
 */
#include "units/boss/skills/mage/BossMageMultipleSeekerProjectileComponent.h"

#include <algorithm>

#include "core/util/CVRandom.h"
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

bool BossMageMultipleSeekerProjectileComponent::Setup() {
    if (!TakeBoss()) return false;
    // Scaled before the follow is set up, so that the AI walks up to the same distance that Shoot
    // later searches.
    ScaleAttackRange(Definition.DamageSettings);
    SetupBasicWrapper(true, true, false);
    SetupTargetWrapper(5);
    _projectileHolder = MageSkillUtil::ProjectileHolder(*_boss);
    if (_bossType.Controller == Bosses::BossController::AI) SetupFindAndFollow(Definition.DamageSettings.AttackRange, true);
    SetAttackSpeed();
    return true;
}

void BossMageMultipleSeekerProjectileComponent::Cast() {
    if (_boss == nullptr) return;
    if (_bossType.Controller == Bosses::BossController::AI) {
        // The walk marks the boss as casting and starts the body on arrival.
        if (_preCaster != nullptr) _preCaster->Start();
        return;
    }
    InnerCast();
}

void BossMageMultipleSeekerProjectileComponent::InnerCast() {
    StartCast();
    PlayAnimatedBody();
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayOnCastCameraEffects();
}

void BossMageMultipleSeekerProjectileComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        // An effect id of 0 means that the skill has no cast effect.
        if (Settings().GfxCast.Gfx != 0) PlayCastGfxAtBoss();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        Shoot();
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossMageMultipleSeekerProjectileComponent::Shoot() {
    auto* result = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (result == nullptr) return;
    CombatUtil::GetEnemiesInArea(*_boss, BossPosition(), Definition.DamageSettings.AttackRange, *result);
    // With 7 enemies found and MaxProjectiles at 5, the first 5 are shot at; with 3 found, all 3
    // are. No enemies, or a maximum of 0 or less, leaves the loop without a pass.
    const int n = std::min(result->Data.Count, Definition.MaxProjectiles);
    const Platform::Transform* holder = _projectileHolder.Get();
    const Platform::Vector3 from = holder != nullptr ? holder->Position() : BossPosition();
    const Platform::Vector3 scale = _boss->GetTransform()->LocalScale();
    for (int i = 0; i < n; ++i) {
        IEntity* unit = result->Data[i];
        Platform::Transform* target = unit != nullptr ? MageSkillUtil::TransformToShootAt(*unit) : nullptr;
        // A unit with nothing to aim at is passed over and not replaced by a later one, so the
        // volley can be smaller than n.
        if (target == nullptr) continue;
        // Drawn anew for each seeker, so that a volley at equally distant targets does not land
        // all at once. A ProjectileSpeed of 10 gives speeds from 5 up to 15.
        const float speed = Definition.ProjectileSpeed * Wrappers::CVRandom::GlobalRandom().RangeF(0.5f, 1.5f);
        if (IBossProjectiles::Current != nullptr) {
            IBossProjectiles::Current->LaunchArcSeekerWithSpeed(Definition.ProjectileId, *this, *target, from, scale, speed);
        }
    }
    // The buffer holds plain pointers to units, so it is emptied to keep none of them beyond this
    // call.
    result->Data.Clear();
}

bool BossMageMultipleSeekerProjectileComponent::CheckProjectileCollision(const BossProjectileHit& hit) {
    if (_boss == nullptr) return false;
    // The circle lies around the landing point, and no list of earlier victims is passed on: an
    // enemy standing inside two landings is hurt by both.
    DamageInAreaWrapper area = MakeArea(hit.Position, Definition.DamageSettings);
    return CombatUtil::DealDamageInRadiusAndNotify(*this, area);
}

void BossMageMultipleSeekerProjectileComponent::OnDidDamage(IEntity*, Components::AliveEntityComponent* receiver, DamageResult result) {
    if (_boss == nullptr || receiver == nullptr || result.KilledReceiver || receiver->Entity() == nullptr) return;
    auto* effects = receiver->Entity()->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
    // Receivers without the effect component take the damage and are not slowed.
    if (effects != nullptr) ApplicableEffectManager::ApplySlow(*effects, Definition.Slow);
}

void BossMageMultipleSeekerProjectileComponent::CancelCast() {
    if (_boss == nullptr) return;
    CancelPreCaster();
    CancelTimeline(_attackSpeed);
    Finilize();
}

void BossMageMultipleSeekerProjectileComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    // One pooled seeker per shot a cast can fire: a skill that fires none pools none.
    IBossProjectiles::BakeIfAny(BossProjectileKind::ArcSeeker, Definition.ProjectileId, Definition.MaxProjectiles);
    IBossProjectiles::PrepareIfAny(*this);
    // The slow's effect is optional; a reference that gives no object adds nothing to bake.
    if (Platform::GameObject* gfx = Definition.Slow.Gfx.Gfx.Get()) {
        IBossSkillServices::Current().AddGfxTemplateToBeBaked(*gfx, Definition.MaxProjectiles);
    }
}

void BossMageMultipleSeekerProjectileComponent::Release() {
    // The projectiles are told first, since their callbacks use the boss and the definition that
    // are let go below.
    IBossProjectiles::ForgetIfAny(*this);
    ReleaseCommon();
    Definition.Release();
    _projectileHolder = {};
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
