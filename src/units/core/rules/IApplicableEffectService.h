#pragma once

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

    static inline IApplicableEffectService* Current = nullptr;
};

}  // namespace Corvane::Gameplay::Unit
