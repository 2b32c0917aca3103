/*
 * Selects the levels of one pass by scanning Levels, and narrows them to those the player can
 * enter. The results point into Levels, so adding or removing levels there can leave them
 * dangling.
 */
#include "level/flow/LocationAsset.h"

namespace Corvane::Level {

std::vector<Level*> LocationAsset::GetLevelsByPlaythoughIndex(int playthroughIndex) {
    std::vector<Level*> result;
    for (auto& level : Levels) {
        if (level.PlayThroughIndex == playthroughIndex) result.push_back(&level);
    }
    return result;
}

std::vector<Level*> LocationAsset::GetAvailableLevelByPlaythroughIndex(int playThroughIndex,
                                                                       const std::function<bool(const Level&)>& canGoToLevel) {
    std::vector<Level*> result;
    for (Level* level : GetLevelsByPlaythoughIndex(playThroughIndex)) {
        if (!level->IsActive) continue;
        // An empty canGoToLevel refuses nothing, and inactive levels never reach it.
        if (canGoToLevel && !canGoToLevel(*level)) continue;
        result.push_back(level);
    }
    return result;
}

}  // namespace Corvane::Level
