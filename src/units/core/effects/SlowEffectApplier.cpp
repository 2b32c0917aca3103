/*
 * Runs a slow through the unit's CurrentSlow slot: ApplySlow fills it with a pooled instance,
 * Handle polls the end time, and RemoveSlow empties it and undoes the effect, while Forget empties
 * it with no undo. No speed is calculated here; the Slowed status and a speed-changed mark on the
 * movement component announce the change.
 */
#include "units/core/effects/SlowEffectApplier.h"

#include <utility>

#include "units/core/combat/StatusUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/movement/MovementManager.h"

namespace Corvane::Gameplay::Unit {

using namespace Components;
using Steps = EffectApplierSteps;

void SlowEffectApplier::Setup() { WarmUp(ApplicableEffectManager::SlowPoolSize); }

void SlowEffectApplier::ApplySlow(ApplicableEffectComponent& receiver, const SlowEffect& slow) {
    const float now = Steps::Now();
    if (receiver.CurrentSlow != nullptr) {
        // A renewal moves only the end, counted from now, so it can also shorten the slow: one due
        // to end at 15, renewed at 11 with Duration 1, ends at 12.
        receiver.CurrentSlow->EndTime = now + slow.Duration;
        return;
    }
    SlowEffectInstance* instance = Take(receiver, now, slow.Duration);
    if (instance == nullptr) return;
    instance->Effect = slow;
    instance->ReceiverStatus = Steps::Part<StatusComponent>(receiver, EntityComponentIds::StatusComponent);
    instance->ReceiverMovement = Steps::Part<MovementComponent>(receiver, EntityComponentIds::MovementComponent);
    receiver.CurrentSlow = instance;
    instance->GfxInstance = Steps::ShowGfx(receiver, slow.Gfx);
    // The unit may lack either component; that step is then left out and the slow still holds the
    // slot until its end.
    if (instance->ReceiverMovement != nullptr) Movement::MovementManager::MarkSpeedChanged(*instance->ReceiverMovement);
    if (instance->ReceiverStatus != nullptr) StatusUtil::AddStatus(*instance->ReceiverStatus, EntityStatus::Slowed);
}

bool SlowEffectApplier::Handle(ApplicableEffectComponent& c) {
    // The end time itself counts as over: with EndTime 12 the slow still runs at 11.9 and is
    // removed at 12.
    if (c.CurrentSlow == nullptr || Steps::Now() < c.CurrentSlow->EndTime) return false;
    RemoveSlow(c);
    return true;
}

void SlowEffectApplier::RemoveSlow(ApplicableEffectComponent& component) {
    // Emptying the slot first makes a second call do nothing and leaves the unit no pointer to an
    // instance that is going back to the pool.
    SlowEffectInstance* instance = std::exchange(component.CurrentSlow, nullptr);
    if (instance == nullptr) return;
    if (instance->ReceiverStatus != nullptr) StatusUtil::RemoveStatus(*instance->ReceiverStatus, EntityStatus::Slowed);
    if (instance->ReceiverMovement != nullptr) Movement::MovementManager::MarkSpeedChanged(*instance->ReceiverMovement);
    instance->ReceiverStatus = nullptr;
    instance->ReceiverMovement = nullptr;
    GiveBack(instance);
}

void SlowEffectApplier::Forget(ApplicableEffectComponent& c) {
    if (c.CurrentSlow != nullptr) GiveBack(std::exchange(c.CurrentSlow, nullptr), false);
}

}  // namespace Corvane::Gameplay::Unit
