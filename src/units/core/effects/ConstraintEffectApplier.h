#pragma once

#include <cstddef>

#include "units/core/effects/ConstraintEffect.h"
#include "units/core/effects/ConstraintInstance.h"
#include "units/core/effects/EffectApplier.h"

namespace Corvane::Gameplay::Unit {

class IEntity;

// Takes constraint flags off a unit for a while; stacks, and only the removal of a flag with the latest
// end gives the flag back, and only a flag the unit had.
class ConstraintEffectApplier final : public EffectApplier<ConstraintInstance> {
public:
    // Two removals of one flag count as the same end when their end times lie this close.
    static constexpr float ConstraintEndTolerance = 0.01f;

    void Setup();
    void ApplyConstraintEffect(IEntity* caster, Components::ApplicableEffectComponent& receiver, const ConstraintEffect& effect);
    void Handle(Components::ApplicableEffectComponent& component);
    void RemoveConstraint(Components::ApplicableEffectComponent& component, ConstraintInstance* effect);
    // The unit goes: its instances come back without undo.
    void Forget(Components::ApplicableEffectComponent& component);

private:
    void RemoveConstraintAt(Components::ApplicableEffectComponent& component, std::size_t index);

    std::ptrdiff_t _i = -1;
};

}  // namespace Corvane::Gameplay::Unit
