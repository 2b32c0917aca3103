#pragma once

#include "units/core/effects/ProtectorEffect.h"
#include "units/core/entities/ApplicableEffectComponent.h"

namespace Corvane::Gameplay::Unit {

// Another unit takes the hits of the receiver while it lives. The record is a value in the receiver's
// slot: no pool, nothing to set up or release, stored even after the manager's release.
class ProtectorEffectApplier final {
public:
    // 0 when stored.
    int ApplyProtector(Components::AliveEntityComponent& protector, Components::ApplicableEffectComponent& receiver, const ProtectorEffect& effect);
    // Ends a protection with a duration once its end has come (one without stays until removed).
    void Handle(Components::ApplicableEffectComponent& component);
    void RemoveProtector(Components::ApplicableEffectComponent& component);
};

}  // namespace Corvane::Gameplay::Unit
