#pragma once

#include <memory>

#include "items/bosses/BossInformation.h"
#include "net/records/social/BossForHire.h"

namespace Corvane::GUI::Entry {

// The hired boss a level road takes along: whatever the boss carried from an earlier road is
// forgotten first, so a cancelled road's choice never joins a later level.
class HiredBossJoin {
public:
    // boss may be null (nothing to do); hired null or not admitted leaves the boss with none.
    static void Take(Units::Items::BossInformation* boss, const std::shared_ptr<POCO::BossForHire>& hired, bool admitted);
};

}  // namespace Corvane::GUI::Entry
