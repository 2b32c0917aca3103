#pragma once

#include "units/boss/skills/minigame/HammerTimeMoleType.h"
#include "units/UnitSeams.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// What the hammer strike needs of its minigame (holes with moles): whether a unit is one of its holes
// and what sits in it, and the report of a struck hole with a mole (the minigame applies the mole and
// makes it disappear). The running encounter installs itself; without one nothing is struck.
class IHammerTimeMinigame {
public:
    virtual ~IHammerTimeMinigame() = default;
    // True, with what sits in it, when the unit is one of the minigame's holes.
    virtual bool MoleIn(const IEntity& unit, HammerTimeMoleType& mole) const = 0;
    virtual void OnTakeHit(IEntity& hole) = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::HammerTimeMinigame> Instance{};
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
