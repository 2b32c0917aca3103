#pragma once

#include "platform/tasks/Task.h"
#include "units/core/rules/BossSetupParts.h"

namespace Corvane::Gameplay::Unit::Bosses {

class Boss;

// The boss layer's side of the boss set-up: the parts the unit core's set-up works on, taken from a
// boss (its data components, its skill links, the list that owns its skills, the "autoFight"
// setting), and the set-up itself. A boss destroyed while its skills load ends the set-up without
// being touched.
class BossSetup {
public:
    static constexpr const char* AutoFightKey = "autoFight";

    static BossSetupParts PartsOf(Boss& boss);
    static Platform::Task SetupBoss(Boss& boss);
    static void ReleaseBoss(Boss& boss);
};

}  // namespace Corvane::Gameplay::Unit::Bosses
