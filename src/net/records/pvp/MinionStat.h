/*
 * Numbers the minion statistics; among them, FormationBuffUtil::ExtraAmount handles only HEALTH
 * and ATTACK.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO::Multiplayer {

// A minion statistic.
enum class MinionStat : std::int32_t {
    // Being 0, this is also what a value-initialised stat holds, as in a new Buff or
    // FormationBuff.
    HEALTH = 0,
    ATTACK = 1,
    DEFENSE = 2,
    SPEED = 3,
    CRITICAL = 4,
};

using MinionStatFormatter = Wire::Formatter<MinionStat>;

}  // namespace POCO::Multiplayer
