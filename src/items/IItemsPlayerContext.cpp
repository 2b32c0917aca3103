/*
 * Answers a boss look-up from the current boss alone: another id, or no current boss, gives null.
 */
#include "items/IItemsPlayerContext.h"

#include "items/bosses/BossInformation.h"

namespace Corvane::Units::Items {

BossInformation* IItemsPlayerContext::BossById(int bossId) {
    BossInformation* boss = CurrentBoss();
    return boss != nullptr && boss->Id == bossId ? boss : nullptr;
}

}  // namespace Corvane::Units::Items
