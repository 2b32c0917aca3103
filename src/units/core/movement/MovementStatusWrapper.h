#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit::Components {
class MovementComponent;
class StatusComponent;
}

namespace Corvane::Gameplay::Unit::Movement {

// One moving unit of the movement manager; without a status component the unit is moved by the
// without-effects rules (never slowed, rooted, thrown or knocked back).
struct MovementStatusWrapper {
    MovementStatusWrapper() = default;
    MovementStatusWrapper(Components::MovementComponent* movement, Components::StatusComponent* status)
        : MovementComponent(movement), status_(reinterpret_cast<std::uintptr_t>(status)) {}

    Components::MovementComponent* MovementComponent = nullptr;

    Components::StatusComponent* StatusComponent() const { return reinterpret_cast<Components::StatusComponent*>(status_ & ~RestingBit); }
    // Its last step left it where the next changes nothing (MovementManager::AtRest): the pass passes
    // it over, without reading its movement or status, until MovementManager::Wake.
    bool Resting() const { return (status_ & RestingBit) != 0; }
    void SetResting(bool resting) { status_ = resting ? status_ | RestingBit : status_ & ~RestingBit; }

private:
    // The status's address with the rest mark in its lowest bit (a component's address is aligned),
    // so that an entry stays two words and the list's first room the size it was.
    static constexpr std::uintptr_t RestingBit = 1;
    std::uintptr_t status_ = 0;
};

}  // namespace Corvane::Gameplay::Unit::Movement
