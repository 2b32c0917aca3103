#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Database.h"
#include "net/records/levels/LevelRanking.h"

namespace DevServer {

// The stored scores of a ranked level, one row per boss, in the order they were first made.
class RankingScores {
public:
    static std::vector<std::shared_ptr<POCO::Ranking::LevelRanking>> Of(Database& db, std::int32_t levelId);
    static bool Store(Database& db, std::int32_t levelId, std::vector<std::shared_ptr<POCO::Ranking::LevelRanking>> rows);
    // The boss's row takes the score when it beats the one it holds (a boss with none gets a row);
    // false only when the ranking could not be stored.
    static bool KeepBest(Database& db, const POCO::Ranking::LevelRanking& score);
};

}  // namespace DevServer
