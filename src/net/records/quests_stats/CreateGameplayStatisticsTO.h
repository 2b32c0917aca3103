#pragma once

#include <memory>

#include "net/records/base/Record.h"
#include "net/records/quests_stats/GameplayStatisticsTO.h"

namespace TO::GameplayStatistics {

// Sends the statistics of played levels, one entry per boss.
struct CreateGameplayStatisticsTO {
    Wire::List<std::shared_ptr<GameplayStatisticsTO>> Statistics;

    static constexpr auto WireKeys = Wire::Keys<CreateGameplayStatisticsTO>(
        Wire::Key<0>(&CreateGameplayStatisticsTO::Statistics, "Statistics"));
};

using CreateGameplayStatisticsTOFormatter = Wire::Formatter<CreateGameplayStatisticsTO>;

}  // namespace TO::GameplayStatistics
