#pragma once

#include "platform/math/Vector3.h"
#include "units/UnitSeams.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// What the soccer kick needs of the ball encounter: the ball (a unit of specific Ball) sent flying
// along a direction with a strength. The running encounter installs itself; without one the ball is
// left alone.
class IBallController {
public:
    static constexpr int BallSpecific = 150;

    virtual ~IBallController() = default;
    virtual void KickedBall(IEntity& ball, Platform::Vector3 direction, float kickStrength) = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::BallController> Instance{};
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
