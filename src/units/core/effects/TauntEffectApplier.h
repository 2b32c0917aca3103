#pragma once

#include "units/core/effects/EffectApplier.h"
#include "units/core/effects/TauntEffect.h"
#include "units/core/effects/TauntEffectInstance.h"

namespace Corvane::Gameplay::Unit {

class IEntity;

// At most one taunt per unit: the taunter becomes its forced target; applying it again moves the end
// and the first taunter stays the target.
class TauntEffectApplier final : public EffectApplier<TauntEffectInstance> {
public:
    void Setup();
    void ApplyTaunt(Components::ApplicableEffectComponent& receiver, IEntity* target, const TauntEffect& effect);
    // True when the taunt's end had come and it ended.
    bool Handle(Components::ApplicableEffectComponent& component);
    // Also stops the unit and clears its target unless it is dead.
    void RemoveTaunt(Components::ApplicableEffectComponent& component);
    // The unit goes: its instance comes back without undo.
    void Forget(Components::ApplicableEffectComponent& component);
};

}  // namespace Corvane::Gameplay::Unit
