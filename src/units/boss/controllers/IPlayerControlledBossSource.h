#pragma once

#include "units/UnitSeams.h"

namespace Corvane::Gameplay::Unit::Components {
class IUnitComponent;
}

namespace Corvane::Gameplay::Unit::Controllers {

// What the core framework reads of the player-boss controller: the unit component of the boss the
// player controls in this level, or none. The controller implements it and sets Current while it
// is set up.
class IPlayerControlledBossSource {
public:
    virtual ~IPlayerControlledBossSource() = default;
    virtual Components::IUnitComponent* PlayerControlledBossUnit() const = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::PlayerControlledBossSource> Current{};
};

}  // namespace Corvane::Gameplay::Unit::Controllers
