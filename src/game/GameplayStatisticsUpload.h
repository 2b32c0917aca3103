#pragma once

#include <memory>
#include <vector>

#include "level/flow/scene/CombatLogEntry.h"
#include "net/records/quests_stats/GameplayStatisticsTO.h"

namespace Corvane::Game {

// The combat log's way to the server: the published entries become the statistics records of the
// player service, one per entry that names a boss, and travel with no callbacks. Installed as the
// combat log's send hook by the composition root.
class GameplayStatisticsUpload {
public:
    static void Send(std::vector<Level::CombatLogEntry> entries);
    // The records of the entries, in their order; an entry without a boss name has none.
    static std::vector<std::shared_ptr<::TO::GameplayStatistics::GameplayStatisticsTO>> RecordsOf(
        const std::vector<Level::CombatLogEntry>& entries);
};

}  // namespace Corvane::Game
