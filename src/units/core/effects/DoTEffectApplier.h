#pragma once

#include <cstddef>
#include <memory>

#include "units/core/effects/DoTEffect.h"
#include "units/core/effects/DoTInstance.h"
#include "units/core/effects/EffectApplier.h"

namespace Corvane::Gameplay::Unit {

class IEntity;

// Damage over time: every accepted application is one more running instance on the unit, dealt
// through the damage pipeline at its interval until its end (a duration of 0 or below never ends).
class DoTEffectApplier final : public EffectApplier<DoTInstance> {
public:
    void Setup();
    // The new instance's handle, or -1 when there is no pool.
    int ApplyDot(IEntity* caster, Components::ApplicableEffectComponent& receiver, const DoTEffect& effect);
    // The same with settings the caller keeps and may rewrite: the instance reads them at every tick.
    int ApplyDot(IEntity* caster, Components::ApplicableEffectComponent& receiver, std::shared_ptr<const DoTEffect> shared);
    void Handle(Components::ApplicableEffectComponent& component);
    void RemoveDot(Components::ApplicableEffectComponent& component, int instanceId);
    void RemoveDot(Components::ApplicableEffectComponent& component, DoTInstance* dot);
    // The unit goes: its instances come back without undo.
    void Forget(Components::ApplicableEffectComponent& component);

private:
    void RemoveDotAt(Components::ApplicableEffectComponent& component, std::size_t index);

    std::ptrdiff_t _i = -1;
};

}  // namespace Corvane::Gameplay::Unit
