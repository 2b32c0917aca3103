#pragma once

#include <memory>
#include <string>

#include "core/registry/SingletonComponent.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/GuildModelList.h"
#include "net/service/BusinessErrors.h"
#include "net/service/RequestCallback.h"

namespace Assets::Script::Service {

using Corvane::Network::Service::BusinessErrors;
using Corvane::Network::Service::RequestCallback;

// The facade of the server's guild actions. There is no offline answer: every action goes to the
// server. Each method ends with the answer callback, the business-error callback and whether the
// loading overlay shows, all passed on unchanged.
class GuildService : public Corvane::Utils::SingletonComponent<GuildService> {
public:
    static constexpr const char* Family = "api/guild";

    template <class T>
    using Answer = RequestCallback<const std::shared_ptr<T>&>;
    using Errors = RequestCallback<BusinessErrors>;

    void RetrieveGuildById(const std::string& guildId, const std::string& playerId, bool clearNews,
                           Answer<POCO::Guild::GuildModel> callback, Errors customErrorCallback, bool autoHandleLoading);
    void RetrieveBasicInfo(const std::string& guildId, const std::string& playerId,
                           Answer<POCO::Guild::GuildModel> callback, Errors customErrorCallback, bool autoHandleLoading);
    // The player joins an open guild; the player is both the one who adds and the one added.
    void JoinGuild(const std::string& playerId, const std::string& guildId, RequestCallback<> callback,
                   Errors customErrorCallback, bool autoHandleLoading);
    void LeaveGuild(const std::string& playerId, const std::string& guildId, RequestCallback<> callback,
                    Errors customErrorCallback, bool autoHandleLoading);
    // The name itself is the body.
    void SearchByName(const std::string& name, Answer<POCO::Guild::GuildModelList> callback,
                      Errors customErrorCallback, bool autoHandleLoading);
    void CreateGuildRequest(const std::string& playerId, const std::string& guildId, RequestCallback<> callback,
                            Errors customErrorCallback, bool autoHandleLoading);
    void AcceptGuildInvite(const std::string& guildId, const std::string& playerId, RequestCallback<> callback,
                           Errors customErrorCallback, bool autoHandleLoading);
    void DenyGuildInvite(const std::string& guildId, const std::string& playerId, RequestCallback<> callback,
                         Errors customErrorCallback, bool autoHandleLoading);
};

}  // namespace Assets::Script::Service
