#include <string>
#include <vector>

#include "Answers.h"
#include "Database.h"
#include "Router.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/quests_stats/CreateGameplayStatisticsTO.h"

namespace DevServer {

namespace {

// The statistics carry no player: the latest batch is kept under one key of the server's own.
constexpr const char* LastStatisticsKey = "gameplay_statistics:last";

}  // namespace

// The balancing statistics of played levels, which only this server collects: a batch that decodes is
// taken, an empty one too, and the latest is kept for "api/dev/last_gameplay_statistics" (the answer the
// record as it came, or 404 before any).
void AddGameplayStatisticsRoutes(Router& router) {
    router.Add("POST", "api/gameplay_statistics/create_gameplay_statistics", [](RequestContext& context) {
        const auto request = Answers::Read<TO::GameplayStatistics::CreateGameplayStatisticsTO>(context.Body);
        if (!request) return Reply::Text(400, "the body of create_gameplay_statistics does not decode as its record");
        context.Db->SetGuildState(LastStatisticsKey, Wire::MessagePackSerializer::Serialize(*request, Answers::Resolver()));
        return Reply::Record(Answers::ReturnPackage(context.Answer));
    });
    router.Add("POST", "api/dev/last_gameplay_statistics", [](RequestContext& context) {
        std::vector<std::uint8_t> stored = context.Db->GuildState(LastStatisticsKey);
        if (stored.empty()) return Reply::Text(404, "no gameplay statistics yet");
        return Reply::Record(std::move(stored));
    });
}

}  // namespace DevServer
