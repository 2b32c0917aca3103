/*
 * Stores a protection by value in the receiver's CurrentProtector slot, where a new one overwrites
 * the old, protector and end alike.
 */
#include "units/core/effects/ProtectorEffectApplier.h"

#include "units/core/effects/EffectApplierSteps.h"
#include "units/core/entities/AliveEntityComponent.h"

namespace Corvane::Gameplay::Unit {

using namespace Components;
using Steps = EffectApplierSteps;

int ProtectorEffectApplier::ApplyProtector(AliveEntityComponent& protector, ApplicableEffectComponent& receiver, const ProtectorEffect& effect) {
    ProtectorEffectInstance value;
    // Set even when Duration is 0 or less, but Handle then ignores it: stored at 30 with Duration
    // 0, the end reads 30 and the protection still stays.
    value.EndTime = Steps::Now() + effect.Duration;
    value.Duration = effect.Duration;
    value.Protector = &protector;
    value.HeldWeakly = true;
    value.ProtectorEntity = Steps::WeakEntity(protector.Entity());
    receiver.CurrentProtector = value;
    return 0;
}

void ProtectorEffectApplier::Handle(ApplicableEffectComponent& c) {
    if (c.CurrentProtector.has_value() && c.CurrentProtector->Duration > 0.0f && Steps::Now() >= c.CurrentProtector->EndTime) {
        c.CurrentProtector.reset();
    }
}

void ProtectorEffectApplier::RemoveProtector(ApplicableEffectComponent& component) { component.CurrentProtector.reset(); }

}  // namespace Corvane::Gameplay::Unit
