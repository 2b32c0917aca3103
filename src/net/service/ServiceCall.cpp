#include "net/service/ServiceCall.h"

#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "core/util/TextFormat.h"
#include "net/NetworkConfiguration.h"
#include "platform/time/LocalTimeZone.h"

namespace Corvane::Network::Service {

std::string ServiceCall::Path(std::string_view family, std::string_view action) {
    return Corvane::Util::TextFormat::Format("{0}/{1}", {std::string(family), std::string(action)});
}

float ServiceCall::GetServerClientTimeDiff() {
    // The offset in force at the server's date: across a change to or from summer time the device's
    // own clock may still stand on the other side of it.
    if (auto* clock = Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Get()) {
        return static_cast<float>(Platform::LocalTimeZone::UtcOffsetAt(clock->ServerDateSkewed()).TotalHours());
    }
    return static_cast<float>(Platform::LocalTimeZone::UtcOffset().TotalHours());
}

bool ServiceCall::DeveloperActionsAllowed(std::string_view action) {
    if (RequestHandler::Configuration().UseDevelopmentServer) {
        return true;
    }
    RequestHandler::LogError("Error: the developer action '" + std::string(action) +
                             "' is only available on the development server");
    return false;
}

}  // namespace Corvane::Network::Service
