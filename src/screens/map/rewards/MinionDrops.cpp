/*
 * Remembers chest records by weak pointer, so the list keeps none of them alive.
 */
#include "screens/map/rewards/MinionDrops.h"

#include <algorithm>

namespace Corvane::GUI::Rewards {

bool MinionDrops::FirstDrawing(const std::shared_ptr<POCO::Multiplayer::ChestContent>& chest) {
    if (!chest) return false;
    std::erase_if(_reported, [](const std::weak_ptr<POCO::Multiplayer::ChestContent>& seen) { return seen.expired(); });
    const bool seen = std::any_of(_reported.begin(), _reported.end(), [&](const std::weak_ptr<POCO::Multiplayer::ChestContent>& known) {
        // Neither side ordering before the other means both share one control block, whatever the
        // record holds.
        return !known.owner_before(chest) && !chest.owner_before(known);
    });
    if (seen) return false;
    _reported.emplace_back(chest);
    return true;
}

}  // namespace Corvane::GUI::Rewards
