#pragma once

#include <memory>
#include <string>

#include "core/registry/SingletonComponent.h"
#include "net/records/server/ServerStatusModel.h"
#include "net/service/BusinessErrors.h"
#include "net/service/RequestCallback.h"

namespace Assets::Scripts::Service {

using Corvane::Network::Service::BusinessErrors;
using Corvane::Network::Service::RequestCallback;

// The facade of the server's player actions. Every action method returns at once and reports
// only through its callbacks: it fills a new request record (or a text body), builds the path
// "{0}/{1}" from the family and the action, and hands both to the request pipeline; a method with
// a local answer answers from the offline mock instead while Mock is set.
class PlayerService : public Corvane::Utils::SingletonComponent<PlayerService> {
public:
    static constexpr const char* Family = "api/player";
    static constexpr const char* PlayOfflineKey = "play_offline";

    bool Mock() const { return mock_; }
    void SetMock(bool mock) { mock_ = mock; }

    // Creates the player of a device. The device fields come from the platform, the language from
    // the localisation.
    void Create(const std::string& UDID, const std::string& playerName, RequestCallback<> callback,
                RequestCallback<BusinessErrors> customErrorCallback);

    // The heartbeat: the server's status, sent as the empty text without the loading overlay.
    void RetrieveServerStatus(RequestCallback<const std::shared_ptr<POCO::Server::ServerStatusModel>&> callback,
                              RequestCallback<BusinessErrors> customErrorCallback);

    static std::string Path(const std::string& action);

protected:
    void Awake() override;

private:
    bool mock_ = false;
};

}  // namespace Assets::Scripts::Service
