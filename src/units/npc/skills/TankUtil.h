#pragma once

#include <vector>

#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"
#include "units/core/combat/Teams.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Unit::Npc {

// What the taunt asks of the fight's units: the most hurt unit of a side and who attacks it. A battle
// between players answers from its unit controller's table; a level, which has no such table, from the
// living units on its world grid (its heroes and the bosses alike), so that a level's taunter has
// someone to taunt.
class TankUtil {
public:
    // The player-against-player controller's units while such a fight runs (its unit context's); none
    // otherwise.
    struct Table final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::TankTable;
        const std::vector<IEntity*>* Units = nullptr;
    };
    static const std::vector<IEntity*>*& Units();

    // The unit of that side whose health fell the most in its current window; none when there is none.
    static IEntity* GetMostDamagedEntity(Teams team);
    // The first unit whose current target is the given one.
    static IEntity* GetAttackerOf(IEntity& atackee);

private:
    // Each unit the searches walk, in order, until `visit` returns true: the table's, or the living
    // units on the world grid when no table is set.
    template <class Visit>
    static void EachUnit(Visit&& visit);
};

}  // namespace Corvane::Gameplay::Unit::Npc
