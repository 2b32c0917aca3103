#pragma once

#include <cstddef>
#include <memory>

#include "units/core/effects/EffectApplier.h"
#include "units/core/effects/HoTEffect.h"
#include "units/core/effects/HoTInstance.h"

namespace Corvane::Gameplay::Unit {

class IEntity;

// Healing over time: stacks as damage over time does, healed by its caster at its interval.
class HoTEffectApplier final : public EffectApplier<HoTInstance> {
public:
    void Setup();
    // The new instance's handle, or -1 when there is no pool.
    int Apply(IEntity* caster, Components::ApplicableEffectComponent& receiver, const HoTEffect& effect);
    // The same with settings the caller keeps and may rewrite: the instance reads them at every tick.
    int Apply(IEntity* caster, Components::ApplicableEffectComponent& receiver, std::shared_ptr<const HoTEffect> shared);
    void Handle(Components::ApplicableEffectComponent& component);
    void RemoveHot(Components::ApplicableEffectComponent& component, int instanceId);
    void RemoveHot(Components::ApplicableEffectComponent& component, HoTInstance* hot);
    // The unit goes: its instances come back without undo.
    void Forget(Components::ApplicableEffectComponent& component);

private:
    void RemoveHotAt(Components::ApplicableEffectComponent& component, std::size_t index);

    std::ptrdiff_t _i = -1;
};

}  // namespace Corvane::Gameplay::Unit
