#include <atomic>
#include <string>

#include "Database.h"
#include "Router.h"
#include "net/records/base/IntReturnPackage.h"
#include "net/records/config/AddBossTO.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/UnitTypeText.h"
#include "net/records/levels/LevelCompleteTO.h"
#include "net/records/levels/LevelFailedTO.h"
#include "net/records/levels/OpenLevelTO.h"
#include "net/records/levels/QuitLevelTO.h"
#include "net/records/levels/RetryLevelTO.h"
#include "net/records/player/CreatePlayerTO.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/player/RetrieveByUniqueDeviceIdTO.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/social/NewsTO.h"

namespace DevServer {

namespace {

// The business error of a name another player already has.
constexpr const char* ExistingPlayer = "162";

Reply Undecodable(std::string_view action) {
    return Reply::Text(400, std::string("the body of ") + std::string(action) + " does not decode as its record");
}

std::shared_ptr<POCO::PlayerModel> LoadPlayer(const std::vector<std::uint8_t>& stored) {
    if (stored.empty()) {
        return nullptr;
    }
    return Answers::Read<POCO::PlayerModel>(
        std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
}

std::vector<std::uint8_t> Stored(const POCO::PlayerModel& player) {
    return Wire::MessagePackSerializer::Serialize(player, Answers::Resolver());
}

std::string NewPlayerId(std::int64_t ticks) {
    static std::atomic<int> counter{0};
    return "P" + std::to_string(ticks) + "-" + std::to_string(++counter);
}

// The level actions the server only acknowledges: the request must decode and name a known player.
template <class TRequest, class TAnswer>
void AddLevelAction(Router& router, const std::string& action) {
    router.Add("POST", "api/player/" + action, [action](RequestContext& context) {
        auto request = Answers::Read<TRequest>(context.Body);
        if (!request || !request->PlayerId) {
            return Undecodable(action);
        }
        if (context.Db->PlayerById(*request->PlayerId).empty()) {
            return Reply::Text(404, "no player " + *request->PlayerId);
        }
        return Reply::Record(Answers::Write(TAnswer{}, context.Answer));
    });
}

}  // namespace

void AddPlayerRoutes(Router& router) {
    router.Add("POST", "api/player/heartbeat", [](RequestContext& context) {
        if (!Answers::ReadText(context.Body)) {
            return Reply::Text(400, "the heartbeat is sent a text");
        }
        return Reply::Record(Answers::ServerStatus(context.Maintenance, context.Answer));
    });

    router.Add("POST", "api/player/create", [](RequestContext& context) {
        auto request = Answers::Read<TO::CreatePlayer::CreatePlayerTO>(context.Body);
        if (!request || !request->UDID || request->UDID->empty() || !request->Name || request->Name->empty()) {
            return Undecodable("create");
        }
        POCO::PlayerModel player;
        player.Id = NewPlayerId(context.Answer.ServerTime);
        player.UniqueDeviceId = request->UDID;
        player.Name = request->Name;
        player.CreationTime = Platform::DateTime(context.Answer.ServerTime, Platform::DateTimeKind::Utc);
        player.Bosses.emplace();
        switch (context.Db->CreatePlayer(*player.Id, *request->UDID, *request->Name, context.Answer.ServerTime,
                                         Stored(player))) {
        case Database::Insert::Created: break;
        case Database::Insert::NameTaken: context.Answer.Error = ExistingPlayer; break;
        case Database::Insert::DeviceTaken: return Reply::Text(409, "this device already has a player");
        case Database::Insert::Failed: return Reply::Text(500, "the player could not be stored");
        }
        return Reply::Record(Answers::ReturnPackage(context.Answer));
    });

    // A device without a player gets a record without an id.
    router.Add("POST", "api/player/retrieve_by_unique_device_id", [](RequestContext& context) {
        auto request = Answers::Read<TO::Retrieve::RetrieveByUniqueDeviceIdTO>(context.Body);
        if (!request || !request->UniqueDeviceId) {
            return Undecodable("retrieve_by_unique_device_id");
        }
        auto player = LoadPlayer(context.Db->PlayerByDevice(*request->UniqueDeviceId));
        return Reply::Record(Answers::Write(player ? *player : POCO::PlayerModel{}, context.Answer));
    });

    router.Add("POST", "api/player/retrieve_by_id", [](RequestContext& context) {
        auto id = Answers::ReadText(context.Body);
        if (!id) {
            return Undecodable("retrieve_by_id");
        }
        auto player = LoadPlayer(context.Db->PlayerById(*id));
        return Reply::Record(Answers::Write(player ? *player : POCO::PlayerModel{}, context.Answer));
    });

    router.Add("POST", "api/player/add_boss", [](RequestContext& context) {
        auto request = Answers::Read<TO::Bosses::AddBossTO>(context.Body);
        if (!request || !request->PlayerId || !request->UnitType) {
            return Undecodable("add_boss");
        }
        auto player = LoadPlayer(context.Db->PlayerById(*request->PlayerId));
        if (!player) {
            return Reply::Text(404, "no player " + *request->PlayerId);
        }
        POCO::BossModel boss;
        boss.Id = 1;
        boss.Name = request->BossName;
        boss.UnitType = POCO::UnitTypeText::Format(*request->UnitType);
        boss.CreationTime = Platform::DateTime(context.Answer.ServerTime, Platform::DateTimeKind::Utc);
        auto& bosses = player->Bosses ? *player->Bosses : player->Bosses.emplace();
        for (const auto& other : bosses) {
            if (other && other->Id >= boss.Id) {
                boss.Id = other->Id + 1;
            }
        }
        bosses.push_back(std::make_shared<POCO::BossModel>(boss));
        if (!context.Db->SavePlayer(*player->Id, Stored(*player))) {
            return Reply::Text(500, "the player could not be stored");
        }
        return Reply::Record(Answers::Write(boss, context.Answer));
    });

    // The client's whole player replaces the stored one; the device stays the one it was created on.
    router.Add("POST", "api/player/save_player", [](RequestContext& context) {
        auto player = Answers::Read<POCO::PlayerModel>(context.Body);
        if (!player || !player->Id) {
            return Undecodable("save_player");
        }
        auto stored = LoadPlayer(context.Db->PlayerById(*player->Id));
        if (!stored) {
            return Reply::Text(404, "no player " + *player->Id);
        }
        player->UniqueDeviceId = stored->UniqueDeviceId;
        POCO::Misc::ReturnPackage& envelope = *player;
        envelope = POCO::Misc::ReturnPackage{};
        if (!context.Db->SavePlayer(*player->Id, Stored(*player))) {
            return Reply::Text(500, "the player could not be stored");
        }
        return Reply::Record(Answers::ReturnPackage(context.Answer));
    });

    AddLevelAction<TO::Level::OpenLevelTO, POCO::Misc::ReturnPackage>(router, "open_level");
    AddLevelAction<TO::Level::RetryLevelTO, POCO::Misc::ReturnPackage>(router, "retry_level");
    AddLevelAction<TO::Level::QuitLevelTO, POCO::Misc::ReturnPackage>(router, "quit_level");
    AddLevelAction<TO::Level::LevelCompleteTO, POCO::RewardInfo>(router, "level_complete");
    AddLevelAction<TO::Level::LevelFailedTO, POCO::RewardInfo>(router, "level_failed");

    // No news waits on the development server.
    router.Add("POST", "api/news/retrieve_news", [](RequestContext& context) {
        if (!Answers::Read<TO::NewsTO>(context.Body)) {
            return Undecodable("retrieve_news");
        }
        return Reply::Record(Answers::Write(POCO::Misc::IntReturnPackage{}, context.Answer));
    });
}

}  // namespace DevServer
