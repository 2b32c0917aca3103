#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Answers.h"
#include "Database.h"
#include "Router.h"
#include "net/records/levels/LevelRanking.h"
#include "net/records/levels/LevelRankingList.h"
#include "net/records/levels/LevelRankingTO.h"
#include "net/records/player/PlayerModel.h"

namespace DevServer {

namespace {

using POCO::Ranking::LevelRanking;

// The scores "api/dev/ranking_score" stored for the level (RankingRoutes.cpp keeps them there).
std::vector<std::shared_ptr<LevelRanking>> StoredScores(Database& db, std::int32_t levelId) {
    const std::vector<std::uint8_t> stored = db.GuildState("ranking:" + std::to_string(levelId));
    if (stored.empty()) return {};
    auto list = Answers::Read<POCO::Ranking::LevelRankingList>(
        std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
    return list && list->Ranking ? *list->Ranking : std::vector<std::shared_ptr<LevelRanking>>{};
}

// The row as the top-hundred popup shows it: the player's name and the boss record as stored now.
std::shared_ptr<LevelRanking> Shown(Database& db, const LevelRanking& row, std::int32_t position) {
    auto shown = std::make_shared<LevelRanking>(row);
    shown->Position = position;
    const std::vector<std::uint8_t> stored = db.PlayerById(row.PlayerId.value_or(std::string()));
    if (stored.empty()) return shown;
    auto player = Answers::Read<POCO::PlayerModel>(std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
    if (!player) return shown;
    shown->PlayerName = player->Name;
    for (const auto& boss : player->Bosses.value_or(std::vector<std::shared_ptr<POCO::BossModel>>{})) {
        if (boss && boss->Id == row.BossId) shown->Boss = boss;
    }
    return shown;
}

}  // namespace

// "retrieve_full_ranking": the whole ranking of the level, best first (a tie to the score made
// first), positions from 1, and the asking boss's score. The popup shows the first hundred and
// finds the player's own line anywhere in the list, so nothing is cut here.
void AddFullRankingRoutes(Router& router) {
    router.Add("POST", "api/player/retrieve_full_ranking", [](RequestContext& context) {
        auto request = Answers::Read<TO::Ranking::LevelRankingTO>(context.Body);
        if (!request || !request->PlayerId) {
            return Reply::Text(400, "the body of retrieve_full_ranking does not decode as its record");
        }
        std::vector<std::shared_ptr<LevelRanking>> rows = StoredScores(*context.Db, request->LevelId);
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->LevelScore > b->LevelScore; });
        POCO::Ranking::LevelRankingList answer;
        std::vector<std::shared_ptr<LevelRanking>> ranking;
        for (const auto& row : rows) {
            if (!row) continue;
            if (row->PlayerId == request->PlayerId && row->BossId == request->BossId) answer.PlayersBossScore = row->LevelScore;
            ranking.push_back(Shown(*context.Db, *row, static_cast<std::int32_t>(ranking.size()) + 1));
        }
        answer.Ranking = std::move(ranking);
        return Reply::Record(Answers::Write(answer, context.Answer));
    });
}

}  // namespace DevServer
