#pragma once

#include <memory>
#include <string>

#include "core/registry/SingletonComponent.h"
#include "net/records/base/IntReturnPackage.h"
#include "net/service/BusinessErrors.h"
#include "net/service/RequestCallback.h"
#include "platform/time/DateTime.h"

namespace Assets::Scripts::Service {

using Corvane::Network::Service::BusinessErrors;
using Corvane::Network::Service::RequestCallback;

// The facade of the news poll: which kinds of news wait for a player, and clearing the news of
// having been removed from the guild once the client has acted on it.
class NewsService : public Corvane::Utils::SingletonComponent<NewsService> {
public:
    static constexpr const char* Family = "api/news";

    void RetrieveById(const std::string& id, Platform::DateTime newsTime,
                      RequestCallback<const std::shared_ptr<POCO::Misc::IntReturnPackage>&> callback,
                      bool autoHandleLoading, RequestCallback<BusinessErrors> errorCallback);
    void UnsetGuildKickedNews(const std::string& id, RequestCallback<> callback, bool autoHandleLoading);
};

}  // namespace Assets::Scripts::Service
