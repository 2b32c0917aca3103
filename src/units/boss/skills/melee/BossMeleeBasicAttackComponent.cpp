#include "units/boss/skills/melee/BossMeleeBasicAttackComponent.h"

#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::SkillEventsIds;
using Skills::SkillUtil;

bool BossMeleeBasicAttackComponent::Setup() {
    if (!TakeBoss()) return false;
    ScaleAttackRange(Definition.DamageSettings);
    SetupBasicWrapper(true, true, true);
    // The swing's on-hit and on-kill effects go on through the wrapper.
    _basicSkillDataWrapper.ApplicableEffectWrapper.DoTs = &Definition.Dots;
    SetupTargetWrapper(5);
    SetupFindAndFollow(Definition.DamageSettings.AttackRange, false);
    SetAttackSpeed();
    return true;
}

void BossMeleeBasicAttackComponent::Cast() { StartPreCasterAndCast(false); }

void BossMeleeBasicAttackComponent::OnPreCasterComplete() {
    SetAttackSpeed();
    if (auto* caster = Caster()) SkillUtil::StartBossSkillCooldownWithAttackSpeedAndNotify(*caster, *this, _attackSpeed);
    PlayTimeline(_attackSpeed);
    LookAtCurrentTarget();
    PlayOnCastCameraEffects();
    Unit::MovementUtil::StopMovement(_boss->MovementComponent);
}

void BossMeleeBasicAttackComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        if (Settings().HasGfx && _boss->GetTransform() != nullptr) {
            const Platform::Transform& t = *_boss->GetTransform();
            _gfxInstance = IBossSkillServices::Current().PlayPooledGfxAt(Settings().GfxCast.Gfx, t, t.LocalScale(), _attackSpeed);
        }
        return;
    }
    if (eventId != SkillEventsIds::OnSkillApply()) return;
    PlayOnApplyCameraEffects();
    if (_basicSkillDataWrapper.Combatant == nullptr || _boss->GetTransform() == nullptr) return;
    const Platform::Transform& t = *_boss->GetTransform();
    DamageInAreaWrapper area;
    area.Combatant = _basicSkillDataWrapper.Combatant;
    area.AreaCenter = t.Position() + t.Forward() * Definition.DamagePositionForwardMultiplier;
    area.Radius = Definition.DamageSettings.DamageRadius;
    area.UnitsInAreaResult = _targetSkillDataWrapper.UnitsInAreaResult.get();
    area.DamageOptions = Definition.DamageSettings.DamageOptions;
    area.DamageOptions.Damage = Definition.DamageSettings.Damage;
    area.DamageOptions.DamageSource = t.Position();
    area.WorldEntity = _basicSkillDataWrapper.WorldEntity;
    CombatUtil::DealDamageInRadiusAndNotify(*this, area);
}

void BossMeleeBasicAttackComponent::OnDidDamage(IEntity*, Components::AliveEntityComponent* receiver, DamageResult result) {
    if (_boss == nullptr) return;
    if (result.KilledReceiver) {
        // The kill effects go onto the boss itself.
        SkillUtil::ApplyApplicableEffect(_boss, *_boss, ApplicableEffectTrigger::OnKillEnemy, _basicSkillDataWrapper.ApplicableEffectWrapper);
    } else if (result.DamageDealt > 0.0f && receiver != nullptr && receiver->Entity() != nullptr) {
        SkillUtil::ApplyApplicableEffect(_boss, *receiver->Entity(), ApplicableEffectTrigger::OnHitEnemy, _basicSkillDataWrapper.ApplicableEffectWrapper);
    }
}

void BossMeleeBasicAttackComponent::EndSkillCast() {
    FinishCast();
    if (_basicSkillDataWrapper.Combatant != nullptr) CombatUtil::SetCurrentTarget(*_basicSkillDataWrapper.Combatant, nullptr);
    // A swing with no child effect to end it would stay out of its pool for good, and a long fight
    // would grow the pool by a copy every few swings: the finished cast hands its swing back. A swing
    // that already went back, or that plays for someone else by now, is left alone.
    if (_gfxInstance) IBossSkillServices::Current().StopGfx(_gfxInstance, false);
    _gfxInstance = {};
}

void BossMeleeBasicAttackComponent::CancelCast() {
    if (_boss == nullptr) return;
    // The copy may be back in its pool and playing for someone else: only this use is stopped.
    CancelPreCaster();
    CancelTimeline(_attackSpeed);
    EndSkillCast();
}

void BossMeleeBasicAttackComponent::Bake() {
    if (_boss != nullptr) IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
}

void BossMeleeBasicAttackComponent::Release() {
    ReleaseCommon();
    Definition.Release();
    _gfxInstance = {};
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
