/*
 * Turns damage dealt by the boss into chain lightning that advances on the frame loop. Once armed,
 * the trinket waits for a damage event; the handler disarms it, and InnerCast starts the cooldown
 * and a chain in _chains. OnUpdate steps the chains and leaves the loop when none needs it any
 * longer. Arming does not depend on the chains, so the trinket can be cast again while earlier
 * lightning still runs.
 */
#include "units/boss/skills/trinkets/TrinketChainLightningComponent.h"

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Time.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using GameLoop::GameLoopManager;
using Skills::BossSkillCancelationType;

bool TrinketChainLightningComponent::Setup() {
    if (!TakeBoss()) return false;
    SetupBasicWrapper(false, false, false);
    Definition.DamageSettings.AttackRange *= BossScaleX();
    _onDoDamage = {this, &TrinketChainLightningComponent::OnDoDamage};
    SetupTargetWrapper(5);
    // Needs SetupTargetWrapper to have run, because its UnitsInAreaResult is dereferenced here,
    // and comes after the range has been scaled.
    _chains.Setup(*_boss, Definition, *_targetSkillDataWrapper.UnitsInAreaResult);
    return true;
}

void TrinketChainLightningComponent::RegisterTrigger() { _boss->CombatantComponent.OnDoDamage.Register(_onDoDamage); }

void TrinketChainLightningComponent::UnregisterTrigger() { _boss->CombatantComponent.OnDoDamage.Unregister(_onDoDamage); }

void TrinketChainLightningComponent::OnDoDamage(Components::CombatantComponent*, Components::AliveEntityComponent*, DamageResult) {
    // Damage dealt without a current target is passed over, and the trinket stays armed for the
    // next event.
    if (_boss == nullptr || CombatUtil::GetCurrentTarget(_boss->CombatantComponent) == nullptr) return;
    Fire();
    InnerCast();
}

void TrinketChainLightningComponent::InnerCast() {
    StartCooldown();
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayCastGfxReparented();
    // The flag check keeps a second chain from registering this object twice while an earlier one
    // is still being updated.
    if (_chains.Start(Platform::Time::time()) && !_registeredOnUpdate) GameLoopManager::RegisterUpdate(this);
    _cancelationType = BossSkillCancelationType::Anything;
}

void TrinketChainLightningComponent::OnUpdate() {
    if (!_chains.Update(Platform::Time::time()) && _registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
}

void TrinketChainLightningComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    if (Definition.LightningId != 0) IBossSkillServices::Current().AddGFXToBeBaked(Definition.LightningId, Definition.MaxInitialLightningCount);
}

void TrinketChainLightningComponent::Release() {
    Disarm();
    // Leaves the loop before the chains are released, so that OnUpdate cannot step released
    // chains.
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
    _chains.Release();
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
