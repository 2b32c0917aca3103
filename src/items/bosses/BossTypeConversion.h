#pragma once

#include "items/UnitType.h"
#include "units/core/entities/BossType.h"

namespace Corvane::Units {

// The boss set-up's two conversions between the catalogue's unit-type key and a boss's type. They
// live with the key, since the unit core below does not know it. Each field starts at 0 and only
// the values listed map; anything else leaves 0 (or None).
class BossTypeConversion {
public:
    // Wildcards: a class None is any class, a specialisation None any specialisation; a Dragon,
    // Skeleton or Squid key with special MinionBasic is a minion, the Special race the evil boss.
    static Gameplay::Unit::Bosses::BossType BossTypeFromUnitType(const UnitType& type);
    // Any class, any specialisation, the evil boss and minions become None; Special stays None.
    static UnitType UnitTypeFromBossType(const Gameplay::Unit::Bosses::BossType& type);
};

}  // namespace Corvane::Units
