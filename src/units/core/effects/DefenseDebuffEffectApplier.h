#pragma once

#include "units/core/effects/DefenseDebuffEffect.h"
#include "units/core/effects/EffectApplier.h"
#include "units/core/entities/DefenseDebuffEffectInstance.h"

namespace Corvane::Gameplay::Unit {

// At most one defence debuff per unit (the damage pipeline reads its multiplier); applying it again
// moves its end.
class DefenseDebuffEffectApplier final : public EffectApplier<DefenseDebuffEffectInstance> {
public:
    void Setup();
    void ApplyDefenseDebuff(Components::ApplicableEffectComponent& receiver, const DefenseDebuffEffect& effect);
    // True when the debuff's end had come and it ended.
    bool Handle(Components::ApplicableEffectComponent& component);
    void RemoveDefenseDebuff(Components::ApplicableEffectComponent& component);
    // The effect's visual, parented to the receiver's reference point; nothing without a template.
    void PlayGfx(DefenseDebuffEffectInstance& instance);
    // The unit goes: its instance comes back without undo.
    void Forget(Components::ApplicableEffectComponent& component);
};

}  // namespace Corvane::Gameplay::Unit
