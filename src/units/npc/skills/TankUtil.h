#pragma once

#include <vector>

#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"
#include "units/core/combat/Teams.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Unit::Npc {

// What the taunt asks of the player-against-player unit table: the most hurt unit of a side and who
// attacks it. Single-player levels have no such table (Units stays empty), so both answer none there.
class TankUtil {
public:
    // The player-against-player controller's units while such a fight runs (its unit context's); none
    // otherwise.
    struct Table final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::TankTable;
        const std::vector<IEntity*>* Units = nullptr;
    };
    static const std::vector<IEntity*>*& Units();

    // The unit of that side whose health fell the most in its current window; none without a table.
    static IEntity* GetMostDamagedEntity(Teams team);
    // The first unit of the table whose current target is the given one.
    static IEntity* GetAttackerOf(IEntity& atackee);
};

}  // namespace Corvane::Gameplay::Unit::Npc
