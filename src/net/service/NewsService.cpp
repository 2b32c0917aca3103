/*
 * Fills a news record for each call and hands it to ServiceCall with the family, the action and
 * the callbacks.
 */
#include "net/service/NewsService.h"

#include "net/records/social/NewsTO.h"
#include "net/service/ServiceCall.h"

namespace Assets::Scripts::Service {

using Corvane::Network::Service::ServiceCall;

// newsTime and the callbacks are taken by value, so the callbacks can be moved on without a copy.
void NewsService::RetrieveById(const std::string& id, Platform::DateTime newsTime,
                               RequestCallback<const std::shared_ptr<POCO::Misc::IntReturnPackage>&> callback,
                               bool autoHandleLoading, RequestCallback<BusinessErrors> errorCallback) {
    auto record = std::make_shared<TO::NewsTO>();
    record->EntityId = id;
    record->NewsTime = newsTime;
    ServiceCall::Send<POCO::Misc::IntReturnPackage>(Family, "retrieve_news", std::move(record), autoHandleLoading,
                                                    std::move(callback), std::move(errorCallback));
}

// Sets just the id, so NewsTime keeps the record's default. It passes on no error callback, so its
// caller is not told of a business error.
void NewsService::UnsetGuildKickedNews(const std::string& id, RequestCallback<> callback, bool autoHandleLoading) {
    auto record = std::make_shared<TO::NewsTO>();
    record->EntityId = id;
    ServiceCall::Send(Family, "unset_guild_kicked", std::move(record), autoHandleLoading, std::move(callback));
}

}  // namespace Assets::Scripts::Service
