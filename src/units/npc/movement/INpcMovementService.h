#pragma once

#include "platform/math/Vector3.h"
#include "units/npc/movement/MovementBehaviour.h"

namespace Corvane::Gameplay::Unit::Components {
class MovementComponent;
}

namespace Corvane::Gameplay::Unit::Npc {

// The walking the NPC skills ask of the movement service: send a unit to a point (its movement's
// reach-target event is raised when it arrives, at once when it already stands there or does not
// walk), stop it, and read or switch its movement behaviour. The unit movement installs it as Current;
// without one units do not walk: a unit sent somewhere arrives where it stands, and every behaviour
// reads as RootMotion.
class INpcMovementService {
public:
    virtual ~INpcMovementService() = default;
    virtual void GoToPosition(Components::MovementComponent& movement, Platform::Vector3 position) = 0;
    virtual void StopMovement(Components::MovementComponent& movement) = 0;
    virtual MovementBehaviour GetBehaviour(const Components::MovementComponent& movement) const = 0;
    virtual void ChangeBehaviour(Components::MovementComponent& movement, MovementBehaviour behaviour) = 0;

    static inline INpcMovementService* Current = nullptr;

    // The calls through Current, with the behaviour without a service.
    static void SendTo(Components::MovementComponent& movement, Platform::Vector3 position);
    static void Stop(Components::MovementComponent& movement);
    static MovementBehaviour BehaviourOf(const Components::MovementComponent& movement);
    static void SetBehaviour(Components::MovementComponent& movement, MovementBehaviour behaviour);
};

}  // namespace Corvane::Gameplay::Unit::Npc
