#pragma once

namespace Corvane::Gameplay::Unit::Components {
class MovementComponent;
class StatusComponent;
}

namespace Corvane::Gameplay::Unit::Movement {

// One moving unit of the movement manager; without a status component the unit is moved by the
// without-effects rules (never slowed, rooted, thrown or knocked back).
struct MovementStatusWrapper {
    Components::MovementComponent* MovementComponent = nullptr;
    Components::StatusComponent* StatusComponent = nullptr;
};

}  // namespace Corvane::Gameplay::Unit::Movement
