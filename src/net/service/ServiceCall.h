#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "net/service/BusinessErrors.h"
#include "net/service/RequestCallback.h"
#include "net/service/RequestHandler.h"

namespace Corvane::Network::Service {

// The one shape every facade action shares: a family, an action literal, what is sent, the overlay
// flag and the callbacks. The facades describe their actions through it so that the path format
// and the choice of the answer form live in one place.
class ServiceCall {
public:
    // "{0}/{1}": the family and the action ("api/player" and "open_level" give api/player/open_level).
    static std::string Path(std::string_view family, std::string_view action);

    // An action whose answer is a record of its own.
    template <class TAnswer, class TRequest>
    static void Send(std::string_view family, std::string_view action, std::shared_ptr<TRequest> body,
                     bool showLoadingPanel, RequestCallback<const std::shared_ptr<TAnswer>&> callback,
                     RequestCallback<BusinessErrors> errorCallback = nullptr) {
        RequestHandler::ExecuteRequest<TRequest, TAnswer>(Path(family, action), std::move(body), showLoadingPanel,
                                                          std::move(callback), std::move(errorCallback));
    }

    // An action answered by a plain envelope.
    template <class TRequest>
    static void Send(std::string_view family, std::string_view action, std::shared_ptr<TRequest> body,
                     bool showLoadingPanel, RequestCallback<> callback,
                     RequestCallback<BusinessErrors> errorCallback = nullptr) {
        RequestHandler::ExecuteRequest<TRequest>(Path(family, action), std::move(body), showLoadingPanel,
                                                 std::move(callback), std::move(errorCallback));
    }

    // The argument text itself as the body (a player id, a device id, a name).
    static std::shared_ptr<std::string> Text(std::string text) {
        return std::make_shared<std::string>(std::move(text));
    }

    // The device time zone's offset from UTC in hours, which game actions carry so the server can
    // place daily resets in the player's day.
    static float ServerClientTimeDiff();

    // The developer and cheat actions exist only on a build configured for the development
    // server; elsewhere a call is refused and logged, and nothing is sent.
    static bool DeveloperActionsAllowed(std::string_view action);
};

}  // namespace Corvane::Network::Service
