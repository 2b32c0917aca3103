#pragma once

#include <cstdint>

#include "units/core/entities/StatusComponent.h"

namespace Corvane::Gameplay::Unit {

// The status bits of a unit. Stunned, Slowed, Dead and Feared each need the matching permission
// flag of the entity (CanBeStunned, CanBeSlowed, CanDie, CanBeFeared); any other value, combinations
// included, is set without a test.
class StatusUtil {
public:
    static void AddStatus(Components::StatusComponent& component, std::uint32_t status);
    // Every bit of status is set (0 is always true).
    static bool HasStatus(const Components::StatusComponent& component, std::uint32_t status) {
        return (component.Status & status) == status;
    }
    static void RemoveStatus(Components::StatusComponent& component, std::uint32_t status);
    // Clears the crowd-control bits; Dead and the movement and projectile bits stay.
    static void RemoveAllStatus(Components::StatusComponent& component);
    static void CacheOriginalStatus(Components::StatusComponent& component);
    static void ResetStatusToOriginal(Components::StatusComponent& component);
};

}  // namespace Corvane::Gameplay::Unit
