#pragma once

#include <cstddef>

#include "units/core/effects/AttributeEffect.h"
#include "units/core/effects/AttributeInstance.h"
#include "units/core/effects/EffectApplier.h"

namespace Corvane::Gameplay::Unit {

class IEntity;

// A temporary modifier on one attribute; stacks, and each instance takes off at its end exactly what
// it added.
class AttributeEffectApplier final : public EffectApplier<AttributeInstance> {
public:
    void Setup();
    void ApplyAttributeEffect(IEntity* caster, Components::ApplicableEffectComponent& receiver, const AttributeEffect& effect);
    void Handle(Components::ApplicableEffectComponent& component);
    void RemoveAttribute(Components::ApplicableEffectComponent& component, AttributeInstance* effect);
    // The unit goes: its instances come back without undo.
    void Forget(Components::ApplicableEffectComponent& component);

private:
    void RemoveAttributeAt(Components::ApplicableEffectComponent& component, std::size_t index);

    std::ptrdiff_t _i = -1;
};

}  // namespace Corvane::Gameplay::Unit
