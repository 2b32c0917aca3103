#pragma once

namespace Corvane::Gameplay::Unit {

class IEntity;
class InfestateInstance;
namespace Components {
class ApplicableEffectComponent;
}

// The source of an infestation (an area infestation skill, a poison field): told of every unit its
// infestation reaches, first or by spreading, and applies its own damage there. A source must
// outlive the infestations it started, or end them (ApplicableEffectManager::RemoveInfestationsOf).
class IInfestater {
public:
    virtual ~IInfestater() = default;
    virtual IEntity* Entity() const = 0;
    virtual void Infestate(InfestateInstance& effect, Components::ApplicableEffectComponent& entity) = 0;
};

}  // namespace Corvane::Gameplay::Unit
