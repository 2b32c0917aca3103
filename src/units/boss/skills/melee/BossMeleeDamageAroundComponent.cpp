/*
 * Plays one timeline and, at its apply event, damages a circle centred on the boss. Cast goes
 * straight to StartBody for the player and through the pre-caster's walk for the AI; from there
 * the animation events drive the effect, the point from which the cast may be cut, and the hit. A
 * finished and a cancelled cast both end in OnAnimationFinished.
 */
#include "units/boss/skills/melee/BossMeleeDamageAroundComponent.h"

#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossMeleeDamageAroundComponent::Setup() {
    if (!TakeBoss()) return false;
    ScaleAttackRange(Definition.DamageSettings);
    SetupBasicWrapper(true, true, false);
    SetupTargetWrapper(5);
    // Only the AI gets a walk here, which is why Cast must not send the player's boss through
    // _preCaster.
    if (_bossType.Controller != Bosses::BossController::Player) SetupFindAndFollow(Definition.DamageSettings.AttackRange, true);
    SetAttackSpeed();
    return true;
}

void BossMeleeDamageAroundComponent::Cast() {
    if (_boss == nullptr) return;
    // The AI's walk calls the body itself; the player's boss strikes where it stands.
    if (_bossType.Controller != Bosses::BossController::Player) {
        if (_preCaster != nullptr) _preCaster->Start();
        return;
    }
    StartBody();
}

void BossMeleeDamageAroundComponent::StartBody() {
    StartCast();
    // Locked until the timeline's can-move event sets it to Anything.
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayAnimatedBody();
    PlayOnCastCameraEffects();
}

void BossMeleeDamageAroundComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxAtBoss();
        return;
    }
    if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
        return;
    }
    // Damage is dealt at this event alone, so a cast cancelled before it hurts nobody.
    if (eventId != SkillEventsIds::OnSkillApply() || _boss->GetTransform() == nullptr) return;
    PlayOnApplyCameraEffects();
    // The centre is read at the event and not at the start of the cast, so the hit lands where the
    // boss stands at that moment.
    DamageInAreaWrapper area = MakeArea(_boss->GetTransform()->Position(), Definition.DamageSettings);
    CombatUtil::DealDamageInRadius(area);
}

void BossMeleeDamageAroundComponent::CancelCast() {
    if (_boss == nullptr) return;
    CancelPreCaster();
    CancelTimeline(_attackSpeed);
    OnAnimationFinished();
}

void BossMeleeDamageAroundComponent::Bake() {
    if (_boss != nullptr) IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
}

void BossMeleeDamageAroundComponent::Release() {
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
