#pragma once

#include "units/core/effects/EffectApplier.h"
#include "units/core/effects/RootEffect.h"
#include "units/core/effects/RootEffectInstance.h"

namespace Corvane::Gameplay::Unit {

// At most one root per unit: the unit stops moving; applying it again moves its end.
class RootEffectApplier final : public EffectApplier<RootEffectInstance> {
public:
    void Setup();
    void Apply(Components::ApplicableEffectComponent& receiver, const RootEffect& effect);
    // True when the root's end had come and it ended.
    bool Handle(Components::ApplicableEffectComponent& component);
    void RemoveRoot(Components::ApplicableEffectComponent& component);
    // The unit goes: its instance comes back without undo.
    void Forget(Components::ApplicableEffectComponent& component);
};

}  // namespace Corvane::Gameplay::Unit
