/*
 * Add appends two stages to a road: the first fetches the player's record from the server, edits
 * it and posts it back, and the second makes the client load its player again. The stages share
 * the Edit through a shared pointer, as their lambdas run after Add has returned. The store stage
 * must come first, since the reload can show the change only once the server holds it.
 */
#include "ServerRecordEdit.h"

#include <memory>
#include <utility>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/resolvers/RecordResolvers.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/net/Http.h"
#include "player/handler/PlayerHandler.h"

void ServerRecordEdit::Add(Road& road, Edit edit) {
    struct Progress {
        bool Answered = false;
        std::shared_ptr<POCO::PlayerModel> Record;
        std::shared_ptr<Platform::HttpRequest> Posted;
    };
    auto progress = std::make_shared<Progress>();
    auto shared = std::make_shared<Edit>(std::move(edit));
    RoadStage store;
    store.Name = shared->Name + ": " + shared->Stored + " on the server";
    store.FrameBudget = 600;
    store.Begin = [progress] {
        *progress = Progress{};
        using Assets::Scripts::Service::PlayerService;
        using Corvane::Players::PlayerHandler;
        if (PlayerService::Instance() == nullptr || PlayerHandler::UniqueDeviceId().empty()) return std::string("no player to edit on the server");
        // The answer arrives through the callback, so Answered is kept apart from Record: an
        // answer with no record then fails the road, while no answer yet just keeps the stage
        // waiting.
        PlayerService::Instance()->RetrieveByUniqueDeviceId(PlayerHandler::UniqueDeviceId(), [progress](const std::shared_ptr<POCO::PlayerModel>& record) {
            progress->Answered = true;
            progress->Record = record;
        }, nullptr);
        return std::string();
    };
    store.Done = [&road, progress, shared](std::string& waiting) {
        waiting = "the server's record of the player, then its store with " + shared->Quantity + " " + shared->Stored;
        // Done passes through here several times: first it waits for the record, then it edits and
        // posts it and returns false, and from then on this branch watches the post. Testing
        // Posted first is what keeps Change from being applied and sent a second time.
        if (progress->Posted) {
            if (!progress->Posted->IsDone()) return false;
            if (progress->Posted->Status() != 200) {
                road.Fail("the server refused to store the player: status " + std::to_string(progress->Posted->Status()));
                return false;
            }
            road.Log().Line(shared->Kind, shared->Quantity + " " + shared->Stored + " on the server, standing in for the player " + shared->Why);
            return true;
        }
        if (!progress->Answered) return false;
        if (!progress->Record || !progress->Record->Id) {
            road.Fail("the server holds no player for the device");
            return false;
        }
        shared->Change(*progress->Record);
        // The whole record is the body, not just the changed field, so Change has to run before it
        // is serialized.
        auto data = Platform::HttpRequestData::Post(Corvane::Network::Service::RequestHandler::UrlPrefix + "api/dev/store_player",
                                                    Wire::MessagePackSerializer::Serialize(*progress->Record, Corvane::Network::RecordResolvers::Composite()),
                                                    {{"Content-Type", "application/x-msgpack"}});
        data.TimeoutSeconds = 10;
        progress->Posted = Platform::Http::Send(std::move(data));
        return false;
    };
    road.Add(std::move(store));
    RoadStage reload;
    reload.Name = shared->Name + ": the player is loaded again";
    reload.FrameBudget = 600;
    // The old player's address serves as an identity to compare and is not dereferenced. The shown
    // text is taken before LoadPlayer because the log needs the old value: potion kinds going from
    // 3 to 0 read "potion kinds 3 -> 0".
    auto before = std::make_shared<std::pair<const void*, std::string>>(nullptr, std::string());
    reload.Begin = [before, shared] {
        auto* handler = Corvane::Players::PlayerHandler::Instance();
        if (handler == nullptr || !handler->Player) return std::string("no player handler to load the player again");
        *before = {handler->Player.get(), shared->Shown()};
        handler->LoadPlayer();
        return std::string();
    };
    reload.Done = [&road, before, shared](std::string& waiting) {
        waiting = "the player's record to load again";
        const auto* handler = Corvane::Players::PlayerHandler::Instance();
        // A different address means the load has put a new player object in place; Settled is
        // asked only after that.
        if (handler == nullptr || !handler->Player || handler->Player.get() == before->first) return false;
        if (!shared->Settled(road)) return false;
        road.Log().Line(shared->Kind, "the client loaded the player again: " + shared->Quantity + " " + before->second + " -> " + shared->Shown());
        return true;
    };
    road.Add(std::move(reload));
}
