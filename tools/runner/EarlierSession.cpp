/*
 * Readies a device's player on the server by loading it, creating it if there is none, and saving
 * it with the initial tutorial finished. The service answers through callbacks, so each request is
 * followed by stepping frames until its flag is set or the frames run out.
 */
#include "EarlierSession.h"

#include <memory>

#include "net/service/PlayerService.h"
#include "platform/log/LogSink.h"

using Assets::Scripts::Service::PlayerService;
using Corvane::Network::Service::BusinessErrors;

namespace {

// The flag is taken by reference because a callback sets it while the steps run; a copy would stay
// false. The limit applies to each wait, not to all of them together.
bool RunUntil(const bool& done, const std::function<void()>& step, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !done; ++frame) step();
    return done;
}

}  // namespace

bool EarlierSession::Prepare(const std::string& deviceId, const std::string& name, const std::function<void()>& step,
                             int maxFrames) {
    auto* service = PlayerService::Instance();
    bool answered = false;
    bool failed = false;
    std::shared_ptr<POCO::PlayerModel> player;
    const auto load = [&] {
        answered = false;
        service->RetrieveByUniqueDeviceId(
            deviceId,
            [&](const std::shared_ptr<POCO::PlayerModel>& p) {
                player = p;
                answered = true;
            },
            [&](BusinessErrors) { failed = answered = true; });
        return RunUntil(answered, step, maxFrames) && !failed;
    };
    if (!load()) return false;
    // A player without an id counts as none. Create's callback hands over no player, so the new
    // one is loaded again before it is changed.
    if (!player || !player->Id || player->Id->empty()) {
        answered = false;
        service->Create(deviceId, name, [&] { answered = true; }, [&](BusinessErrors) { failed = answered = true; });
        if (!RunUntil(answered, step, maxFrames) || failed || !load() || !player || !player->Id) return false;
    }
    // A player who has already finished the tutorial is left as stored, without a save.
    if (player->FinishedInitialTutorial) return true;
    player->FinishedInitialTutorial = true;
    answered = false;
    service->SavePlayer(player, [&] { answered = true; });
    if (!RunUntil(answered, step, maxFrames)) return false;
    Platform::Debug::Log("player: an earlier session left a player who has finished the initial tutorial");
    return true;
}
