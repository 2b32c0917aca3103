#pragma once

#include <memory>
#include <string>

#include "core/collections/Callback.h"
#include "net/records/account/AccountLinkType.h"
#include "net/service/PlayerService.h"

namespace Corvane::Social {

// The provider and the identity of an authentication or a device-code look-up.
struct CVSocialAthenticationInfo {
    POCO::AccountLinkType Type = POCO::AccountLinkType::Device;
    std::string Id;
};

// Binds the game account to an outside identity (the social network, the games service, another
// device through a code) and finds or moves the account bound to one. Each account screen makes its
// own instance and listens to its two events. An authentication still running when the instance is
// destroyed never reaches it; the server answers go to the caller's own callbacks. The identities
// are never written to the log. Main thread only.
class CVSocial {
public:
    using PlayerService = ::Assets::Scripts::Service::PlayerService;

    Callback<const CVSocialAthenticationInfo&> OnSuccess{1, false};
    Callback<POCO::AccountLinkType> OnFail{1, false};

    const CVSocialAthenticationInfo& AthenticationInfo() const { return _athenticationInfo; }
    void SetAthenticationInfo(CVSocialAthenticationInfo info) { _athenticationInfo = std::move(info); }

    // Start-up, once, before the player is loaded: the games service becomes the active platform.
    static void Init();

    void Authenticate(POCO::AccountLinkType type);
    void RetrieveAccountPlayer(PlayerService::Answer<POCO::PlayerModel> callback);
    void GenerateDeviceCode(const std::string& deviceId, PlayerService::Answer<POCO::AccountLinkDeviceCode> callback);
    void RetrievePlayerByCode(const std::string& code, PlayerService::Answer<POCO::PlayerModel> callback);
    void TransferAccount(const std::string& playerId, Network::Service::RequestCallback<> callback);

private:
    void FacebookAuthentication();
    void FacebookResult(bool succeeded);
    void ProcessAuthentication(bool success);

    CVSocialAthenticationInfo _athenticationInfo;
    // Authentication answers reach the instance only while this token lives.
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace Corvane::Social
