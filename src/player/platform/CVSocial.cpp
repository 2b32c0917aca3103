/*
 * Runs a login with the social network or the games service, keeps the resulting provider and id,
 * and uses that pair for the account requests that follow. Authenticate ends in OnSuccess or
 * OnFail; after a success, RetrieveAccountPlayer and TransferAccount send the stored pair to the
 * server. RetrievePlayerByCode needs no login, as it stores a device code as the identity itself.
 */
#include "player/platform/CVSocial.h"

#include "platform/services/GamesService.h"
#include "player/handler/PlayerHandler.h"
#include "player/platform/FacebookManager.h"

namespace Corvane::Social {
namespace {

// Before any load the handler's default player has an empty id, which the server reads as "no
// player": a new device can look an account up and import it.
std::string CurrentPlayerId() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    return handler != nullptr && handler->Player ? handler->Player->Id : std::string();
}

}  // namespace

void CVSocial::Init() {
    Platform::GamesService::Initialize(true);
    Platform::GamesService::Activate();
}

void CVSocial::Authenticate(POCO::AccountLinkType type) {
    // Stored before the answer arrives, because success and failure both report the stored type.
    _athenticationInfo.Type = type;
    if (type == POCO::AccountLinkType::Facebook) {
        FacebookAuthentication();
        return;
    }
    // The lambda holds a bare this, so it must first see that the token still lives. The reference
    // is weak because a shared one would keep the token alive and the check would pass even after
    // destruction.
    const std::weak_ptr<char> alive = _alive;
    Platform::GamesService::Authenticate([this, alive](bool success) {
        if (alive.lock()) ProcessAuthentication(success);
    });
}

void CVSocial::FacebookAuthentication() {
    FacebookManager& manager = FacebookManager::Instance();
    // Off for the length of this login, so that the manager does not link the id itself; the
    // answer turns it on again.
    manager.updateDatabase = false;
    const std::weak_ptr<char> alive = _alive;
    manager.Initialize(
        [this, alive](bool succeeded) {
            // The manager links ids again whoever asked, even when this screen has gone.
            FacebookManager::Instance().updateDatabase = true;
            if (alive.lock()) FacebookResult(succeeded);
        },
        true);
}

void CVSocial::FacebookResult(bool succeeded) {
    FacebookManager::Instance().updateDatabase = true;
    // A failure leaves the Id of an earlier login in place beside the new Type, so the pair
    // belongs together only after a success.
    if (!succeeded) {
        OnFail.Call(_athenticationInfo.Type);
        return;
    }
    _athenticationInfo.Id = FacebookManager::Instance().FacebookId();
    OnSuccess.Call(_athenticationInfo);
}

void CVSocial::ProcessAuthentication(bool success) {
    if (!success) {
        OnFail.Call(_athenticationInfo.Type);
        return;
    }
    _athenticationInfo.Id = Platform::GamesService::LocalUserId();
    OnSuccess.Call(_athenticationInfo);
}

void CVSocial::RetrieveAccountPlayer(PlayerService::Answer<POCO::PlayerModel> callback) {
    PlayerService::Instance()->RetrieveAccountPlayer(CurrentPlayerId(), _athenticationInfo.Type, _athenticationInfo.Id,
                                                     std::move(callback), nullptr);
}

void CVSocial::GenerateDeviceCode(const std::string& deviceId,
                                  PlayerService::Answer<POCO::AccountLinkDeviceCode> callback) {
    PlayerService::Instance()->GenerateDeviceCode(deviceId, std::move(callback));
}

void CVSocial::RetrievePlayerByCode(const std::string& code, PlayerService::Answer<POCO::PlayerModel> callback) {
    // Replaces any identity from an earlier login, so a later TransferAccount moves the account by
    // this code.
    _athenticationInfo.Type = POCO::AccountLinkType::Device;
    _athenticationInfo.Id = code;
    RetrieveAccountPlayer(std::move(callback));
}

void CVSocial::TransferAccount(const std::string& playerId, Network::Service::RequestCallback<> callback) {
    PlayerService::Instance()->TransferAccount(playerId, _athenticationInfo.Type, _athenticationInfo.Id,
                                               std::move(callback));
}

}  // namespace Corvane::Social
