/*
 * Searches the levels of all locations in the holder, either for one id or for the dependencies of
 * a pass's first level. The second search keeps its answer in a slot of the same holder, so a pass
 * once found is not scanned again while its entry stays.
 */
#include "level/flow/LevelLookup.h"

#include "level/flow/HolderAssetRows.h"
#include "platform/log/LogSink.h"

#include <string>

namespace Corvane::Level {

Level* LevelLookup::LevelById(Utils::ConfigAssetHolder& holder, int id) {
    auto locations = holder.Get<Slots::Locations>();
    if (!locations) return nullptr;
    for (auto& location : *locations) {
        for (auto& level : location.Levels) {
            if (level.Id == id) return &level;
        }
    }
    return nullptr;
}

const std::vector<int>* LevelLookup::GetPlaythroughDependecies(Utils::ConfigAssetHolder& holder, int playthroughIndex) {
    auto& cache = holder.Edit<Slots::FirstLevelIdByPlaythrough>();
    if (auto it = cache.find(playthroughIndex); it != cache.end()) return &it->second;
    const Level* first = nullptr;
    if (auto locations = holder.Get<Slots::Locations>()) {
        for (const auto& location : *locations) {
            for (const auto& level : location.Levels) {
                // Levels need not be sorted: ids 12, 7 and 9 in one pass give 7.
                if (level.PlayThroughIndex == playthroughIndex && (first == nullptr || level.Id < first->Id)) {
                    first = &level;
                }
            }
        }
    }
    if (first == nullptr) {
        Platform::Debug::LogError("Something went wrong. Trying to get Level with PlaythroughIndex " +
                                  std::to_string(playthroughIndex) + " yielded no results.");
        // A failed search is not cached, so the next call scans and logs again.
        return nullptr;
    }
    return &cache.emplace(playthroughIndex, first->Dependencies).first->second;
}

}  // namespace Corvane::Level
