/*
 * Implements a straight projectile skill as one template, where the Shot value selects how it is
 * aimed, cancelled and followed up. A cast passes through the pre-caster, then a timeline whose
 * start event plays the cast effect and whose apply event launches the projectile. The projectile
 * comes back through CheckProjectileCollision, which deals the damage; for Dot and Slow that call
 * also reports to OnDidDamage, which puts the lasting effect on the survivors.
 */
#include "units/boss/skills/ranged/BossRangedLineComponentOf.h"

#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/mage/MageSkillUtil.h"
#include "units/boss/skills/ranged/RangedSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;
using Skills::SkillUtil;

// A basic attack adds its definition's offset to BaseId, so basic attacks with different offsets
// get different ids: a BaseId of 100 with an offset of 3 would give 103. The other shots keep the
// base class's id.
template <class D, int BaseId, RangedLineShot Shot>
int BossRangedLineComponentOf<D, BaseId, Shot>::UniqueComponentTypeId() const {
    if constexpr (Shot == RangedLineShot::Basic) return BaseId + this->Definition.AditionalComponentId;
    return BossSkillComponent::UniqueComponentTypeId();
}

// A basic attack reports that anything may cancel it, whatever _cancelationType holds. The other
// shots report the field, which is Nothing from OnPreCasterComplete until the can-move event.
template <class D, int BaseId, RangedLineShot Shot>
std::int32_t BossRangedLineComponentOf<D, BaseId, Shot>::GetCurrentCancelationType() const {
    if constexpr (Shot == RangedLineShot::Basic) return BossSkillCancelationType::Anything;
    return this->_cancelationType;
}

template <class D, int BaseId, RangedLineShot Shot>
bool BossRangedLineComponentOf<D, BaseId, Shot>::Setup() {
    if (!this->TakeBoss()) return false;
    auto& damage = this->Definition.DamageSettings;
    this->ScaleAttackRange(damage);
    this->SetupBasicWrapper(true, true, Shot == RangedLineShot::Basic);
    this->SetupTargetWrapper(5);
    // The lookup dereferences _boss, so it has to come after TakeBoss has succeeded.
    _projectileHolder = MageSkillUtil::ProjectileHolder(*this->_boss);
    // The line gizmo is for a player's Aimed, Dot and Slow shots. A basic attack, whoever controls
    // the boss, and an AI boss's other shots find and follow a target instead.
    if (Shot != RangedLineShot::Basic && this->_bossType.Controller == Bosses::BossController::Player) {
        this->SetupGizmo(GizmoType::Line, damage.AttackRange, damage.DamageRadius, false);
    } else {
        this->SetupFindAndFollow(damage.AttackRange, false);
    }
    this->SetAttackSpeed();
    return true;
}

template <class D, int BaseId, RangedLineShot Shot>
void BossRangedLineComponentOf<D, BaseId, Shot>::Cast() {
    this->StartPreCasterAndCast(Shot != RangedLineShot::Basic);
}

template <class D, int BaseId, RangedLineShot Shot>
void BossRangedLineComponentOf<D, BaseId, Shot>::OnPreCasterComplete() {
    if constexpr (Shot == RangedLineShot::Basic) {
        // Comes first because the cooldown and the timeline below both take _attackSpeed;
        // refreshed later, they would run on the previous shot's speed.
        this->SetAttackSpeed();
        if (auto* caster = this->Caster()) SkillUtil::StartBossSkillCooldownWithAttackSpeedAndNotify(*caster, *this, this->_attackSpeed);
        this->PlayTimeline(this->_attackSpeed);
        // Shoot sends a basic shot along the boss's facing, so this turn is what aims it.
        this->LookAtCurrentTarget();
        this->PlayOnCastCameraEffects();
        Unit::MovementUtil::StopMovement(this->_boss->MovementComponent);
    } else {
        this->_cancelationType = BossSkillCancelationType::Nothing;
        this->PlayAnimatedBody();
        // For Dot and Slow this turn sets the direction of the shot, as they fly along the facing;
        // Aimed works out its own direction in Shoot.
        this->LookAtTargetCastVector();
        this->PlayOnCastCameraEffects();
    }
}

template <class D, int BaseId, RangedLineShot Shot>
void BossRangedLineComponentOf<D, BaseId, Shot>::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        if constexpr (Shot == RangedLineShot::Basic) {
            // Only a basic attack keeps the effect's handle. For the other shots _gfxInstance
            // stays empty, so CancelCast skips its stop.
            if (this->Settings().HasGfx) _gfxInstance = this->PlayCastGfxAtBoss();
            // Once the animation has begun the target's death is no longer listened to, so that it
            // does not call off a shot already under way.
            SkillUtil::UnregisterFromTargetDeath(this->_boss->CombatantComponent, this->_basicSkillDataWrapper.OnTargetChangeDelegate);
        } else {
            this->PlayCastGfxAtBoss();
        }
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        this->PlayOnApplyCameraEffects();
        Shoot();
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        // Basic needs no change here, since GetCurrentCancelationType ignores the field for it.
        if constexpr (Shot != RangedLineShot::Basic) this->_cancelationType = BossSkillCancelationType::Anything;
    }
}

template <class D, int BaseId, RangedLineShot Shot>
void BossRangedLineComponentOf<D, BaseId, Shot>::Shoot() {
    Bosses::Boss& boss = *this->_boss;
    // With no projectile service or no transform nothing is launched, but the cast itself runs on
    // to its end.
    if (IBossProjectiles::Current == nullptr || boss.GetTransform() == nullptr) return;
    const Platform::Transform* holder = _projectileHolder.Get();
    // If the projectile point is gone, the shot leaves from the boss's own position.
    const Platform::Vector3 from = holder != nullptr ? holder->Position() : this->BossPosition();
    Platform::Vector3 direction = boss.GetTransform()->Forward();
    if constexpr (Shot == RangedLineShot::Aimed) {
        // An aim on the shooting point itself gives the zero vector: the shot ends where it leaves.
        if (this->_preCaster != nullptr) direction = (this->_preCaster->TargetCastVector() - from).normalized();
    }
    // The projectile is launched with *this as its skill, which is how its hits reach
    // CheckProjectileCollision after the cast is over.
    IBossProjectiles::Current->LaunchLine(this->Definition.LineProjectileId, *this, from, direction, this->Definition.DamageSettings.AttackRange,
                                          boss.GetTransform()->LocalScale());
}

template <class D, int BaseId, RangedLineShot Shot>
bool BossRangedLineComponentOf<D, BaseId, Shot>::CheckProjectileCollision(const BossProjectileHit& hit) {
    if (this->_boss == nullptr) return false;
    const auto& damage = this->Definition.DamageSettings;
    // Shifts the circle back along the flight. With a radius of 2 and a projectile at z = 10
    // flying towards +z, the centre is at z = 9 and the circle spans 7 to 11; for Aimed the shift
    // is zero and it spans 8 to 12.
    const Platform::Vector3 centre = hit.Position - hit.Forward * (CircleBehind * damage.DamageRadius);
    DamageInAreaWrapper area = this->MakeArea(centre, damage);
    // The damage is still said to come from the projectile, not from the shifted centre.
    area.DamageOptions.DamageSource = hit.Position;
    if constexpr (Shot == RangedLineShot::Dot || Shot == RangedLineShot::Slow) {
        // Without a list of entities already hit there is no one to leave out. Both calls take
        // *this as the callback, which is what brings each hit to OnDidDamage.
        if (hit.HittedEntities == nullptr) return CombatUtil::DealDamageInRadiusAndNotify(*this, area);
        return CombatUtil::DealDamageInRadiusExceptAndNotify(*this, area, *hit.HittedEntities);
    }
    // Basic and Aimed have no lasting effect to add, so they use the helper that takes no
    // callback.
    return RangedSkillUtil::HitOncePerFlight(area, hit);
}

template <class D, int BaseId, RangedLineShot Shot>
void BossRangedLineComponentOf<D, BaseId, Shot>::OnDidDamage(IEntity* damager, Components::AliveEntityComponent* receiver, DamageResult result) {
    if constexpr (Shot == RangedLineShot::Dot || Shot == RangedLineShot::Slow) {
        // A killed receiver gets no effect, and neither does one without an entity or, below,
        // without a component to hold effects.
        if (this->_boss == nullptr || receiver == nullptr || result.KilledReceiver || receiver->Entity() == nullptr) return;
        auto* effects =
            receiver->Entity()->template GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
        if (effects == nullptr) return;
        // This has to be decided at compile time: the Dot definition has no SlowEffect and the
        // Slow definition no DoTEffect, so an ordinary if would not compile for either.
        if constexpr (Shot == RangedLineShot::Dot) {
            ApplicableEffectManager::ApplyDoT(damager, *effects, this->Definition.DoTEffect);
        } else {
            ApplicableEffectManager::ApplySlow(*effects, this->Definition.SlowEffect);
        }
    } else {
        (void)damager, (void)receiver, (void)result;
    }
}

template <class D, int BaseId, RangedLineShot Shot>
void BossRangedLineComponentOf<D, BaseId, Shot>::OnAnimationFinished() {
    if constexpr (Shot == RangedLineShot::Dot || Shot == RangedLineShot::Slow) {
        this->Finilize();
    } else {
        EndSkillCast();
    }
}

// The ending shared by a finished and a cancelled Basic or Aimed cast. It drops the effect handle
// without stopping the effect, so CancelCast has to stop it beforehand.
template <class D, int BaseId, RangedLineShot Shot>
void BossRangedLineComponentOf<D, BaseId, Shot>::EndSkillCast() {
    this->FinishCast();
    _gfxInstance = {};
}

// For a basic attack a change of target ends the attack: the combatant's current target is cleared
// first, then the cast is cancelled. The other shots ignore the change.
template <class D, int BaseId, RangedLineShot Shot>
void BossRangedLineComponentOf<D, BaseId, Shot>::OnTargetChange(Components::CombatantComponent*) {
    if constexpr (Shot == RangedLineShot::Basic) {
        if (this->_basicSkillDataWrapper.Combatant != nullptr) CombatUtil::SetCurrentTarget(*this->_basicSkillDataWrapper.Combatant, nullptr);
        CancelCast();
    }
}

// Does nothing before a boss is taken. It ends the cast alone; a projectile already launched is
// not touched.
template <class D, int BaseId, RangedLineShot Shot>
void BossRangedLineComponentOf<D, BaseId, Shot>::CancelCast() {
    if (this->_boss == nullptr) return;
    // The cast effect's copy may be back in its pool and playing for someone else: only this use stops.
    if (_gfxInstance) IBossSkillServices::Current().StopGfx(_gfxInstance, false);
    this->CancelTimeline(this->_attackSpeed);
    this->CancelPreCaster();
    if constexpr (Shot == RangedLineShot::Dot || Shot == RangedLineShot::Slow) {
        this->Finilize();
    } else {
        EndSkillCast();
    }
}

template <class D, int BaseId, RangedLineShot Shot>
void BossRangedLineComponentOf<D, BaseId, Shot>::Bake() {
    if (this->_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(this->Settings(), *this->_boss);
    // Fills the pool with BakedProjectiles copies, 8 for a basic attack and 2 for the other shots.
    IBossProjectiles::BakeIfAny(BossProjectileKind::Line, this->Definition.LineProjectileId, BakedProjectiles);
    IBossProjectiles::PrepareIfAny(*this);
    // The effect graphics belong to the units hit, not to the cast, so they are baked separately
    // from the skill's settings.
    if constexpr (Shot == RangedLineShot::Dot) {
        IBossSkillServices::Current().AddEffectGfxToBeBaked(this->Definition.DoTEffect.Gfx, 5);
    } else if constexpr (Shot == RangedLineShot::Slow) {
        IBossSkillServices::Current().AddEffectGfxToBeBaked(this->Definition.SlowEffect.Gfx, 5);
    }
}

template <class D, int BaseId, RangedLineShot Shot>
void BossRangedLineComponentOf<D, BaseId, Shot>::Release() {
    // Comes first, so that projectiles still in flight are cut off from the skill before the boss
    // and the definition they would use are released.
    IBossProjectiles::ForgetIfAny(*this);
    this->ReleaseCommon();
    this->Definition.Release();
    _projectileHolder = {};
    _gfxInstance = {};
}

// The member bodies are in this source file, so each combination in use is instantiated here.
// Another one needs a line here and, to match, an extern declaration in the header; without the
// instantiation its members would be missing at link time.
template class BossRangedLineComponentOf<BossRangedLineBasicAttackDefinition, RangedSkillComponentIds::BossRangedLineBasicAttackComponent,
                                         RangedLineShot::Basic>;
template class BossRangedLineComponentOf<BossRangedLineBasicAttackDefinition, RangedSkillComponentIds::BossRangedLineAttackComponent,
                                         RangedLineShot::Aimed>;
template class BossRangedLineComponentOf<BossRangedLineDotAttackDefinition, RangedSkillComponentIds::BossRangedLineDotAttackComponent,
                                         RangedLineShot::Dot>;
template class BossRangedLineComponentOf<BossRangedLineSlowAttackDefinition, RangedSkillComponentIds::BossRangedLineSlowAttackComponent,
                                         RangedLineShot::Slow>;

}  // namespace Corvane::Gameplay::Unit::BossSkills
