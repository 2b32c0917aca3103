#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Answers.h"
#include "Database.h"
#include "RankingScores.h"
#include "Router.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/levels/LevelRanking.h"
#include "net/records/levels/LevelRankingList.h"
#include "net/records/levels/LevelRankingTO.h"
#include "net/records/player/PlayerModel.h"

namespace DevServer {

namespace {

using POCO::Ranking::LevelRanking;
using POCO::Ranking::LevelRankingList;

// How many rows "retrieve_ranking" answers: the ranked screen's top five.
constexpr std::size_t TopRows = 5;

std::shared_ptr<POCO::PlayerModel> RankedPlayer(Database& db, const std::string& id) {
    const std::vector<std::uint8_t> stored = db.PlayerById(id);
    if (stored.empty()) return nullptr;
    return Answers::Read<POCO::PlayerModel>(std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
}

// Best first; a tie goes to the score made first.
void Sort(std::vector<std::shared_ptr<LevelRanking>>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->LevelScore > b->LevelScore; });
}

Reply Undecodable(std::string_view action) {
    return Reply::Text(400, std::string("the body of ") + std::string(action) + " does not decode as its record");
}

// The ranking of the asked level as the screens read it: at most `rowsShown` of the best bosses (their
// players' names and boss records as stored now, positions from 1) and the asking boss's score,
// wherever it stands.
Reply Ranking(RequestContext& context, std::string_view action, std::size_t rowsShown) {
    auto request = Answers::Read<TO::Ranking::LevelRankingTO>(context.Body);
    if (!request || !request->PlayerId) return Undecodable(action);
    std::vector<std::shared_ptr<LevelRanking>> rows = RankingScores::Of(*context.Db, request->LevelId);
    Sort(rows);
    LevelRankingList answer;
    std::vector<std::shared_ptr<LevelRanking>> shownRows;
    for (const auto& row : rows) {
        if (!row) continue;
        if (row->PlayerId == request->PlayerId && row->BossId == request->BossId) answer.PlayersBossScore = row->LevelScore;
        if (shownRows.size() >= rowsShown) continue;
        auto shown = std::make_shared<LevelRanking>(*row);
        shown->Position = static_cast<std::int32_t>(shownRows.size()) + 1;
        if (auto player = RankedPlayer(*context.Db, row->PlayerId.value_or(std::string()))) {
            shown->PlayerName = player->Name;
            for (const auto& boss : player->Bosses.value_or(std::vector<std::shared_ptr<POCO::BossModel>>{})) {
                if (boss && boss->Id == row->BossId) shown->Boss = boss;
            }
        }
        shownRows.push_back(std::move(shown));
    }
    answer.Ranking = std::move(shownRows);
    return Reply::Record(Answers::Write(answer, context.Answer));
}

}  // namespace

// The ranked level's ranking: "retrieve_ranking" answers the five best bosses of the level, the ranked
// screen's top, and "retrieve_full_ranking" the whole ranking, best first (a tie to the score made
// first), which the top-hundred popup cuts itself and in which it finds the player's own line; both
// name the asking boss's score. The scores come from "api/dev/ranking_score" (a level, player, boss
// and score; the best score of a boss is kept) and from a won ranked level's "level_complete".
void AddRankingRoutes(Router& router) {
    router.Add("POST", "api/player/retrieve_ranking", [](RequestContext& context) { return Ranking(context, "retrieve_ranking", TopRows); });
    router.Add("POST", "api/player/retrieve_full_ranking", [](RequestContext& context) {
        return Ranking(context, "retrieve_full_ranking", std::numeric_limits<std::size_t>::max());
    });

    router.Add("POST", "api/dev/ranking_score", [](RequestContext& context) {
        auto score = Answers::Read<LevelRanking>(context.Body);
        if (!score || !score->PlayerId) return Undecodable("ranking_score");
        const auto editing = context.Db->EditLock();
        if (!RankedPlayer(*context.Db, *score->PlayerId)) return Reply::Text(404, "no player " + *score->PlayerId);
        if (!RankingScores::KeepBest(*context.Db, *score)) return Reply::Text(500, "the ranking was not stored");
        return Reply::Record(Answers::Write(POCO::Misc::ReturnPackage{}, context.Answer));
    });
}

}  // namespace DevServer
