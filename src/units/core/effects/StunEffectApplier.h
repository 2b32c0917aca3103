#pragma once

#include "units/core/effects/EffectApplier.h"
#include "units/core/effects/StunEffect.h"
#include "units/core/effects/StunEffectInstance.h"

namespace Corvane::Gameplay::Unit {

// At most one stun per unit: the unit stops, plays the record's animation and shows the record's
// visual and an optional second one; applying it again moves its end and stuns again.
class StunEffectApplier final : public EffectApplier<StunEffectInstance> {
public:
    void Setup();
    void ApplyStun(Components::ApplicableEffectComponent& receiver, const StunEffect& effect, const ReparentedGFX& extraGFX);
    // True when the stun's end had come and it ended.
    bool Handle(Components::ApplicableEffectComponent& component);
    void RemoveStun(Components::ApplicableEffectComponent& component);
    // The unit goes: its instance comes back without undo.
    void Forget(Components::ApplicableEffectComponent& component);
};

}  // namespace Corvane::Gameplay::Unit
