#pragma once

#include "units/core/effects/EffectApplier.h"
#include "units/core/effects/SlowEffect.h"
#include "units/core/effects/SlowEffectInstance.h"

namespace Corvane::Gameplay::Unit {

// At most one slow per unit; applying it again moves its end.
class SlowEffectApplier final : public EffectApplier<SlowEffectInstance> {
public:
    // The fraction of speed and attack speed a slow takes away.
    static constexpr float DefaultSlowMultiplier = 0.5f;

    void Setup();
    void ApplySlow(Components::ApplicableEffectComponent& receiver, const SlowEffect& effect);
    // True when the slow's end had come and it ended.
    bool Handle(Components::ApplicableEffectComponent& component);
    void RemoveSlow(Components::ApplicableEffectComponent& component);
    // The unit goes: its instance comes back without undo.
    void Forget(Components::ApplicableEffectComponent& component);
};

}  // namespace Corvane::Gameplay::Unit
