/*
 * Converts a unit's team through its CurrentTeamEffect slot and restores team, forced target and
 * tint at the end. ApplyTeam sets the unit's earlier forced target aside in the instance, and
 * _targetIds counts how many converted units share that target, so its death callback is
 * registered once. RemoveTeamEffect and Forget both lower the count through ReleasePreviousTarget.
 * If the target dies first, the static handler reaches the applier through ApplicableEffectManager
 * and wipes it from the instances in _instances, so that list has to match the running effects.
 */
#include "units/core/effects/TeamEffectApplier.h"

#include <utility>

#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/DummyReferencesComponent.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/StopOption.h"

namespace Corvane::Gameplay::Unit {

using namespace Components;
using Steps = EffectApplierSteps;

void TeamEffectApplier::Setup() {
    WarmUp(ApplicableEffectManager::TeamPoolSize);
    _instances.clear();
    // Room for the whole pool is made here, so adding up to that many instances does not
    // reallocate mid-fight.
    _instances.reserve(ApplicableEffectManager::TeamPoolSize);
}

void TeamEffectApplier::Release() {
    EffectApplier::Release();
    _instances.clear();
    _targetIds.Clear();
}

void TeamEffectApplier::ApplyTeam(ApplicableEffectComponent& receiver, const TeamEffect& effect) {
    auto* unit = Steps::Part<IUnitComponent>(receiver, EntityComponentIds::UnitComponent);
    // Without a unit component there is no team to change, so nothing is taken from the pool.
    if (unit == nullptr) return;
    const float now = Steps::Now();
    if (receiver.CurrentTeamEffect != nullptr) {
        Steps::StopThroughController(receiver, StopOption::All);
        receiver.CurrentTeamEffect->EndTime = now + effect.Duration;
        // A renewal may name another team, but OriginalTeam stays as first saved: a HeroesTeam
        // unit converted twice still goes back to HeroesTeam. The visual and tint of the first
        // change also stay.
        unit->SetTeam(effect.TeamToDefine);
        return;
    }
    TeamEffectInstance* instance = Take(receiver, now, effect.Duration);
    if (instance == nullptr) return;
    instance->Info = effect;
    instance->ReceiverUnit = unit;
    // The old team has to be saved before SetTeam overwrites it.
    instance->OriginalTeam = unit->GetTeam();
    unit->SetTeam(effect.TeamToDefine);
    instance->ReceiverCombatant = Steps::Part<CombatantComponent>(receiver, EntityComponentIds::CombatantComponent);
    CombatantComponent* combatant = instance->ReceiverCombatant;
    Entity* target = combatant != nullptr ? combatant->CurrentTarget.Get() : nullptr;
    // Only a forced target is set aside; one the unit merely happens to have is not remembered.
    if (combatant != nullptr && CombatUtil::HasForcedTarget(*combatant) && target != nullptr) {
        instance->IsForcedTarget = true;
        instance->PreviousTarget = Platform::ObjectRef<Entity>(target);
        instance->PreviousTargetId = target->Id();
        const int count = _targetIds.Item(target->Id(), 0);
        // The first holder registers the handler. Two converted units sharing target 7 take its
        // count from 0 to 1, with a registration, and then from 1 to 2, without one.
        if (count == 0) {
            if (auto* targetUnit = target->GetEntityComponent<IUnitComponent>(EntityComponentIds::UnitComponent))
                targetUnit->GetOnDeathCallback().Register(&TeamEffectApplier::OnPreviousTargetDeath);
        }
        _targetIds.SetItem(target->Id(), count + 1);
        CombatUtil::RemoveTargetAndForcedTarget(*combatant);
    }
    Steps::StopThroughController(receiver, StopOption::All);
    receiver.CurrentTeamEffect = instance;
    _instances.push_back(instance);
    instance->GfxInstance = Steps::ShowGfx(receiver, effect.Gfx);
    // Tinted records whether AddTint really ran, so that RemoveTint is called once for it and not
    // for a unit that was never tinted.
    instance->Tinted = effect.HasAbnormalColor && receiver.Entity()->HasEntityComponent(EntityComponentIds::DummyReferencesComponent);
    if (instance->Tinted) Steps::AddTint(receiver, effect.AbnormalColor);
}

bool TeamEffectApplier::Handle(ApplicableEffectComponent& c) {
    if (c.CurrentTeamEffect == nullptr || Steps::Now() < c.CurrentTeamEffect->EndTime) return false;
    RemoveTeamEffect(c);
    return true;
}

void TeamEffectApplier::ReleasePreviousTarget(TeamEffectInstance& instance) {
    // The flag is also false once the target has died, so a count that ForgetPreviousTarget
    // removed is not lowered again.
    if (!instance.IsForcedTarget) return;
    const int id = instance.PreviousTargetId;
    // With two holders the first release leaves 1 and keeps the handler; the second reaches 0,
    // removes the entry and unregisters it if the target still exists.
    const int count = _targetIds.Item(id, 0) - 1;
    if (count > 0) {
        _targetIds.SetItem(id, count);
    } else {
        _targetIds.Remove(id);
        if (Entity* target = instance.PreviousTarget.Get()) {
            if (auto* targetUnit = target->GetEntityComponent<IUnitComponent>(EntityComponentIds::UnitComponent))
                targetUnit->GetOnDeathCallback().Unregister(&TeamEffectApplier::OnPreviousTargetDeath);
        }
    }
    instance.IsForcedTarget = false;
    instance.PreviousTarget = Platform::ObjectRef<Entity>();
    instance.PreviousTargetId = 0;
}

void TeamEffectApplier::RemoveTeamEffect(ApplicableEffectComponent& component) {
    TeamEffectInstance* instance = std::exchange(component.CurrentTeamEffect, nullptr);
    if (instance == nullptr) return;
    // The target has to be read before ReleasePreviousTarget, which clears the reference. The weak
    // reference gives null if the entity is gone, and then no forced target is restored.
    Entity* previous = instance->IsForcedTarget ? instance->PreviousTarget.Get() : nullptr;
    ReleasePreviousTarget(*instance);
    if (previous != nullptr && instance->ReceiverCombatant != nullptr) CombatUtil::SetForcedTarget(*instance->ReceiverCombatant, previous);
    if (instance->ReceiverUnit != nullptr) instance->ReceiverUnit->SetTeam(instance->OriginalTeam);
    if (std::exchange(instance->Tinted, false)) Steps::RemoveTint(component);
    Steps::StopThroughController(component, StopOption::All);
    instance->ReceiverUnit = nullptr;
    instance->ReceiverCombatant = nullptr;
    // The instance leaves the list before it returns to the pool, otherwise a target's death would
    // still reach it there.
    std::erase(_instances, instance);
    GiveBack(instance);
}

void TeamEffectApplier::OnPreviousTargetDeath(IUnitComponent* unit) {
    if (unit == nullptr || unit->Entity() == nullptr) return;
    // The handler comes off here because ForgetPreviousTarget drops the count, after which no
    // release would unregister it.
    unit->GetOnDeathCallback().Unregister(&TeamEffectApplier::OnPreviousTargetDeath);
    ApplicableEffectManager::TeamApplier().ForgetPreviousTarget(unit->Entity()->Id());
}

void TeamEffectApplier::ForgetPreviousTarget(int id) {
    for (TeamEffectInstance* instance : _instances) {
        // The flag is tested first because the id is reset to 0 and says nothing by itself.
        if (!instance->IsForcedTarget || instance->PreviousTargetId != id) continue;
        instance->IsForcedTarget = false;
        instance->PreviousTarget = Platform::ObjectRef<Entity>();
        instance->PreviousTargetId = 0;
    }
    // The whole entry goes, whatever its count, since every listed holder of this id has just been
    // cleared.
    _targetIds.Remove(id);
}

void TeamEffectApplier::Forget(ApplicableEffectComponent& c) {
    if (c.CurrentTeamEffect == nullptr) return;
    TeamEffectInstance* team = std::exchange(c.CurrentTeamEffect, nullptr);
    // Even without an undo the shared count has to be lowered, or the handler would stay on the
    // target for a unit that has gone.
    ReleasePreviousTarget(*team);
    std::erase(_instances, team);
    GiveBack(team, false);
}

}  // namespace Corvane::Gameplay::Unit
