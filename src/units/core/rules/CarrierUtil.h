#pragma once

#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Unit {

class IEntity;
namespace Components {
class CarrierComponent;
}

// Carrying a unit: the catch strips the unit's constraint flags, stops and pauses it and holds it at
// the carrier's own carry point; the throw gives the flags back and flies the unit to the target
// (MovementUtil::StartThrow), where it lands and is unpaused.
class CarrierUtil {
public:
    // False (nothing done) while already carrying, for a locked carrier, or for a unit that cannot
    // be carried: a second catch never overwrites the first.
    static bool StartCarryingEntity(Components::CarrierComponent& carrier, IEntity& carried);
    // Nothing happens when not carrying.
    static void StopCarryingEntity(Components::CarrierComponent& carrier, Platform::Vector3 targetPosition);
    static bool IsCarrying(const Components::CarrierComponent& carrier);
    static bool IsCarryingEntity(const Components::CarrierComponent& carrier, const IEntity& entity);
    static bool CanCarryEntity(const Components::CarrierComponent& carrier, const IEntity& entity);
    // The carried unit; none when not carrying or when a carried scene unit is gone.
    static IEntity* CarriedEntity(const Components::CarrierComponent& carrier);
};

}  // namespace Corvane::Gameplay::Unit
