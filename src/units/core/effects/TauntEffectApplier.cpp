/*
 * Runs a taunt through the unit's CurrentTaunt slot, tying together a forced target on the
 * combatant and the Taunted status. ApplyTaunt sets both and stops the unit, Handle polls the end
 * time, and RemoveTaunt clears both and leaves a living unit idle with no target. Forget returns
 * the pooled instance without changing target or status.
 */
#include "units/core/effects/TauntEffectApplier.h"

#include <utility>

#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/StopOption.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Gameplay::Unit {

using namespace Components;
using Steps = EffectApplierSteps;

void TauntEffectApplier::Setup() { WarmUp(ApplicableEffectManager::TauntPoolSize); }

void TauntEffectApplier::ApplyTaunt(ApplicableEffectComponent& receiver, IEntity* target, const TauntEffect& taunt) {
    const float now = Steps::Now();
    if (receiver.CurrentTaunt != nullptr) {
        // The end counts from now, not from the old end: a taunt due at 10, renewed at 8 with
        // Duration 4, ends at 12, not 14.
        receiver.CurrentTaunt->EndTime = now + taunt.Duration;  // the first taunter stays the target
        return;
    }
    TauntEffectInstance* instance = Take(receiver, now, taunt.Duration);
    if (instance == nullptr) return;
    instance->Effect = taunt;
    instance->ReceiverCombatant = Steps::Part<CombatantComponent>(receiver, EntityComponentIds::CombatantComponent);
    // A unit without a combatant component gets no forced target, but still takes the status, the
    // visual and the stop.
    if (instance->ReceiverCombatant != nullptr) CombatUtil::SetForcedTarget(*instance->ReceiverCombatant, target);
    instance->ReceiverStatus = Steps::Part<StatusComponent>(receiver, EntityComponentIds::StatusComponent);
    receiver.CurrentTaunt = instance;
    instance->GfxInstance = Steps::ShowGfx(receiver, taunt.Gfx);
    if (instance->ReceiverStatus != nullptr) StatusUtil::AddStatus(*instance->ReceiverStatus, EntityStatus::Taunted);
    Steps::StopThroughController(receiver, StopOption::All);
}

bool TauntEffectApplier::Handle(ApplicableEffectComponent& c) {
    // The taunt is over as soon as the time reaches EndTime, not only once it has passed it.
    if (c.CurrentTaunt == nullptr || Steps::Now() < c.CurrentTaunt->EndTime) return false;
    RemoveTaunt(c);
    return true;
}

void TauntEffectApplier::RemoveTaunt(ApplicableEffectComponent& c) {
    // The slot is empty before the undo starts, so the calls below see a unit with no running
    // taunt, and a repeated call returns at the null check.
    TauntEffectInstance* instance = std::exchange(c.CurrentTaunt, nullptr);
    if (instance == nullptr) return;
    if (instance->ReceiverStatus != nullptr) StatusUtil::RemoveStatus(*instance->ReceiverStatus, EntityStatus::Taunted);
    if (instance->ReceiverCombatant != nullptr) CombatUtil::RemoveTargetAndForcedTarget(*instance->ReceiverCombatant);
    // This has to be read before ReceiverStatus is cleared below. A unit without a status
    // component counts as alive.
    const bool dead = instance->ReceiverStatus != nullptr && StatusUtil::HasStatus(*instance->ReceiverStatus, EntityStatus::Dead);
    if (!dead && c.Entity() != nullptr) {
        // A dead unit is not stopped, so nothing here disturbs what it does on death; a living one
        // drops its action and then its current target.
        EntityUtil::StopEntity(*c.Entity(), StopOption::All);
        if (instance->ReceiverCombatant != nullptr) CombatUtil::SetCurrentTarget(*instance->ReceiverCombatant, nullptr);
    }
    // Cleared before GiveBack, so a pooled instance does not keep pointers to a unit that may be
    // gone when it is used again.
    instance->ReceiverStatus = nullptr;
    instance->ReceiverCombatant = nullptr;
    GiveBack(instance);
}

void TauntEffectApplier::Forget(ApplicableEffectComponent& c) {
    if (c.CurrentTaunt != nullptr) GiveBack(std::exchange(c.CurrentTaunt, nullptr), false);
}

}  // namespace Corvane::Gameplay::Unit
