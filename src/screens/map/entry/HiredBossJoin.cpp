/*
 * Replaces the boss's HiredBoss with a new record carrying the hire's id and name, or leaves it
 * cleared; a hire without a name gets an empty string.
 */
#include "screens/map/entry/HiredBossJoin.h"

#include "items/bosses/HiredBossInformation.h"

namespace Corvane::GUI::Entry {

void HiredBossJoin::Take(Units::Items::BossInformation* boss, const std::shared_ptr<POCO::BossForHire>& hired,
                         bool admitted) {
    if (boss == nullptr) return;
    boss->HiredBoss.reset();
    if (!hired || !admitted) return;
    auto joined = std::make_shared<Units::Items::HiredBossInformation>();
    joined->Id = hired->BossId;
    joined->Name = hired->BossName.value_or("");
    boss->HiredBoss = std::move(joined);
}

}  // namespace Corvane::GUI::Entry
