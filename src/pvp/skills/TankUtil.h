#pragma once

#include "units/core/combat/Teams.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Multiplayer {

// Searches over the battle's registered units, in their register's order.
class TankUtil {
public:
    // The living unit of that team (all its team bits in `team`) whose health fell most over the
    // current window; the first on a tie; none when there is none.
    static Gameplay::Unit::IEntity* GetMostDamagedEntity(Gameplay::Unit::Teams team);
    // The first unit whose current target is `atackee`; none when no unit targets it.
    static Gameplay::Unit::IEntity* GetAttackerOf(const Gameplay::Unit::IEntity& atackee);
};

}  // namespace Corvane::Multiplayer
