#pragma once

#include "units/UnitSeams.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// What the Genius shot needs of its minigame (the memory game of coloured rings): whether a unit is
// one of its rings and of which colour, and the report of a ring the shot touched. The running
// encounter installs itself; without one nothing is reported.
class IGeniusMinigame {
public:
    virtual ~IGeniusMinigame() = default;
    // True, with the ring's colour, when the unit is one of the minigame's rings.
    virtual bool RingTypeOf(const IEntity& unit, int& ringType) const = 0;
    virtual void OnHitRing(int ringType) = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::GeniusMinigame> Instance{};
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
