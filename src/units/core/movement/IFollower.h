#pragma once

#include <functional>

#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Unit::Components {
class MovementComponent;
}

namespace Corvane::Gameplay::Unit::Movement {

// A unit that walks after a moving point: the follower manager sends it to GetNextPositionMethod's
// answer every 0.4 s. Id is its key in the manager.
class IFollower {
public:
    virtual ~IFollower() = default;
    virtual int Id() const = 0;
    virtual Components::MovementComponent* MovementComponent() const = 0;
    virtual float NextUpdateTime() const = 0;
    virtual void SetNextUpdateTime(float time) = 0;
    virtual const std::function<Platform::Vector3()>& GetNextPositionMethod() const = 0;
};

}  // namespace Corvane::Gameplay::Unit::Movement
