/*
 * Runs a ground-aimed blast in steps, each started by the one before. Cast hands over to the
 * aiming step, its completion plays the body animation, and that animation's events play the cast
 * effect, deal the blast and then open the cast to cancelling. The aim is read from the pre-caster
 * at the apply event, not when the cast begins.
 */
#include "units/boss/skills/mage/BossMageAreaDamageComponent.h"

#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossMageAreaDamageComponent::Setup() {
    if (!TakeBoss()) return false;
    // Scaling goes first, because the gauge or approach set up below is handed the range as it
    // stands at that moment.
    ScaleAttackRange(Definition.DamageSettings);
    SetupBasicWrapper(true, true, false);
    SetupGaugeOrApproach(Definition.DamageSettings.AttackRange, Definition.DamageSettings.DamageRadius);
    SetupTargetWrapper(5);
    SetAttackSpeed();
    return true;
}

void BossMageAreaDamageComponent::Cast() { StartPreCasterAndCast(true); }

void BossMageAreaDamageComponent::OnPreCasterComplete() { PlayAimedBody(); }

void BossMageAreaDamageComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxReparented();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        // Without an aim or a boss transform the blast is dropped whole, gfx and damage alike; the
        // camera effects have already played.
        if (_preCaster == nullptr || _boss->GetTransform() == nullptr) return;
        auto& services = IBossSkillServices::Current();
        // The gfx and the damage share this one moved point, so the blast hurts where it is seen.
        const Platform::Vector3 at = services.GetNearestWalkablePosition(_preCaster->TargetCastVector());
        services.PlayPooledGfxAtPosition(Definition.ExplosionGfxId, at, _boss->GetTransform()->LocalScale(), _attackSpeed);
        DamageInAreaWrapper area = MakeArea(at, Definition.DamageSettings);
        CombatUtil::DealDamageInRadius(area);
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossMageAreaDamageComponent::CancelCast() { CancelKeepingPlaced(); }

void BossMageAreaDamageComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    IBossSkillServices::Current().AddGFXToBeBaked(Definition.ExplosionGfxId, 1);
}

void BossMageAreaDamageComponent::Release() {
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
