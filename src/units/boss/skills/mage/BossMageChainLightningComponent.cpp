/*
 * Starts lightning chains from the apply event and drives them from the frame loop. The chains
 * object keeps the running state, while the component feeds it the clock and the attack speed and
 * joins or leaves the loop by what Start and Update return. Setup must come first, as it ties the
 * chains to the boss, the definition and the query result.
 */
#include "units/boss/skills/mage/BossMageChainLightningComponent.h"

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Time.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using GameLoop::GameLoopManager;
using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossMageChainLightningComponent::Setup() {
    if (!TakeBoss()) return false;
    ScaleAttackRange(Definition.DamageSettings);
    SetupBasicWrapper(true, true, false);
    SetupTargetWrapper(5);
    // The query result is dereferenced here, so SetupTargetWrapper has to run before this; the
    // range is already scaled as well.
    _chains.Setup(*_boss, Definition, *_targetSkillDataWrapper.UnitsInAreaResult);
    if (_bossType.Controller == Bosses::BossController::AI) SetupFindAndFollow(Definition.DamageSettings.AttackRange, true);
    SetAttackSpeed();
    _chains.SetAttackSpeed(_attackSpeed);
    return true;
}

void BossMageChainLightningComponent::Cast() { CastHereOrApproach(); }

void BossMageChainLightningComponent::InnerCast() {
    StartCast();
    PlayAnimatedBody();
    // The chains hold their own speed, so it is handed over again at each cast; otherwise they
    // would keep the one from Setup or an earlier cast.
    _chains.SetAttackSpeed(_attackSpeed);
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayOnCastCameraEffects();
}

void BossMageChainLightningComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxReparented();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        // Start stands first in the condition so that a chain begins even when the skill is
        // already on the loop; the flag then prevents a second registration.
        if (_chains.Start(Platform::Time::time()) && !_registeredOnUpdate) GameLoopManager::RegisterUpdate(this);
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossMageChainLightningComponent::OnUpdate() {
    if (!_chains.Update(Platform::Time::time()) && _registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
}

void BossMageChainLightningComponent::CancelCast() {
    // Running chains go on.
    CancelKeepingPlaced();
}

void BossMageChainLightningComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    IBossSkillServices::Current().AddGFXToBeBaked(Definition.LightningId, Definition.MaxInitialLightningCount);
}

void BossMageChainLightningComponent::Release() {
    // The loop is left before the chains are released, so no later pass can update them.
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
    _chains.Release();
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
