/*
 * Keeps each level's ranking as one serialized list in the database's guild-state store, under a
 * key made from the level's id. KeepBest reads the whole list, changes or adds one row and writes
 * the whole list back, so its caller holds the database's edit lock across the call, as the score
 * route does.
 */
#include "RankingScores.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "Answers.h"
#include "net/records/levels/LevelRankingList.h"

namespace DevServer {

namespace {

std::string RankingKey(std::int32_t levelId) { return "ranking:" + std::to_string(levelId); }

}  // namespace

std::vector<std::shared_ptr<POCO::Ranking::LevelRanking>> RankingScores::Of(Database& db, std::int32_t levelId) {
    const std::vector<std::uint8_t> stored = db.GuildState(RankingKey(levelId));
    if (stored.empty()) return {};
    auto list = Answers::Read<POCO::Ranking::LevelRankingList>(std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
    // A stored value that does not decode reads as an empty ranking, like a level without scores.
    return list && list->Ranking ? *list->Ranking : std::vector<std::shared_ptr<POCO::Ranking::LevelRanking>>{};
}

bool RankingScores::Store(Database& db, std::int32_t levelId, std::vector<std::shared_ptr<POCO::Ranking::LevelRanking>> rows) {
    POCO::Ranking::LevelRankingList list;
    list.Ranking = std::move(rows);
    return db.SetGuildState(RankingKey(levelId), Wire::MessagePackSerializer::Serialize(list, Answers::Resolver()));
}

bool RankingScores::KeepBest(Database& db, const POCO::Ranking::LevelRanking& score) {
    std::vector<std::shared_ptr<POCO::Ranking::LevelRanking>> rows = Of(db, score.LevelId);
    auto same = std::find_if(rows.begin(), rows.end(),
                             [&](const auto& row) { return row && row->PlayerId == score.PlayerId && row->BossId == score.BossId; });
    if (same == rows.end()) {
        // A new row goes to the end and an improved one keeps its place; the routes' stable sort
        // settles ties by this order.
        rows.push_back(std::make_shared<POCO::Ranking::LevelRanking>(score));
    } else if ((*same)->LevelScore < score.LevelScore) {
        (*same)->LevelScore = score.LevelScore;
    } else {
        // An equal or lower score writes nothing and still counts as success.
        return true;
    }
    return Store(db, score.LevelId, std::move(rows));
}

}  // namespace DevServer
