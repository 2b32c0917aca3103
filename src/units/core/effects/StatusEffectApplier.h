#pragma once

#include <cstddef>

#include "units/core/effects/EffectApplier.h"
#include "units/core/effects/StatusEffect.h"
#include "units/core/effects/StatusEffectInstance.h"

namespace Corvane::Gameplay::Unit {

class IEntity;

// Puts a status on a unit for a while (stopping it, with the record's animation); applying a status the
// unit already holds renews the instances of that status instead of adding one.
class StatusEffectApplier final : public EffectApplier<StatusEffectInstance> {
public:
    void Setup();
    void ApplyStatusEffect(IEntity* caster, Components::ApplicableEffectComponent& receiver, const StatusEffect& effect);
    void Handle(Components::ApplicableEffectComponent& component);
    void RemoveStatusEffect(Components::ApplicableEffectComponent& component, StatusEffectInstance* statusEffect);
    // The unit goes: its instances come back without undo.
    void Forget(Components::ApplicableEffectComponent& component);

private:
    void RemoveStatusAt(Components::ApplicableEffectComponent& component, std::size_t index);

    std::ptrdiff_t _i = -1;
};

}  // namespace Corvane::Gameplay::Unit
