#pragma once

#include "units/UnitSeams.h"

namespace Corvane::Gameplay::Unit::Components {
class ApplicableEffectComponent;
}

namespace Corvane::Gameplay::Unit {

// The applicable effect manager as the unit rules reach it: units join it at set-up and lose every
// running effect when they die. The effect manager installs itself as Current; without one units
// simply carry no effects.
class IApplicableEffectService {
public:
    virtual ~IApplicableEffectService() = default;
    virtual void AddApplicableEffectComponent(Components::ApplicableEffectComponent& effects) = 0;
    virtual void RemoveAllApplicableEffect(Components::ApplicableEffectComponent& effects) = 0;
    // The component is being destroyed: drop it from the list and take its instances back without
    // touching the unit.
    virtual void ForgetApplicableEffectComponent(Components::ApplicableEffectComponent& effects) { (void)effects; }

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::ApplicableEffectService> Current{};
};

}  // namespace Corvane::Gameplay::Unit
