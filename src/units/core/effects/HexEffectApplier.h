#pragma once

#include "units/core/effects/EffectApplier.h"
#include "units/core/effects/HexEffect.h"
#include "units/core/effects/HexEffectInstance.h"

namespace Corvane::Gameplay::Unit {

// At most one hex per unit: the unit is frightened and shows another model where it can; applying it
// again only moves the end (the first model stays).
class HexEffectApplier final : public EffectApplier<HexEffectInstance> {
public:
    void Setup();
    void ApplyHex(Components::ApplicableEffectComponent& receiver, const HexEffect& effect, int modelUniqueId);
    // True when the hex's end had come and it ended.
    bool Handle(Components::ApplicableEffectComponent& component);
    void RemoveHex(Components::ApplicableEffectComponent& component);
    // Plays the record's visual where the unit stands, not carried along with it.
    void PlayGfx(HexEffectInstance& instance);
    // The unit goes: its instance comes back without undo.
    void Forget(Components::ApplicableEffectComponent& component);
};

}  // namespace Corvane::Gameplay::Unit
