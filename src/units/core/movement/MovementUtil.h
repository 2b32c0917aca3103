#pragma once

#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Unit::Components {
class MovementComponent;
class StatusComponent;
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Unit {

// The movement operations the unit rules call. This holds the movement state they read and stop;
// path following and the knockback arc belong to the movement manager, which is not built yet, so a
// knockback only records that it was asked for (the unit does not move).
class MovementUtil {
public:
    static void SetupMovementComponent(Components::WorldEntityComponent& world, Components::MovementComponent& movement,
                                       Components::StatusComponent& status);
    static void ReleaseMovementComponent(Components::MovementComponent& movement);
    static bool IsMoving(const Components::MovementComponent& movement);
    static void StopMovement(Components::MovementComponent& movement);
    static void StartKnockback(Components::MovementComponent& movement, float distance, Platform::Vector3 source, float height);
    // Marks the unit as knocked back (the push itself is the movement manager's: distance x a random
    // 0.8 to 1.2, drawn here so seeded runs stay the same) and returns how long it lasts:
    // (distance + height) / 22 / velocityMultiplier seconds.
    static float StartKnockbackCustomVelocity(Components::MovementComponent& movement, float distance, Platform::Vector3 source,
                                              float height, float velocityMultiplier);

    // Knockbacks asked for since the last reset; tests read it.
    static inline int KnockbacksRequested = 0;
};

}  // namespace Corvane::Gameplay::Unit
